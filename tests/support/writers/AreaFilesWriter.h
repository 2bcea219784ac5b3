#pragma once
// Writers of the area database's files: area tree pages ("EAreaI.tre", "NAreaI.tre"), the
// cross index ("map.aid", "map_nam.aid", "mapaid.idx"), "Cookie2AreaId.fsr" and the name
// files through the keyed record writer, byte-exact to their formats.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/writers/FsrFileWriter.h"

namespace testsupport {

struct AreaRecordDef {
    int32_t type = 0;
    int32_t parent = -1;
    int32_t link = 0;
    int32_t rect[4] = {0, 0, 0, 0};
    std::string name;
    std::vector<uint32_t> members;
    uint16_t statedLength = 0;  // 0: the real length
    bool newPage = false;       // start on the next page
    int32_t element = 0;        // N tree: the word before the rectangle (E tree: link)
};

// Records are laid out in order, each on the next page when it does not fit the rest of
// the page. Positions depend only on names and member counts, so a test can take the
// positions first and fill in parents, links and members afterwards.
class AreaTreeWriter {
public:
    AreaTreeWriter(bool nTree, uint32_t pageSize) : nTree_(nTree), pageSize_(pageSize) {}

    std::vector<AreaRecordDef> records;

    size_t Add(const AreaRecordDef& entry) {
        records.push_back(entry);
        return records.size() - 1;
    }
    std::vector<int32_t> Positions() const;
    std::vector<uint8_t> Build() const;
    std::vector<uint8_t> Encode(const AreaRecordDef& entry) const;

private:
    bool nTree_;
    uint32_t pageSize_;
};

struct AidRecord {
    uint32_t e = 0;
    uint32_t n = 0;
    uint32_t flag = 0;
};

struct AidBlock {
    uint32_t offset = 0;
    uint32_t firstE = 0;
    uint32_t firstN = 0;
    uint32_t count = 0;
};

// 12 bytes a record, in the order given.
std::vector<uint8_t> AidFile(const std::vector<AidRecord>& records);
// A 12-byte header (magic, 8 bytes of zeros) and 16-byte blocks.
std::vector<uint8_t> AidIndexFile(const std::vector<AidBlock>& blocks, uint32_t magic = 0x19720208);
// Blocks of blockRecords records over both files: byE sorted by E, byN by N.
std::vector<AidBlock> AidBlocks(const std::vector<AidRecord>& byE, const std::vector<AidRecord>& byN,
                                uint32_t blockRecords);

// "Cookie2AreaId.fsr": cookie (unsigned key) followed by 64 area id slots.
FsrFileWriter CookieFileWriter(const std::map<uint32_t, std::map<uint32_t, int32_t>>& slotsByCookie);
// "Countries.fsr"/"FederalStates.fsr": 16-bit key (the entry number), 16-bit name code
// (written 0), 64-byte text.
FsrFileWriter AreaNameFileWriter(const std::map<uint16_t, std::string>& names);
struct AreaNameRecord {
    uint16_t key = 0;
    uint16_t code = 0;
    std::string text;  // cut to 64 bytes; exactly 64 leaves it without a terminator
};
// Records in the order given (the caller sorts them by key).
FsrFileWriter AreaNameFileWriter(const std::vector<AreaNameRecord>& records);
// Country names in several languages: 40 with a 64-byte name (no terminator), 49 in codes
// 1 and 3 with its second name (code 101), 50 in codes 2 and 7, 51 in code 4.
FsrFileWriter CountryNamesInLanguages();

}  // namespace testsupport

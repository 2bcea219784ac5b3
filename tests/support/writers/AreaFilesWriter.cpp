/*
 * Builds the bytes of area trees, cross index files and keyed name files from plain records. For a
 * tree, Encode gives one record, Positions places the records on pages using their encoded sizes,
 * and Build writes each record at its place. The name and cookie functions cut their data into
 * fixed-size records and hand them to an FsrFileWriter.
 */
#include "tests/support/writers/AreaFilesWriter.h"

#include <algorithm>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

std::vector<uint8_t> AreaTreeWriter::Encode(const AreaRecordDef& entry) const {
    ByteWriter w;
    // 30 is the length word (2), three 32-bit words (12) and the rectangle (16); the N tree has
    // one word more. An E tree record named "Ab" with 3 members takes 30 + 2 + 1 + 12 = 45 bytes.
    const size_t length = (nTree_ ? 34 : 30) + entry.name.size() + 1 + 4 * entry.members.size();
    // A stated length changes this word alone; the bytes that follow, and so the positions, stay
    // the same.
    w.U16(entry.statedLength != 0 ? entry.statedLength : static_cast<uint16_t>(length));
    w.I32(entry.type).I32(entry.parent).I32(entry.link);
    if (nTree_) w.I32(entry.element);
    for (int32_t v : entry.rect) w.I32(v);
    w.Str(entry.name).U8(0);
    for (uint32_t m : entry.members) w.U32(m);
    return w.Data();
}

std::vector<int32_t> AreaTreeWriter::Positions() const {
    std::vector<int32_t> out;
    size_t at = 0;
    for (const AreaRecordDef& r : records) {
        const size_t size = Encode(r).size();
        const size_t inPage = at % pageSize_;
        // With pages of 100 bytes, records of 45 bytes land at 0, 45 and 100, since the third
        // would end at 135. newPage adds nothing when the record already starts a page.
        if ((r.newPage && inPage != 0) || inPage + size > pageSize_) at += pageSize_ - inPage;
        out.push_back(static_cast<int32_t>(at));
        at += size;
    }
    return out;
}

std::vector<uint8_t> AreaTreeWriter::Build() const {
    ByteWriter w;
    const std::vector<int32_t> positions = Positions();
    for (size_t i = 0; i < records.size(); ++i) {
        w.PadTo(static_cast<size_t>(positions[i]));
        w.Bytes(Encode(records[i]));
    }
    // Rounds up to whole pages; a tree without records still gets one page of zeros.
    const size_t pages = (w.Size() + pageSize_ - 1) / pageSize_;
    w.PadTo((pages == 0 ? 1 : pages) * pageSize_);
    return w.Data();
}

std::vector<uint8_t> AidFile(const std::vector<AidRecord>& records) {
    ByteWriter w;
    for (const AidRecord& r : records) w.U32(r.e).U32(r.n).U32(r.flag);
    return w.Data();
}

std::vector<uint8_t> AidIndexFile(const std::vector<AidBlock>& blocks, uint32_t magic) {
    ByteWriter w;
    w.U32(magic).Zeros(8);
    for (const AidBlock& b : blocks) w.U32(b.offset).U32(b.firstE).U32(b.firstN).U32(b.count);
    return w.Data();
}

std::vector<AidBlock> AidBlocks(const std::vector<AidRecord>& byE, const std::vector<AidRecord>& byN,
                                uint32_t blockRecords) {
    std::vector<AidBlock> blocks;
    // blockRecords is the loop step and must be above 0. Five records in blocks of 2 give counts
    // 2, 2, 1 at offsets 0, 24, 48. byN needs at least as many records as byE, otherwise at()
    // throws.
    for (size_t i = 0; i < byE.size(); i += blockRecords) {
        const size_t count = std::min<size_t>(blockRecords, byE.size() - i);
        blocks.push_back({static_cast<uint32_t>(i * 12), byE[i].e, byN.at(i).n, static_cast<uint32_t>(count)});
    }
    return blocks;
}

FsrFileWriter CookieFileWriter(const std::map<uint32_t, std::map<uint32_t, int32_t>>& slotsByCookie) {
    FsrFileWriter w;
    w.pageSize = 1100;
    w.recordSize = 260;
    w.types = {5, 13};  // the cookie, then 256 bytes of slots
    w.keyFields = 1;
    for (const auto& [cookie, slots] : slotsByCookie) {
        ByteWriter r;
        r.U32(cookie).Zeros(256);
        // Slot 3 lies at byte 16, after the cookie and three slots. Slots not listed stay 0; slot
        // 64 would start at 260, past the record, and PatchU32 throws.
        for (const auto& [slot, id] : slots) r.PatchU32(4 + 4 * slot, static_cast<uint32_t>(id));
        w.records.push_back(r.Data());
    }
    return w;
}

FsrFileWriter AreaNameFileWriter(const std::map<uint16_t, std::string>& names) {
    std::vector<AreaNameRecord> records;
    for (const auto& [key, text] : names) records.push_back({key, 0, text});
    return AreaNameFileWriter(records);
}

FsrFileWriter AreaNameFileWriter(const std::vector<AreaNameRecord>& records) {
    FsrFileWriter w;
    w.recordSize = 68;
    w.types = {3, 3, 11};
    w.keyFields = 1;
    for (const AreaNameRecord& record : records) {
        ByteWriter r;
        // Two 16-bit words and 64 bytes of text make the 68 bytes; shorter texts are filled up
        // with zeros.
        r.U16(record.key).U16(record.code).Str(record.text.substr(0, 64)).PadTo(68);
        w.records.push_back(r.Data());
    }
    return w;
}

// Keys ascend, but the codes within key 49 do not (101, 1, 3). The \xD6 is a single byte, so that
// name is not UTF-8.
FsrFileWriter CountryNamesInLanguages() {
    return AreaNameFileWriter({{40, 1, std::string(64, 'x')},
                               {49, 101, "Germany"},
                               {49, 1, "Deutschland"},
                               {49, 3, "Allemagne"},
                               {50, 2, "\xD6sterreich"},
                               {50, 7, "bosnia and herzegovina"},
                               {51, 4, "Nowhere"}});
}

}  // namespace testsupport

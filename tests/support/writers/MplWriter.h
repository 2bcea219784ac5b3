#pragma once
// MPL style files, byte-exact: "MPL" and the version digit, the line, icon and text style
// lists, from version 7 the hasBlocks byte and its two blocks, the background colour and
// the area style list. Each list is its default record, a 16-bit count and the records.
// Fields a version does not hold are left out as the reader expects.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct MplRecordBase {
    uint16_t id = 0xFFFF;
    uint16_t flags = 0;
    uint16_t weight = 100;
    float detailLimit = 0.0f;   // from version 3
    float displayLimit = 0.0f;  // from version 5
};

struct MplLineRecord : MplRecordBase {
    int16_t width = 1;
    uint32_t colour = 0;
    int16_t innerWidth = 0;
    uint32_t innerColour = 0;
};

// Versions 6 and 7 carry two length-prefixed blocks (a packed DIB and its mask); the
// second is written only when the first is not empty. Versions 8 and 9 carry none.
struct MplIconRecord : MplRecordBase {
    std::vector<uint8_t> image;
    std::vector<uint8_t> mask;
    std::optional<uint32_t> imageLength;  // a length other than the bytes', for bad files
};

// The count n, then the first n + 1 bytes of the UTF-16LE face name (zeros past its end),
// as the format stores it: a name stored with its own length loses its last character.
struct MplTextRecord : MplRecordBase {
    std::u16string faceName;
    std::optional<uint16_t> count;  // default: the name's length
    float size = 1.0f;
    uint8_t styleBits = 0;
    uint8_t value2 = 1;
    uint8_t value3 = 0;
    uint16_t value1 = 0;
    uint32_t textColour = 0;
    uint32_t haloColour = 0xFFFFFF;  // from version 2
};

struct MplAreaRecord : MplRecordBase {
    uint32_t colour = 0;
    uint32_t extra = 0;  // from version 4; not 0: eight more bytes follow
    uint8_t extraBytes[8] = {};
};

template <class Record>
struct MplList {
    Record defaultRecord;
    std::vector<Record> records;
    std::optional<uint16_t> count;  // default: the records'
};

struct MplFile {
    std::string header;  // empty: "MPL" and the version digit
    uint32_t version = 9;
    MplList<MplLineRecord> lines;
    MplList<MplIconRecord> icons;
    MplList<MplTextRecord> texts;
    uint8_t hasBlocks = 0;  // version 7 and later
    std::vector<uint8_t> block1;
    std::vector<uint8_t> block2;
    uint32_t backgroundColour = 0xFFFFFF;
    MplList<MplAreaRecord> areas;
};

// Throws std::invalid_argument for a version outside 1..9.
std::vector<uint8_t> WriteMpl(const MplFile& file);

}  // namespace testsupport

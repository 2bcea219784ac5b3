#pragma once
// The on-disk layout of SFS archives: header, entry directory and block table, parsed
// from bytes through the bounds-checked cursor. Version-300 structures are converted to
// the version-400 layout on reading; nothing else of the system sees version 300.
#include <cstddef>
#include <cstdint>
#include <vector>

class ByteReader;

constexpr uint32_t kSfsBlockSize = 32768;
constexpr size_t kSfsHeaderSize = 136;
constexpr uint32_t kSfsVersion300 = 300;
constexpr uint32_t kSfsVersion400 = 400;
constexpr size_t kSfsEntrySize300 = 32;
constexpr size_t kSfsEntrySize400 = 40;
constexpr uint32_t kSfsNameRecordSize = 512;
constexpr uint32_t kSfsNameOffsetInRecord = 4;
constexpr uint32_t kSfsMaxPath = 260;

// Entry attributes.
constexpr uint32_t kSfsAttrReadOnly = 0x01;
constexpr uint32_t kSfsAttrDirectory = 0x10;

// Header offsets shared by both versions.
constexpr size_t kSfsHeaderLongestNameAt = 20;
constexpr size_t kSfsHeaderTagAt = 22;
constexpr size_t kSfsHeaderVersionAt = 26;
constexpr size_t kSfsHeaderSumAt = 30;

// The header in the version-400 layout.
struct SfsHeader {
    uint32_t directoryOffset = 0;
    uint32_t blockTableOffset = 0;
    uint64_t dataSize = 0;
    uint16_t longestName = 0;
    uint32_t version = 0;
    uint32_t entryCount = 0;
};

// A directory entry in memory. At mount time the read-only marker becomes attribute
// bit 0; the marker field then holds the first opener's share mode and openCount the
// number of open handles.
struct SfsEntry {
    uint32_t hash1 = 0;
    uint32_t hash2 = 0;
    uint32_t nameIndex = 0;
    uint32_t size = 0;
    uint32_t shareMode = 0;
    uint32_t attributes = 0;
    uint64_t offset = 0;
    uint64_t openCount = 0;
};

enum class SfsHeaderResult { Ok, UnknownVersion, BadHeader };

// Checks version, byte sum and tag of a 136-byte header, in that order, and converts it.
// Fewer than 136 bytes give UnknownVersion (the version cannot be read).
SfsHeaderResult SfsParseHeader(const uint8_t* bytes, size_t size, SfsHeader& out);

// The byte sum of a header with its sum field (4 bytes in version 300, 8 in 400) taken
// as zero.
uint64_t SfsHeaderByteSum(const uint8_t* header, uint32_t version);

size_t SfsEntrySize(uint32_t version);

// Reads count entries of the given version and prepares them for use (read-only marker
// to attribute bit 0, marker and open count cleared). False when the cursor runs out.
bool SfsParseDirectory(ByteReader& in, uint32_t version, uint32_t count, std::vector<SfsEntry>& out);

// Number of blocks of a data space: its size / 32768, rounded up.
uint64_t SfsBlockCount(uint64_t dataSize);

// Reads the N + 1 block offsets. False when the cursor does not hold them all.
bool SfsParseBlockTable(ByteReader& in, uint64_t dataSize, std::vector<uint32_t>& out);

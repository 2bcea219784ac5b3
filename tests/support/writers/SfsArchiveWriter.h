#pragma once
// Writes SFS archives of version 300 or 400, byte-exact: the 136-byte header with its
// byte sum and tag, the entry directory sorted by the name-hash pair, 512-byte name
// records at the start of the data space, then the entries' bytes, cut into 32 KB
// blocks that are stored raw, LZSS-coded or method-framed (stored or deflate).
// File layout: header, directory, block table, blocks.
// Needs zlib but not GoogleTest (the read benchmark builds its archives with it);
// misuse throws.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

enum class SfsBlockCoding {
    Raw,             // 32768 bytes as they are (the last block padded with zeros)
    Lzss,            // coding byte 1, LZSS
    Stored,          // method framing, method 0
    DeflateStored,   // method framing, method 8, deflate stored blocks
    DeflateFixed,    // method 8, fixed Huffman codes
    DeflateDynamic,  // method 8, dynamic Huffman codes
    Custom,          // bytes given with SetBlockBytes
};

struct SfsArchiveLayout {
    uint32_t version = 400;
    uint32_t directoryOffset = 0;
    uint32_t blockTableOffset = 0;
    uint64_t dataSize = 0;
    size_t entrySize = 40;
    // Per entry in the order added: data-space offset of its bytes and its place in the
    // sorted directory.
    std::vector<uint64_t> dataOffsets;
    std::vector<size_t> directoryIndex;
    std::vector<uint32_t> blockTable;
    // The coding each block really got: a coded block that would not come out shorter
    // than 32768 bytes is stored raw.
    std::vector<SfsBlockCoding> codings;

    uint32_t EntryFileOffset(size_t added) const {
        return directoryOffset + static_cast<uint32_t>(directoryIndex.at(added) * entrySize);
    }
    // File offset of a data-space byte; only for bytes of raw blocks.
    uint32_t RawFileOffset(uint64_t dataOffset) const;
};

class SfsArchiveWriter {
public:
    explicit SfsArchiveWriter(uint32_t version = 400) : version_(version) {}

    // name relative to the mount point, 8-bit (Windows-1252), e.g. "Sub\\File.txt".
    SfsArchiveWriter& AddFile(const std::string& name, std::vector<uint8_t> data, bool readOnly = false);
    SfsArchiveWriter& AddFile(const std::string& name, const std::string& text, bool readOnly = false);
    SfsArchiveWriter& AddDirectory(const std::string& name);

    // Coding of every block, and of single blocks.
    SfsArchiveWriter& SetCoding(SfsBlockCoding coding);
    SfsArchiveWriter& SetBlockCoding(size_t block, SfsBlockCoding coding);
    // The stored bytes of one block, written as given (for hand-made and broken blocks).
    SfsArchiveWriter& SetBlockBytes(size_t block, std::vector<uint8_t> stored);
    // Each entry's bytes start at a block boundary.
    SfsArchiveWriter& AlignEntriesToBlocks(bool align = true);
    SfsArchiveWriter& SetLongestNameLength(uint16_t length);

    std::vector<uint8_t> Build(SfsArchiveLayout* layout = nullptr) const;

    // Recomputes the header's byte sum after a test changed header bytes.
    static void FixHeaderSum(std::vector<uint8_t>& archive);
    // The name hashes of a name as the archive file system looks it up.
    static void HashName(const std::string& name, uint32_t hash[2]);

private:
    struct Item {
        std::string name;
        std::vector<uint8_t> data;
        bool readOnly = false;
        bool directory = false;
    };
    std::vector<uint8_t> EncodeBlock(const uint8_t* data, size_t size, SfsBlockCoding coding,
                                     SfsBlockCoding& used) const;

    uint32_t version_;
    std::vector<Item> items_;
    SfsBlockCoding coding_ = SfsBlockCoding::Raw;
    std::map<size_t, SfsBlockCoding> blockCodings_;
    std::map<size_t, std::vector<uint8_t>> blockBytes_;
    bool align_ = false;
    std::optional<uint16_t> longestName_;
};

// zlib raw deflate (no header) of the data at the given level; strategy as zlib's
// deflateInit2 takes it (0 the default, 4 fixed codes only).
std::vector<uint8_t> ZlibRawDeflate(const uint8_t* data, size_t size, int level, int strategy = 0);
inline std::vector<uint8_t> ZlibRawDeflate(const std::vector<uint8_t>& data, int level) {
    return ZlibRawDeflate(data.data(), data.size(), level);
}

// A method-framed block: 16-bit little-endian method (0 stored, 8 deflate), payload. In an
// archive it follows the coding byte 0.
std::vector<uint8_t> SfsMethodBlock(uint16_t method, const std::vector<uint8_t>& payload);

// Deterministic test content: text-like (compresses well) or noise (does not).
std::vector<uint8_t> SfsSampleText(size_t size, uint32_t seed = 1);
std::vector<uint8_t> SfsSampleNoise(size_t size, uint32_t seed = 1);

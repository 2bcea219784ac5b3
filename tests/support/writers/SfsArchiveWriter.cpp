/*
 * Builds a complete SFS archive in memory, along with the deflate streams and sample content that
 * go into one. The Add and Set calls only record what is wanted; Build lays out the data space,
 * sorts the directory, encodes every block and then writes header, directory, block table and
 * blocks in one pass. EncodeBlock may settle on another coding than the one asked for, so the
 * layout handed back by Build reports the coding really used. FixHeaderSum comes last because it
 * sums the finished header bytes.
 */
#include "tests/support/writers/SfsArchiveWriter.h"

#include <zlib.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "foundation/FormatConstants.h"
#include "foundation/sfs/SfsFormat.h"
#include "foundation/sfs/SfsHash.h"
#include "foundation/sfs/SfsPath.h"
#include "platform/text/TextConvert.h"
#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/LzssEncoder.h"

namespace {

constexpr size_t kBlock = kSfsBlockSize;
constexpr size_t kHeaderSize = kSfsHeaderSize;
constexpr size_t kNameRecord = kSfsNameRecordSize;
constexpr size_t kNameAt = kSfsNameOffsetInRecord;
constexpr uint8_t kLzssCodingByte = 1;
constexpr uint8_t kFramedCodingByte = 0;
constexpr uint16_t kMethodStored = 0;
constexpr uint16_t kMethodDeflate = 8;

// The coding byte of method framing, then the method-framed block.
std::vector<uint8_t> Framed(uint16_t method, const uint8_t* payload, size_t size) {
    testsupport::ByteWriter w;
    w.U8(kFramedCodingByte).Bytes(SfsMethodBlock(method, std::vector<uint8_t>(payload, payload + size)));
    return w.Data();
}

// Reads the block type from bits 1 and 2 of a deflate stream's first byte: a first byte of 0x03
// gives 1, fixed codes. Only the first deflate block is looked at, and an empty stream counts as
// stored.
SfsBlockCoding DeflateKind(const std::vector<uint8_t>& stream) {
    switch (stream.empty() ? 0 : (stream[0] >> 1) & 3) {
    case 0: return SfsBlockCoding::DeflateStored;
    case 1: return SfsBlockCoding::DeflateFixed;
    default: return SfsBlockCoding::DeflateDynamic;
    }
}

std::string UpperName(const std::string& name) {
    return platform::WideToCp1252(SfsUpperCase(platform::Cp1252ToWide(name)));
}

}  // namespace

std::vector<uint8_t> ZlibRawDeflate(const uint8_t* data, size_t size, int level, int strategy) {
    z_stream z{};
    // Negative window bits make zlib leave out its header and checksum; 15 selects the 32 KB
    // window.
    if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, strategy) != Z_OK) throw std::runtime_error("deflateInit2 failed");
    // With room for deflateBound bytes, a single Z_FINISH call can complete the stream, so no
    // output loop is needed.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(size)));
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    // Ending the stream before the result is checked frees zlib's state on the throwing path too.
    deflateEnd(&z);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
    return out;
}

std::vector<uint8_t> SfsMethodBlock(uint16_t method, const std::vector<uint8_t>& payload) {
    testsupport::ByteWriter w;
    w.U16(method).Bytes(payload);
    return w.Data();
}

// Offset 40000 lies in block 1 at byte 7232, which is added to that block's file offset. A block
// number past the end makes at() throw.
uint32_t SfsArchiveLayout::RawFileOffset(uint64_t dataOffset) const {
    const size_t block = static_cast<size_t>(dataOffset / kBlock);
    if (codings.at(block) != SfsBlockCoding::Raw) throw std::logic_error("block " + std::to_string(block) + " is not raw");
    return blockTable.at(block) + static_cast<uint32_t>(dataOffset % kBlock);
}

void SfsArchiveWriter::HashName(const std::string& name, uint32_t hash[2]) {
    // Upper-casing first makes names that differ only in case hash alike. The name records keep
    // the spelling that was given.
    SFS_HashName(UpperName(name).c_str(), hash);
}

SfsArchiveWriter& SfsArchiveWriter::AddFile(const std::string& name, std::vector<uint8_t> data, bool readOnly) {
    items_.push_back(Item{name, std::move(data), readOnly, false});
    return *this;
}

SfsArchiveWriter& SfsArchiveWriter::AddFile(const std::string& name, const std::string& text, bool readOnly) {
    return AddFile(name, std::vector<uint8_t>(text.begin(), text.end()), readOnly);
}

// A directory is an entry without data. It is added just as named, and no parent entries are
// created for it.
SfsArchiveWriter& SfsArchiveWriter::AddDirectory(const std::string& name) {
    items_.push_back(Item{name, {}, false, true});
    return *this;
}

SfsArchiveWriter& SfsArchiveWriter::SetCoding(SfsBlockCoding coding) {
    coding_ = coding;
    return *this;
}

SfsArchiveWriter& SfsArchiveWriter::SetBlockCoding(size_t block, SfsBlockCoding coding) {
    // Block numbers count through the whole data space, name records included, so block 0 begins
    // with the names. A number past the last block has no effect.
    blockCodings_[block] = coding;
    return *this;
}

SfsArchiveWriter& SfsArchiveWriter::SetBlockBytes(size_t block, std::vector<uint8_t> stored) {
    blockBytes_[block] = std::move(stored);
    // The Custom mark is what makes Build use these bytes. A later SetBlockCoding call with
    // another coding replaces the mark, and the bytes are then ignored.
    blockCodings_[block] = SfsBlockCoding::Custom;
    return *this;
}

SfsArchiveWriter& SfsArchiveWriter::AlignEntriesToBlocks(bool align) {
    align_ = align;
    return *this;
}

SfsArchiveWriter& SfsArchiveWriter::SetLongestNameLength(uint16_t length) {
    longestName_ = length;
    return *this;
}

// Encodes one block of at most kBlock bytes and reports in used what came out. Raw has no case of
// its own: it leaves out empty and so reaches the raw fallback at the end.
std::vector<uint8_t> SfsArchiveWriter::EncodeBlock(const uint8_t* data, size_t size, SfsBlockCoding coding,
                                                   SfsBlockCoding& used) const {
    std::vector<uint8_t> out;
    switch (coding) {
    case SfsBlockCoding::Lzss: {
        out.push_back(kLzssCodingByte);
        const std::vector<uint8_t> coded = LzssEncode(data, size);
        out.insert(out.end(), coded.begin(), coded.end());
        used = coding;
        break;
    }
    case SfsBlockCoding::Stored:
        out = Framed(kMethodStored, data, size);
        used = coding;
        break;
    case SfsBlockCoding::DeflateStored:
    case SfsBlockCoding::DeflateFixed:
    case SfsBlockCoding::DeflateDynamic: {
        const int level = coding == SfsBlockCoding::DeflateStored ? 0 : 9;
        const int strategy = coding == SfsBlockCoding::DeflateFixed ? Z_FIXED : Z_DEFAULT_STRATEGY;
        const std::vector<uint8_t> stream = ZlibRawDeflate(data, size, level, strategy);
        out = Framed(kMethodDeflate, stream.data(), stream.size());
        // zlib picks the block type itself, so a request for dynamic codes can come out as fixed
        // ones on short input. The stream is inspected instead of trusting the request.
        used = DeflateKind(stream);
        break;
    }
    default:
        break;
    }
    // A full block asked for as Stored always ends up here, since its three framing bytes bring it
    // to 32771. A last block of 100 bytes stays framed at 103, whereas raw it would be padded to
    // 32768.
    if (out.empty() || out.size() >= kBlock) {
        out.assign(data, data + size);
        out.resize(kBlock, 0);
        used = SfsBlockCoding::Raw;
    }
    return out;
}

std::vector<uint8_t> SfsArchiveWriter::Build(SfsArchiveLayout* layoutOut) const {
    SfsArchiveLayout layout;
    layout.version = version_;
    layout.entrySize = version_ == kSfsVersion300 ? kSfsEntrySize300 : kSfsEntrySize400;

    // Data space: the name records, then each entry's bytes.
    std::vector<uint8_t> space(items_.size() * kNameRecord, 0);
    uint16_t longest = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        const std::string& name = items_[i].name;
        // The strict limit leaves at least one zero byte after the name within its record.
        if (name.size() + kNameAt >= kNameRecord) throw std::invalid_argument("name too long for its record: " + name);
        std::copy(name.begin(), name.end(), space.begin() + i * kNameRecord + kNameAt);
        longest = std::max<uint16_t>(longest, static_cast<uint16_t>(name.size()));
    }
    for (const Item& item : items_) {
        // With two entries the name records end at 1024, so the first entry's bytes move up to
        // 32768. An entry without data adds nothing, so the next one gets the same offset.
        if (align_ && space.size() % kBlock) space.resize((space.size() / kBlock + 1) * kBlock, 0);
        layout.dataOffsets.push_back(space.size());
        space.insert(space.end(), item.data.begin(), item.data.end());
    }
    layout.dataSize = space.size();
    // Rounds up: 32769 bytes need two blocks, and an archive without entries has none.
    const size_t blockCount = (space.size() + kBlock - 1) / kBlock;

    // Directory order: ascending hash pair.
    std::vector<std::pair<uint32_t, uint32_t>> hashes(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        uint32_t h[2];
        HashName(items_[i].name, h);
        hashes[i] = {h[0], h[1]};
    }
    std::vector<size_t> order(items_.size());
    std::iota(order.begin(), order.end(), 0);
    // order maps a directory place to the index in which an entry was added. The stable sort keeps
    // entries with equal hash pairs in the order added.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return hashes[a] < hashes[b]; });
    layout.directoryIndex.resize(items_.size());
    // Stores the inverse mapping: order {2, 0, 1} gives directoryIndex {1, 2, 0}.
    for (size_t d = 0; d < order.size(); ++d) layout.directoryIndex[order[d]] = d;

    layout.directoryOffset = kHeaderSize;
    layout.blockTableOffset = static_cast<uint32_t>(kHeaderSize + items_.size() * layout.entrySize);
    // The block table has one entry more than there are blocks, so three blocks take 16 bytes.
    const size_t blocksAt = layout.blockTableOffset + (blockCount + 1) * 4;

    std::vector<std::vector<uint8_t>> stored(blockCount);
    layout.codings.resize(blockCount);
    size_t at = blocksAt;
    for (size_t b = 0; b < blockCount; ++b) {
        const uint8_t* data = space.data() + b * kBlock;
        const size_t size = std::min(kBlock, space.size() - b * kBlock);
        auto codingIt = blockCodings_.find(b);
        const SfsBlockCoding coding = codingIt == blockCodings_.end() ? coding_ : codingIt->second;
        if (coding == SfsBlockCoding::Custom) {
            // Custom bytes skip the size check and the padding. at() throws if Custom was set
            // through SetCoding or SetBlockCoding and no bytes were given.
            stored[b] = blockBytes_.at(b);
            layout.codings[b] = SfsBlockCoding::Custom;
        } else {
            stored[b] = EncodeBlock(data, size, coding, layout.codings[b]);
        }
        layout.blockTable.push_back(static_cast<uint32_t>(at));
        at += stored[b].size();
    }
    // The closing entry is the end of the last block, so every block's stored length is the
    // difference of two neighbouring entries.
    layout.blockTable.push_back(static_cast<uint32_t>(at));

    testsupport::ByteWriter w;
    const uint16_t longestName = longestName_.value_or(longest);
    // The versions differ in field order and width, but both put 22 bytes before the tag and 30
    // before the sum. That lets FixHeaderSum find version and sum at the same places in either.
    if (version_ == 300) {
        w.U32(static_cast<uint32_t>(items_.size())).U32(layout.directoryOffset).U32(layout.blockTableOffset).U32(0);
        w.U32(static_cast<uint32_t>(layout.dataSize)).U16(longestName);
    } else {
        w.U32(layout.directoryOffset).U32(layout.blockTableOffset).U32(0).U64(layout.dataSize).U16(longestName);
    }
    for (int i = 0; i < 4; ++i) w.U8(static_cast<uint8_t>(formats::kSfsArchiveTag[i] + formats::kSfsArchiveTagAddend));
    w.U32(version_);
    if (version_ == 300) {
        // Holds the place of the byte sum, four bytes here and eight in the other version, until
        // FixHeaderSum fills it in.
        w.U32(0);
    } else {
        w.U64(0).U32(static_cast<uint32_t>(items_.size()));
    }
    w.PadTo(kHeaderSize);

    for (size_t idx : order) {
        const Item& item = items_[idx];
        const uint32_t marker = item.readOnly ? 1 : 0;
        const uint32_t attributes = item.directory ? 0x10 : 0;
        const uint64_t offset = layout.dataOffsets[idx];
        // The third field is the index in the order added, not the directory place, because the
        // name records lie in that order.
        w.U32(hashes[idx].first).U32(hashes[idx].second).U32(static_cast<uint32_t>(idx));
        // The fields of an entry come to 32 bytes here and 40 in the other version. They must add
        // up to layout.entrySize, from which the block table's offset was worked out.
        if (version_ == 300) {
            w.U32(static_cast<uint32_t>(offset)).U32(static_cast<uint32_t>(item.data.size())).U32(marker).U32(attributes).U32(0);
        } else {
            w.U32(static_cast<uint32_t>(item.data.size())).U32(marker).U32(attributes).U64(offset).U64(0);
        }
    }
    for (uint32_t offset : layout.blockTable) w.U32(offset);
    for (const auto& block : stored) w.Bytes(block);

    std::vector<uint8_t> archive = w.Data();
    FixHeaderSum(archive);
    if (layoutOut) *layoutOut = layout;
    return archive;
}

void SfsArchiveWriter::FixHeaderSum(std::vector<uint8_t>& archive) {
    // An archive too short to hold a header is left unchanged.
    if (archive.size() < kHeaderSize) return;
    const uint8_t* v = archive.data() + kSfsHeaderVersionAt;
    // The version comes from the archive's own bytes, so changing them also changes how wide a sum
    // is written.
    const uint32_t version = v[0] | v[1] << 8 | v[2] << 16 | static_cast<uint32_t>(v[3]) << 24;
    const size_t sumSize = version == kSfsVersion300 ? 4 : 8;
    uint64_t sum = 0;
    for (size_t i = 0; i < kHeaderSize; ++i) {
        // The sum leaves out its own bytes, so running this again on an unchanged header gives the
        // same result.
        if (i < kSfsHeaderSumAt || i >= kSfsHeaderSumAt + sumSize) sum += archive[i];
    }
    for (size_t i = 0; i < sumSize; ++i) archive[kSfsHeaderSumAt + i] = static_cast<uint8_t>(sum >> (8 * i));
}

std::vector<uint8_t> SfsSampleText(size_t size, uint32_t seed) {
    static const char* const kWords[] = {"road ", "junction ", "turn left ", "roundabout ", "exit ", "north ",
                                         "Main Street ", "in 300 m ", "bridge ", "ferry ", "toll ", "\n"};
    std::vector<uint8_t> out;
    out.reserve(size);
    uint32_t state = seed;
    while (out.size() < size) {
        state = state * 1103515245u + 12345u;
        // The word is chosen from the upper bits because the low bits of such a generator repeat
        // after short periods.
        const char* word = kWords[(state >> 16) % std::size(kWords)];
        // The last word is cut off where needed, so the result has exactly the size asked for.
        for (const char* p = word; *p && out.size() < size; ++p) out.push_back(static_cast<uint8_t>(*p));
    }
    return out;
}

std::vector<uint8_t> SfsSampleNoise(size_t size, uint32_t seed) {
    std::vector<uint8_t> out(size);
    // The xorshift steps below would never leave a state of zero; adding 1 gives seed 0 a state of
    // 1.
    uint32_t state = seed * 2654435761u + 1;
    for (uint8_t& b : out) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        b = static_cast<uint8_t>(state);
    }
    return out;
}

/*
 * Reads and writes the style record kinds field by field, with the version deciding which fields
 * exist. Each kind handles the common StyleRecord part first and then its own fields. Nothing
 * marks where a record ends, so a Read has to consume exactly the bytes of its version, or the
 * records after it are misread. Assign takes the common part from a record of any kind, but a
 * kind's own fields only from a source of that kind.
 */
#include "engine/render/style/StyleRecords.h"

#include <memory>
#include <vector>

#include "engine/render/canvas/BmpImageDecoder.h"
#include "engine/render/style/StyleFileIo.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/DataFileStream.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitImageLoader.h"
#include "platform/text/TextConvert.h"

using namespace stylefile_io;

namespace {

// The colour key of icons that come without a mask: RGB(128, 128, 0).
constexpr uint32_t kIconKeyColour = 0x008080;

void RecordStyleError(int code, int severity) {
    SetThreadErrorInfo(errc::kMapRendering, code, severity, L"", L"", -1);
}

// One length-prefixed block at the file's position, decoded as a packed DIB in the given
// format; the file is left after the block. False when the length runs past the file.
bool ReadIconBlock(IDataFile& file, gfx::PixelFormat format, std::unique_ptr<kit::KitBitmap>& out, bool& empty) {
    uint32_t at = 0, end = 0;
    if (!ReadBlockSpan(file, at, end)) return false;
    // The span includes the 4-byte length field, so a span of 4 is a block without content.
    empty = end - at == 4;
    if (!empty) {
        // ReadBlockSpan has moved past the length; the stream has to start at the length field
        // again.
        file.Seek(static_cast<int32_t>(at), 0);
        DataFileStream stream(file, true);
        BmpImageDecoder decoder;
        // A header the decoder rejects is no failure: out stays as it was and the block is passed
        // over.
        if (decoder.ReadHeader(stream)) out = kit::KitImageLoader::LoadWithDecoder(decoder, format);
    }
    // Goes to the computed end however much the decoder consumed, so the next field is found in
    // either case.
    return file.Seek(static_cast<int32_t>(end), 0) == end;
}

}  // namespace

void StyleRecord::Assign(const StyleRecord& other) {
    id = other.id;
    flags = other.flags;
    weight = other.weight;
    detailLimit = other.detailLimit;
    displayLimit = other.displayLimit;
}

bool StyleRecord::Read(IDataFile& file, uint32_t version) {
    if (!ReadU16(file, id) || !ReadU16(file, flags) || !ReadU16(file, weight)) return false;
    if (version >= 3 && !ReadF32(file, detailLimit)) return false;
    if (version >= 5 && !ReadF32(file, displayLimit)) return false;
    // Versions 3 and 4 store no display limit, so a new record gets half its detail limit: 8.0
    // gives 4.0. A stored 0 in later versions is replaced in the same way.
    if (displayLimit == 0.0f) displayLimit = detailLimit * 0.5f;
    return true;
}

bool StyleRecord::Write(IDataFile& file, uint32_t version) const {
    if (!WriteU16(file, id) || !WriteU16(file, flags) || !WriteU16(file, weight)) return false;
    // Below version 3 neither limit is written, and versions 3 and 4 lose the display limit.
    if (version >= 3 && !WriteF32(file, detailLimit)) return false;
    return version < 5 || WriteF32(file, displayLimit);
}

void LineStyleRecord::Assign(const StyleRecord& other) {
    StyleRecord::Assign(other);
    if (const auto* line = dynamic_cast<const LineStyleRecord*>(&other)) {
        width = line->width;
        colour = line->colour;
        innerWidth = line->innerWidth;
        innerColour = line->innerColour;
    }
}

bool LineStyleRecord::Read(IDataFile& file, uint32_t version) {
    return StyleRecord::Read(file, version) && ReadI16(file, width) && ReadU32(file, colour) &&
           ReadI16(file, innerWidth) && ReadU32(file, innerColour);
}

bool LineStyleRecord::Write(IDataFile& file, uint32_t version) const {
    // The cast keeps the bit pattern, so a negative width survives: -1 is stored as 0xFFFF and
    // ReadI16 returns -1.
    return StyleRecord::Write(file, version) && WriteU16(file, static_cast<uint16_t>(width)) &&
           WriteU32(file, colour) && WriteU16(file, static_cast<uint16_t>(innerWidth)) && WriteU32(file, innerColour);
}

IconStyleRecord::IconStyleRecord() : image(CreateBitmapContext()) {}
IconStyleRecord::~IconStyleRecord() = default;

void IconStyleRecord::Assign(const StyleRecord& other) {
    StyleRecord::Assign(other);
    if (const auto* icon = dynamic_cast<const IconStyleRecord*>(&other)) {
        image = icon->image;
        mask = icon->mask;
    }
}

bool IconStyleRecord::Read(IDataFile& file, uint32_t version) {
    if (!StyleRecord::Read(file, version)) return false;
    // An icon list starts with its default record, so a version below 6 fails here even when the
    // list holds no other records.
    if (version < 6) {
        RecordStyleError(10, 2);
        return false;
    }
    // Only versions 6 and 7 carry picture blocks; from version 8 the record ends after the common
    // fields.
    return version >= 8 || ReadBlocks(file);
}

bool IconStyleRecord::ReadBlocks(IDataFile& file) {
    std::unique_ptr<kit::KitBitmap> picture;
    bool empty = true;
    if (!ReadIconBlock(file, gfx::PixelFormat::RGB565, picture, empty)) return false;
    // An empty first block stands alone: no mask block follows it, and the next record starts
    // right after its length.
    if (empty) return true;
    // A first block that is no picture still has its second block after it: skipped too.
    std::unique_ptr<kit::KitBitmap> alpha;
    bool noMask = true;
    if (!ReadIconBlock(file, gfx::PixelFormat::A8, alpha, noMask)) return false;
    // A picture that cannot be decoded or attached does not fail the record; both blocks have been
    // consumed, so reading can go on.
    if (!picture || !image || !image->AttachKitBitmap(picture.get(), true)) return true;
    // Given up only after the attach succeeded; until then the unique_ptr still frees the bitmap.
    picture.release();
    // A decoded second block becomes the mask. If it is empty or undecodable, the key colour marks
    // the transparent pixels instead.
    if (alpha) {
        mask = CreateBitmapContext();
        if (mask && mask->AttachKitBitmap(alpha.get(), true)) alpha.release();
    } else {
        (void)image->SetTransparentColour(kIconKeyColour);
    }
    return true;
}

bool IconStyleRecord::Write(IDataFile& file, uint32_t version) const {
    // Tested before the first byte is written, so a refused version leaves the file unchanged.
    if (version < 6) {
        RecordStyleError(10, 2);
        return false;
    }
    if (!StyleRecord::Write(file, version)) return false;
    // One zero length is a complete answer for versions 6 and 7, since ReadBlocks expects no
    // second block after an empty one.
    return version >= 8 || WriteU32(file, 0);
}

void TextStyleRecord::Assign(const StyleRecord& other) {
    StyleRecord::Assign(other);
    if (const auto* text = dynamic_cast<const TextStyleRecord*>(&other)) {
        // Going through c_str() cuts the name at its first null character.
        faceName = std::wstring(text->faceName.c_str());
        size = text->size;
        styleBits = text->styleBits;
        value1 = text->value1;
        textColour = text->textColour;
        haloColour = text->haloColour;
        value2 = text->value2;
        value3 = text->value3;
    }
}

bool TextStyleRecord::Read(IDataFile& file, uint32_t version) {
    if (!StyleRecord::Read(file, version)) return false;
    uint16_t count = 0;
    if (!ReadU16(file, count) || count > kMaxFaceNameCount) return false;
    faceName.clear();
    if (count > 0) {
        // The field holds count + 1 bytes, not two per character: a count of 5 is followed by 6
        // bytes, which is three UTF-16 units. A count of 0 has no bytes at all.
        std::vector<uint8_t> bytes(count + 1u);
        if (file.Read(bytes.data(), count + 1u) != count + 1u) return false;
        // Rounds down to whole 16-bit units: a count of 4 gives 5 bytes, of which 4 are converted.
        faceName = platform::Utf16LeZToWide(bytes.data(), bytes.size() & ~size_t{1});
    }
    uint16_t bits = 0, v1 = 0;
    if (!ReadF32(file, size)) return false;
    if (version == 1) {
        uint16_t bold = 0, italic = 0;
        if (!ReadU16(file, bold) || !ReadU16(file, italic)) return false;
        // Version 1 has a 16-bit word for each flag, and only its lowest bit counts; both set give
        // 3.
        styleBits = static_cast<uint8_t>((bold & 1) | ((italic & 1) << 1));
        value2 = 1;
        value3 = 0;
    } else {
        if (!ReadU16(file, bits)) return false;
        // One word packs three values: bits 0 to 2, 3 to 7 and 8 to 10. 0x0115 gives styleBits 5,
        // value3 2 and value2 1; the higher bits are ignored.
        styleBits = bits & 7;
        value3 = (bits >> 3) & 31;
        value2 = (bits >> 8) & 7;
    }
    if (!ReadU16(file, v1) || !ReadU32(file, textColour)) return false;
    value1 = v1;
    // Version 1 stores no halo colour, so this value stands there; later versions overwrite it.
    haloColour = 0xFFFFFF;
    return version < 2 || ReadU32(file, haloColour);
}

bool TextStyleRecord::Write(IDataFile& file, uint32_t version) const {
    if (!StyleRecord::Write(file, version)) return false;
    std::vector<uint8_t> name = platform::WideToUtf16Le(faceName);
    const size_t units = name.size() / 2;
    // Compared before narrowing to 16 bits, where 70000 units would turn into 4464.
    if (units > kMaxFaceNameCount) return false;
    const uint16_t count = static_cast<uint16_t>(units);
    if (!WriteU16(file, count)) return false;
    if (count > 0) {
        // The count, then its first count + 1 bytes (the start of the face name).
        name.resize(count + 1u);
        if (file.Write(name.data(), count + 1u) != count + 1u) return false;
    }
    if (!WriteF32(file, size)) return false;
    // Version 1 has room for bold and italic only; the third style bit, value2 and value3 are not
    // stored.
    if (version == 1) {
        if (!WriteU16(file, styleBits & 1) || !WriteU16(file, (styleBits >> 1) & 1)) return false;
    } else if (!WriteU16(file, static_cast<uint16_t>((styleBits & 7) | ((value3 & 31) << 3) | ((value2 & 7) << 8)))) {
        return false;
    }
    // Only the low 16 bits of value1 are stored.
    if (!WriteU16(file, static_cast<uint16_t>(value1)) || !WriteU32(file, textColour)) return false;
    return version < 2 || WriteU32(file, haloColour);
}

void AreaStyleRecord::Assign(const StyleRecord& other) {
    StyleRecord::Assign(other);
    if (const auto* area = dynamic_cast<const AreaStyleRecord*>(&other)) colour = area->colour;
}

bool AreaStyleRecord::Read(IDataFile& file, uint32_t version) {
    if (!StyleRecord::Read(file, version) || !ReadU32(file, colour)) return false;
    if (version < 4) return true;
    uint32_t extra = 0;
    if (!ReadU32(file, extra)) return false;
    // A nonzero marker announces 8 more bytes, which are read only to reach the next record.
    if (extra == 0) return true;
    uint8_t dropped[8];
    return file.Read(dropped, 8) == 8;
}

bool AreaStyleRecord::Write(IDataFile& file, uint32_t version) const {
    if (!StyleRecord::Write(file, version) || !WriteU32(file, colour)) return false;
    // The 0 tells Read that no extra bytes follow.
    return version < 4 || WriteU32(file, 0);
}

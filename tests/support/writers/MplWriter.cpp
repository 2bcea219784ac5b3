/*
 * Writes style files whose record layout depends on the version number. WriteMpl passes the
 * version down through MplWriteList to the MplRecord overload for each record type, and each
 * overload starts with the shared MplBase fields. Stated counts and lengths replace only the
 * number written, not the data after it.
 */
#include "tests/support/writers/MplWriter.h"

#include <cstring>
#include <stdexcept>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {
namespace {

void MplF32(ByteWriter& w, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    w.U32(bits);
}

void MplBase(ByteWriter& w, const MplRecordBase& r, uint32_t v) {
    w.U16(r.id).U16(r.flags).U16(r.weight);
    if (v >= 3) MplF32(w, r.detailLimit);
    if (v >= 5) MplF32(w, r.displayLimit);
}

void MplRecord(ByteWriter& w, const MplLineRecord& r, uint32_t v) {
    MplBase(w, r, v);
    w.U16(static_cast<uint16_t>(r.width)).U32(r.colour).U16(static_cast<uint16_t>(r.innerWidth)).U32(r.innerColour);
}

void MplRecord(ByteWriter& w, const MplIconRecord& r, uint32_t v) {
    MplBase(w, r, v);
    // Outside versions 6 and 7 an icon record ends after the base fields.
    if (v != 6 && v != 7) return;
    w.U32(r.imageLength.value_or(static_cast<uint32_t>(r.image.size()))).Bytes(r.image);
    // Depends on the real image bytes, not on a stated imageLength.
    if (!r.image.empty()) w.U32(static_cast<uint32_t>(r.mask.size())).Bytes(r.mask);
}

void MplRecord(ByteWriter& w, const MplTextRecord& r, uint32_t v) {
    MplBase(w, r, v);
    const uint16_t n = r.count.value_or(static_cast<uint16_t>(r.faceName.size()));
    w.U16(n);
    if (n > 0) {
        // n counts characters but n + 1 bytes are stored: "Ab" gives n = 2 and the bytes 41 00 62.
        // Both writes in the loop are bounded by this size, so a count below the name's length
        // cuts the name.
        std::vector<uint8_t> bytes(n + 1u, 0);
        for (size_t i = 0; i < r.faceName.size() && 2 * i < bytes.size(); ++i) {
            bytes[2 * i] = static_cast<uint8_t>(r.faceName[i]);
            if (2 * i + 1 < bytes.size()) bytes[2 * i + 1] = static_cast<uint8_t>(r.faceName[i] >> 8);
        }
        w.Bytes(bytes);
    }
    MplF32(w, r.size);
    if (v == 1) {
        w.U16(r.styleBits & 1).U16((r.styleBits >> 1) & 1);
    } else {
        // Packs style into bits 0-2, value3 into bits 3-7 and value2 into bits 8-10: 1, 2 and 1
        // give 1 + 16 + 256 = 273. Version 1 instead has two separate words for style bits 0 and
        // 1.
        w.U16(static_cast<uint16_t>((r.styleBits & 7) | ((r.value3 & 31) << 3) | ((r.value2 & 7) << 8)));
    }
    w.U16(r.value1).U32(r.textColour);
    if (v >= 2) w.U32(r.haloColour);
}

void MplRecord(ByteWriter& w, const MplAreaRecord& r, uint32_t v) {
    MplBase(w, r, v);
    w.U32(r.colour);
    if (v < 4) return;
    w.U32(r.extra);
    if (r.extra != 0) w.Bytes(r.extraBytes, 8);
}

template <class Record>
void MplWriteList(ByteWriter& w, const MplList<Record>& list, uint32_t v) {
    MplRecord(w, list.defaultRecord, v);
    w.U16(list.count.value_or(static_cast<uint16_t>(list.records.size())));
    for (const Record& r : list.records) MplRecord(w, r, v);
}

}  // namespace

std::vector<uint8_t> WriteMpl(const MplFile& file) {
    const uint32_t v = file.version;
    if (v < 1 || v > 9) throw std::invalid_argument("MPL versions are 1 to 9");
    ByteWriter w;
    // A custom header changes only the leading text. The fields still follow file.version.
    w.Str(file.header.empty() ? "MPL" + std::to_string(v) : file.header);
    MplWriteList(w, file.lines, v);
    MplWriteList(w, file.icons, v);
    MplWriteList(w, file.texts, v);
    if (v >= 7) {
        w.U8(file.hasBlocks);
        if (file.hasBlocks != 0) {
            w.U32(static_cast<uint32_t>(file.block1.size())).Bytes(file.block1);
            w.U32(static_cast<uint32_t>(file.block2.size())).Bytes(file.block2);
        }
    }
    w.U32(file.backgroundColour);
    MplWriteList(w, file.areas, v);
    return w.Data();
}

}  // namespace testsupport

/*
 * Turns place index records into FsrFileWriter objects: each function sets field types, key count
 * and record size, then packs every record to exactly that size. Records keep the caller's order,
 * and the writer is returned unbuilt, so a caller can still change it.
 */
#include "tests/support/writers/PlaceIndexFilesWriter.h"

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

FsrFileWriter PostalCodeFile(int variant, const std::vector<PostalCodeDef>& records) {
    static const std::vector<uint16_t> kTypes[] = {{9}, {9, 6, 6, 6, 6}, {3, 9, 6, 6, 6, 6}, {3, 9, 5, 6, 6, 6, 6}};
    // The variant indexes both tables unchecked, so it must be 0 to 3. Layout 3 adds up as 2 + 16
    // + 4 + 4 * 4 = 38.
    static constexpr uint16_t kSizes[] = {16, 32, 34, 38};
    FsrFileWriter writer;
    writer.types = kTypes[variant];
    writer.keyFields = variant >= 2 ? 2 : 1;
    writer.recordSize = kSizes[variant];
    for (const PostalCodeDef& r : records) {
        ByteWriter w;
        if (variant >= 2) w.U16(r.number);
        const size_t textAt = w.Size();
        // Cutting at 15 bytes leaves at least one padding byte in the 16-byte field.
        w.Str(r.text.substr(0, 15)).PadTo(textAt + 16);
        if (variant == 3) w.I32(r.subArea);
        if (variant >= 1) {
            for (int32_t v : r.rect) w.I32(v);
        }
        writer.records.push_back(w.Data());
    }
    return writer;
}

FsrFileWriter GlobalPoiFile(const std::vector<GlobalPoiDef>& records) {
    FsrFileWriter writer;
    writer.types = {3, 3, 11, 4, 3};
    writer.keyFields = 1;
    writer.recordSize = 74;
    for (const GlobalPoiDef& r : records) {
        ByteWriter w;
        // The name field ends at 2 + 2 + 64 = 68.
        w.U16(r.group).U16(r.member).Str(r.name.substr(0, 63)).PadTo(68).U32(r.element).U16(r.poiClass);
        writer.records.push_back(w.Data());
    }
    return writer;
}

FsrFileWriter FullPostalCodeFile(const std::vector<FullPostalCodeDef>& records) {
    FsrFileWriter writer;
    writer.types = {2, 9, 6, 6};
    writer.keyFields = 2;
    writer.recordSize = 26;
    for (const FullPostalCodeDef& r : records) {
        ByteWriter w;
        w.U16(r.code).Str(r.text.substr(0, 15)).PadTo(18).I32(r.values[0]).I32(r.values[1]);
        writer.records.push_back(w.Data());
    }
    return writer;
}

}  // namespace testsupport

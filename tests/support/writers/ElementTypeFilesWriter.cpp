/*
 * Turns element types into 68-byte records for an FSR writer, and subtype lists into a plain byte
 * run.
 */
#include "tests/support/writers/ElementTypeFilesWriter.h"

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

FsrFileWriter ElementTypeNamesFsr(const std::vector<ElementTypeDef>& types) {
    FsrFileWriter writer;
    writer.recordSize = 68;
    writer.types = {2, 2, 11};
    writer.keyFields = 1;
    for (const ElementTypeDef& t : types) {
        ByteWriter w;
        // Cutting the name to 63 bytes leaves at least one byte of padding after it, as 2 + 2 + 63
        // = 67.
        w.U16(static_cast<uint16_t>(t.id)).U16(static_cast<uint16_t>(t.secondField)).Str(t.name.substr(0, 63));
        w.PadTo(68);
        writer.records.push_back(w.Data());
    }
    return writer;
}

std::vector<uint8_t> ElementSubtypesFile(const std::vector<SubtypeEntry>& entries) {
    ByteWriter w;
    for (const SubtypeEntry& e : entries) {
        w.I32(e.typeId);
        // A stated count changes only this number; all the subtypes still follow.
        w.U32(e.statedCount >= 0 ? static_cast<uint32_t>(e.statedCount) : static_cast<uint32_t>(e.subtypes.size()));
        for (int32_t id : e.subtypes) w.I32(id);
    }
    return w.Data();
}

}  // namespace testsupport

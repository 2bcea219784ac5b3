/*
 * Turns in-memory routing data into file bytes: the node table goes field by field through a
 * ByteWriter, while link records are laid out by hand and handed to FsrFileWriter for the
 * surrounding file.
 */
#include "tests/support/writers/RoutingFilesWriter.h"

#include <cstring>

#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/FsrFileWriter.h"

namespace testsupport {

std::vector<uint8_t> C2kwaTable(const std::vector<std::pair<GraphAddress, GraphAddress>>& entries) {
    ByteWriter w;
    for (const auto& [first, second] : entries) {
        w.U16(first.offset).U16(first.page).U16(second.offset).U16(second.page);
    }
    return w.Data();
}

std::vector<uint8_t> LinkRecordFile(const std::vector<uint16_t>& types,
                                    const std::vector<std::vector<LinkRecordField>>& records) {
    FsrFileWriter fsr;
    fsr.types = types;
    // Each field takes four bytes whatever its type, so three types make a 12-byte record.
    fsr.recordSize = static_cast<uint16_t>(4 * types.size());
    fsr.keyFields = 1;
    for (const auto& fields : records) {
        std::vector<uint8_t> bytes(fsr.recordSize);
        // The buffer starts zeroed, so fields missing at the end of a record read as 0, and fields
        // beyond the type list are dropped.
        for (size_t i = 0; i < fields.size() && i < types.size(); ++i) {
            if (fields[i].isFloat) {
                std::memcpy(&bytes[4 * i], &fields[i].f, 4);
            } else {
                std::memcpy(&bytes[4 * i], &fields[i].i, 4);
            }
        }
        fsr.records.push_back(std::move(bytes));
    }
    return fsr.Build();
}

}  // namespace testsupport

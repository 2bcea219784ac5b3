#include "tests/support/writers/FsxFileWriter.h"

#include <stdexcept>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

void FsxFileWriter::Pack(const std::vector<Record>& records) {
    pages.clear();
    size_t used = 0;
    for (const Record& r : records) {
        if (pages.empty() || used + 4 + r.size() + 4 > pageSize) {
            pages.emplace_back();
            used = 0;
        }
        pages.back().push_back(r);
        used += 4 + r.size();
    }
}

std::vector<uint8_t> FsxFileWriter::Build() const {
    size_t count = 0;
    for (const Page& p : pages) count += p.size();
    ByteWriter w;
    w.U32(magic).U32(version).U16(pageSize).U16(entrySize);
    w.U32(statedPageCount != 0xFFFFFFFF ? statedPageCount : static_cast<uint32_t>(pages.size()));
    w.U32(statedRecordCount != 0xFFFFFFFF ? statedRecordCount : static_cast<uint32_t>(count));
    w.U16(static_cast<uint16_t>(statedFieldCount != 0xFFFFFFFF ? statedFieldCount : types.size()));
    for (uint16_t t : types) w.U16(t);
    w.PadTo(150);
    w.U16(compareKind);
    w.PadTo(pageSize > 152 ? pageSize : 152);

    std::vector<uint8_t> index;
    for (const Page& page : pages) {
        ByteWriter p;
        for (const Record& r : page) p.U32(static_cast<uint32_t>(r.size())).Bytes(r);
        if (terminate) p.U32(0);
        if (p.Size() > pageSize) throw std::length_error("records do not fit the page");
        // Without a terminator the chain runs on into bytes that claim more than the page
        // holds.
        while (!terminate && p.Size() < pageSize) p.U8(0xFF);
        p.PadTo(pageSize);
        w.Bytes(p.Data());
        Record first = page.empty() ? Record() : page.front();
        first.resize(entrySize, 0);
        index.insert(index.end(), first.begin(), first.end());
    }
    w.Bytes(index);
    return w.Data();
}

}  // namespace testsupport

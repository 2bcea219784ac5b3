/*
 * Collects named files and lays them out as a container on Build. Files are kept in the order
 * added and sorted afresh whenever a directory position matters, so positions can shift with later
 * Adds. Overrides replace only the written words, never the layout. A failing call changes no
 * entry and the chain goes on, so callers check Error() themselves.
 */
#include "tests/support/writers/ResourceContainerWriter.h"

#include <algorithm>

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

namespace {
constexpr uint32_t kVersion = 1;
constexpr size_t kContainerHeaderSize = 16;
constexpr size_t kSizeAndOffset = 8;
}  // namespace

ResourceContainerWriter& ResourceContainerWriter::Fail(const std::string& why) {
    // The first error is kept; later ones are ignored.
    if (error_.empty()) error_ = why;
    return *this;
}

ResourceContainerWriter& ResourceContainerWriter::Add(const std::string& name, const std::vector<uint8_t>& data) {
    // A zero byte inside a name would end it early in the directory.
    if (name.empty() || name.find('\0') != std::string::npos) return Fail("bad entry name");
    // Names must be unique because Override finds its entry by name.
    for (const File& f : files_) {
        if (f.name == name) return Fail("duplicate entry name: " + name);
    }
    files_.push_back({name, data, std::nullopt, std::nullopt});
    return *this;
}

ResourceContainerWriter& ResourceContainerWriter::Add(const std::string& name, const std::string& text) {
    return Add(name, std::vector<uint8_t>(text.begin(), text.end()));
}

// std::string compares as unsigned bytes, the container's order.
std::vector<ResourceContainerWriter::File> ResourceContainerWriter::Sorted() const {
    std::vector<File> sorted = files_;
    std::sort(sorted.begin(), sorted.end(), [](const File& a, const File& b) { return a.name < b.name; });
    return sorted;
}

// Kept by name, so that later Adds do not move the override to another entry.
ResourceContainerWriter& ResourceContainerWriter::Override(size_t index, std::optional<uint32_t> File::*field,
                                                           uint32_t v) {
    if (index >= files_.size()) return Fail("no entry at that position");
    const std::string name = Sorted()[index].name;
    for (File& f : files_) {
        if (f.name == name) f.*field = v;
    }
    return *this;
}

ResourceContainerWriter& ResourceContainerWriter::SetEntrySize(size_t index, uint32_t v) {
    return Override(index, &File::size, v);
}

ResourceContainerWriter& ResourceContainerWriter::SetEntryOffset(size_t index, uint32_t v) {
    return Override(index, &File::offset, v);
}

size_t ResourceContainerWriter::NameOffset(size_t index) const {
    const std::vector<File> sorted = Sorted();
    size_t at = kContainerHeaderSize;
    // After "abc" (4 + 8 bytes) and "abcd" (8 + 8) the next name starts at 16 + 28 = 44. An index
    // past the last entry gives the directory's end, which Build relies on.
    for (size_t i = 0; i < index && i < sorted.size(); ++i) at += NameBytes(sorted[i].name) + kSizeAndOffset;
    return at;
}

std::vector<uint8_t> ResourceContainerWriter::Build() const {
    const std::vector<File> sorted = Sorted();
    const size_t directoryEnd = NameOffset(sorted.size());
    ByteWriter w;
    w.U32(version_.value_or(kVersion))
        .U32(loadedSize_.value_or(static_cast<uint32_t>(directoryEnd)))
        .U32(count_.value_or(static_cast<uint32_t>(sorted.size())))
        .U32(spare_);
    size_t dataAt = directoryEnd;
    for (const File& f : sorted) {
        w.Str(f.name).U8(0);
        // A 5-byte name takes 8 bytes: the name, its zero and two pad bytes.
        for (size_t i = f.name.size() + 1; i < NameBytes(f.name); ++i) w.U8(pad_);
        w.U32(f.size.value_or(static_cast<uint32_t>(f.data.size())));
        w.U32(f.offset.value_or(static_cast<uint32_t>(dataAt)));
        // Advances by the real data size even when size or offset is overridden, so the other
        // entries keep correct offsets.
        dataAt += f.data.size();
    }
    for (const File& f : sorted) w.Bytes(f.data);
    return w.Data();
}

}  // namespace testsupport

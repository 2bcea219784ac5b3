#pragma once
// Writes a GUI resource container: the header words (version, loaded size, entry count, a
// spare word), the directory sorted by the names' unsigned bytes (name, 0, padding to
// (length rounded down to 4) + 4 bytes, size, offset), then the files' data in directory
// order. The loaded size covers header and directory. Every field can be overridden after
// layout to make damaged containers. Bad arguments are reported by Error().
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ResourceContainerWriter {
public:
    ResourceContainerWriter& Add(const std::string& name, const std::vector<uint8_t>& data);
    ResourceContainerWriter& Add(const std::string& name, const std::string& text);

    // Overrides of the laid-out fields.
    ResourceContainerWriter& SetVersion(uint32_t v) { version_ = v; return *this; }
    ResourceContainerWriter& SetLoadedSize(uint32_t v) { loadedSize_ = v; return *this; }
    ResourceContainerWriter& SetCount(uint32_t v) { count_ = v; return *this; }
    ResourceContainerWriter& SetSpareWord(uint32_t v) { spare_ = v; return *this; }
    // By directory position (after sorting).
    ResourceContainerWriter& SetEntrySize(size_t index, uint32_t v);
    ResourceContainerWriter& SetEntryOffset(size_t index, uint32_t v);
    // The byte that fills the names' padding (any value is allowed there).
    ResourceContainerWriter& SetPadByte(uint8_t v) { pad_ = v; return *this; }

    std::vector<uint8_t> Build() const;
    // Offset of an entry's name in the directory, by directory position.
    size_t NameOffset(size_t index) const;
    // Bytes a name takes in the directory, terminator and padding included.
    static size_t NameBytes(const std::string& name) { return name.size() / 4 * 4 + 4; }
    const std::string& Error() const { return error_; }

private:
    struct File {
        std::string name;
        std::vector<uint8_t> data;
        std::optional<uint32_t> size;
        std::optional<uint32_t> offset;
    };
    std::vector<File> Sorted() const;
    ResourceContainerWriter& Override(size_t index, std::optional<uint32_t> File::*field, uint32_t v);
    ResourceContainerWriter& Fail(const std::string& why);

    std::vector<File> files_;
    std::optional<uint32_t> version_, loadedSize_, count_;
    uint32_t spare_ = 0;
    uint8_t pad_ = 0;
    std::string error_;
};

}  // namespace testsupport

#pragma once
// Writes the image, font and sound resource lists in either GUI stream format: list tag,
// version, the list's header, one tagged entry per resource, closing tag.
//   images: first ID, last ID (first + entries - 1 unless set), an unused int; per entry
//           path, keep-loaded flag, attribute, name;
//   fonts:  first ID, count (the entries unless set); per entry path, size, style, name;
//   sounds: first ID, count (the entries unless set); per entry path, keep-loaded, name.
// An entry of another kind than the list's is not written and is reported by Error().
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/writers/GuiStreamWriter.h"

namespace testsupport {

enum class ResourceListKind { Images, Fonts, Sounds };

class ResourceListWriter {
public:
    explicit ResourceListWriter(ResourceListKind kind, GuiStreamFormat format = GuiStreamFormat::Binary)
        : kind_(kind), format_(format) {}

    ResourceListWriter& SetVersion(int32_t v) { version_ = v; return *this; }
    ResourceListWriter& SetFirstID(int32_t v) { firstId_ = v; return *this; }
    // Images only: the last ID written in the header.
    ResourceListWriter& SetLastID(int32_t v) { last_ = v; return *this; }
    // Fonts and sounds: the count written in the header.
    ResourceListWriter& SetCount(int32_t v) { count_ = v; return *this; }

    ResourceListWriter& Image(const std::string& path, bool keepLoaded = false, int32_t attribute = 0,
                              const std::string& name = "image");
    ResourceListWriter& Font(const std::string& path, int32_t size, int32_t style = 0,
                             const std::string& name = "font");
    ResourceListWriter& Sound(const std::string& path, bool keepLoaded = false, const std::string& name = "sound");

    std::vector<uint8_t> Build() const;
    // Empty when every entry fitted the list and the stream writer had no complaint.
    std::string Error() const;

private:
    struct Entry {
        std::string path;
        bool keepLoaded = false;
        int32_t attribute = 0;
        int32_t size = 0;
        int32_t style = 0;
        std::string name;
    };
    ResourceListWriter& Add(ResourceListKind kind, Entry entry);
    void Write(GuiStreamWriter& w) const;

    ResourceListKind kind_;
    GuiStreamFormat format_;
    int32_t version_ = 1;
    int32_t firstId_ = 0;
    std::optional<int32_t> last_;
    std::optional<int32_t> count_;
    std::vector<Entry> entries_;
    std::string error_;
};

}  // namespace testsupport

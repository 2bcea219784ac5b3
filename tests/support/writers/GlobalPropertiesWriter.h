#pragma once
// Writes a global properties file in either GUI stream format: file tag, version (1),
// first property ID, count (the number of entries unless overridden), then per entry an
// opening tag, the value type, the typed value, the name and a closing tag.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/writers/GuiStreamWriter.h"

namespace testsupport {

class GlobalPropertiesWriter {
public:
    explicit GlobalPropertiesWriter(GuiStreamFormat format = GuiStreamFormat::Binary) : format_(format) {}

    GlobalPropertiesWriter& SetVersion(int32_t v) { version_ = v; return *this; }
    GlobalPropertiesWriter& SetFirstID(int32_t v) { firstId_ = v; return *this; }
    GlobalPropertiesWriter& SetCount(int32_t v) { count_ = v; return *this; }

    GlobalPropertiesWriter& Integer(const std::string& name, int32_t value);
    GlobalPropertiesWriter& Float(const std::string& name, float value);
    GlobalPropertiesWriter& Text(const std::string& name, const std::string& value);
    GlobalPropertiesWriter& Color(const std::string& name, uint32_t value);
    // An entry of any type number with an integer value (types outside 0..3 are bad files).
    GlobalPropertiesWriter& Typed(const std::string& name, int32_t type, int32_t value);

    std::vector<uint8_t> Build() const;
    // The first complaint of the stream writer, if any.
    std::string Error() const;

private:
    struct Entry {
        std::string name;
        int32_t type;
        int32_t integer = 0;
        float real = 0;
        std::string text;
    };
    void Write(GuiStreamWriter& w) const;

    GuiStreamFormat format_;
    int32_t version_ = 1;
    int32_t firstId_ = -29;
    std::optional<int32_t> count_;
    std::vector<Entry> entries_;
};

}  // namespace testsupport

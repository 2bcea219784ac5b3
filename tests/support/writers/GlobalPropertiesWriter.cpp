#include "tests/support/writers/GlobalPropertiesWriter.h"

namespace testsupport {

namespace {
constexpr int32_t kInteger = 0;
constexpr int32_t kFloat = 1;
constexpr int32_t kText = 2;
constexpr int32_t kColor = 3;
}  // namespace

GlobalPropertiesWriter& GlobalPropertiesWriter::Integer(const std::string& name, int32_t value) {
    return Typed(name, kInteger, value);
}

GlobalPropertiesWriter& GlobalPropertiesWriter::Float(const std::string& name, float value) {
    entries_.push_back({name, kFloat, 0, value, {}});
    return *this;
}

GlobalPropertiesWriter& GlobalPropertiesWriter::Text(const std::string& name, const std::string& value) {
    entries_.push_back({name, kText, 0, 0, value});
    return *this;
}

GlobalPropertiesWriter& GlobalPropertiesWriter::Color(const std::string& name, uint32_t value) {
    return Typed(name, kColor, static_cast<int32_t>(value));
}

GlobalPropertiesWriter& GlobalPropertiesWriter::Typed(const std::string& name, int32_t type, int32_t value) {
    entries_.push_back({name, type, value, 0, {}});
    return *this;
}

void GlobalPropertiesWriter::Write(GuiStreamWriter& w) const {
    w.Tag("GUIProperties").Int(version_, "Version").Int(firstId_, "FirstID");
    w.Int(count_.value_or(static_cast<int32_t>(entries_.size())), "Count");
    for (const Entry& e : entries_) {
        w.Tag("Property").Int(e.type, "Type");
        switch (e.type) {
        case kFloat:
            w.Float(e.real, "Value");
            break;
        case kText:
            w.String(e.text, GuiStringEnd::Zero, "Value");
            break;
        case kColor:
            w.Hex(static_cast<uint32_t>(e.integer), "Value");
            break;
        default:
            w.Int(e.integer, "Value");
            break;
        }
        w.String(e.name, GuiStringEnd::Zero, "Name").Tag("/Property");
    }
}

std::vector<uint8_t> GlobalPropertiesWriter::Build() const {
    GuiStreamWriter w(format_);
    Write(w);
    return w.Bytes();
}

std::string GlobalPropertiesWriter::Error() const {
    GuiStreamWriter w(format_);
    Write(w);
    return w.Error();
}

}  // namespace testsupport

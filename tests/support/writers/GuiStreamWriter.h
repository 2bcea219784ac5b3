#pragma once
// Writes GUI stream files in either format through one value API: the binary form (no
// tags, little-endian values) or tagged text (<name>value</name>, one element a line).
// Bad arguments (a tagged value holding "<" or over 1023 bytes, a binary text holding its
// terminator) are not written and are reported by Error().
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

enum class GuiStreamFormat { Binary, TaggedText };

// How a binary string ends; the tagged form has no terminator.
enum class GuiStringEnd { Zero, CrLf, Lf };

class GuiStreamWriter {
public:
    explicit GuiStreamWriter(GuiStreamFormat format) : format_(format) {}

    GuiStreamWriter& Int(int32_t value, const std::string& tag = "Int");
    // Tagged text: "0x" and upper-case digits.
    GuiStreamWriter& Hex(uint32_t value, const std::string& tag = "Hex");
    // Tagged text: as many digits as the value needs to read back exactly.
    GuiStreamWriter& Float(float value, const std::string& tag = "Float");
    GuiStreamWriter& Short(int16_t value, const std::string& tag = "Short");
    GuiStreamWriter& Bool(bool value, const std::string& tag = "Bool");
    GuiStreamWriter& String(const std::string& utf8, GuiStringEnd end = GuiStringEnd::Zero,
                            const std::string& tag = "String");
    // A lone tag ("Dialog" or "/Dialog"); nothing in the binary form.
    GuiStreamWriter& Tag(const std::string& name);
    // Bytes as they are, for layouts the value API does not make.
    GuiStreamWriter& Raw(const std::string& bytes);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }
    GuiStreamFormat Format() const { return format_; }
    // Empty when every argument was good; else the first complaint.
    const std::string& Error() const { return error_; }

private:
    GuiStreamWriter& Element(const std::string& tag, const std::string& text);
    GuiStreamWriter& Fail(const std::string& why);
    void Word(uint32_t value, int bytes);

    GuiStreamFormat format_;
    std::vector<uint8_t> bytes_;
    std::string error_;
};

}  // namespace testsupport

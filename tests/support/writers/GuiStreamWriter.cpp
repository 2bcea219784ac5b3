/*
 * Appends every value to one byte buffer, in the form fixed at construction. Tagged values pass
 * through one checked element builder, while binary values go in as raw little-endian bytes and
 * their tag names are ignored. A refused argument adds nothing and records a message, but later
 * calls go on appending, so a caller has to look at Error() once the stream is built.
 */
#include "tests/support/writers/GuiStreamWriter.h"

#include <cstdio>
#include <cstring>

namespace testsupport {

namespace {
// Applies to tagged values only: 1023 bytes pass, 1024 are refused.
constexpr size_t kMostValueBytes = 1023;
}  // namespace

GuiStreamWriter& GuiStreamWriter::Fail(const std::string& why) {
    // Keeps the first complaint, since later ones may only follow from it.
    if (error_.empty()) error_ = why;
    return *this;
}

void GuiStreamWriter::Word(uint32_t value, int bytes) {
    // Shifting gives the low byte first whatever the host's byte order: 0x12345678 in four bytes
    // becomes 78 56 34 12.
    for (int i = 0; i < bytes; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// All checks come before the first append, so a refused element leaves no partial bytes. A ">" in
// the text is accepted, but not in the tag.
GuiStreamWriter& GuiStreamWriter::Element(const std::string& tag, const std::string& text) {
    if (text.find('<') != std::string::npos) return Fail("value text holds '<': " + text);
    if (text.size() > kMostValueBytes) return Fail("value text over 1023 bytes");
    if (tag.find_first_of("<>") != std::string::npos) return Fail("tag name holds a bracket: " + tag);
    return Raw("<" + tag + ">" + text + "</" + tag + ">\n");
}

GuiStreamWriter& GuiStreamWriter::Int(int32_t value, const std::string& tag) {
    if (format_ == GuiStreamFormat::TaggedText) return Element(tag, std::to_string(value));
    Word(static_cast<uint32_t>(value), 4);
    return *this;
}

GuiStreamWriter& GuiStreamWriter::Hex(uint32_t value, const std::string& tag) {
    if (format_ == GuiStreamFormat::TaggedText) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%X", value);
        return Element(tag, text);
    }
    Word(value, 4);
    return *this;
}

GuiStreamWriter& GuiStreamWriter::Float(float value, const std::string& tag) {
    if (format_ == GuiStreamFormat::TaggedText) {
        char text[32];
        // Nine significant digits are enough for any finite float to read back exactly; 0.1f gives
        // 0.100000001.
        std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
        return Element(tag, text);
    }
    uint32_t bits;
    // Copies the bit pattern without converting the number: 1.0f is 0x3F800000 and is written as
    // 00 00 80 3F.
    std::memcpy(&bits, &value, sizeof bits);
    Word(bits, 4);
    return *this;
}

GuiStreamWriter& GuiStreamWriter::Short(int16_t value, const std::string& tag) {
    if (format_ == GuiStreamFormat::TaggedText) return Element(tag, std::to_string(value));
    Word(static_cast<uint16_t>(value), 2);
    return *this;
}

GuiStreamWriter& GuiStreamWriter::Bool(bool value, const std::string& tag) {
    if (format_ == GuiStreamFormat::TaggedText) return Element(tag, value ? "true" : "false");
    bytes_.push_back(value ? 1 : 0);
    return *this;
}

GuiStreamWriter& GuiStreamWriter::String(const std::string& utf8, GuiStringEnd end, const std::string& tag) {
    if (format_ == GuiStreamFormat::TaggedText) return Element(tag, utf8);
    // The length 3 is needed because a string built from the literal alone would stop at its
    // leading zero byte. All three bytes are refused whichever ending was asked for.
    if (utf8.find_first_of(std::string("\0\r\n", 3)) != std::string::npos) {
        return Fail("binary text holds a terminator byte");
    }
    Raw(utf8);
    switch (end) {
    case GuiStringEnd::Zero:
        bytes_.push_back(0);
        break;
    case GuiStringEnd::CrLf:
        Raw("\r\n");
        break;
    case GuiStringEnd::Lf:
        // The reader takes one byte after a line feed: a second one keeps the next value whole.
        Raw("\n\n");
        break;
    }
    return *this;
}

GuiStreamWriter& GuiStreamWriter::Tag(const std::string& name) {
    // Returns before the bracket check, so a bad name is reported in tagged text only.
    if (format_ == GuiStreamFormat::Binary) return *this;
    if (name.find_first_of("<>") != std::string::npos) return Fail("tag name holds a bracket: " + name);
    return Raw("<" + name + ">\n");
}

GuiStreamWriter& GuiStreamWriter::Raw(const std::string& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

}  // namespace testsupport

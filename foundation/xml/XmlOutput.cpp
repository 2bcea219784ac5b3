#include "foundation/xml/XmlOutput.h"

#include <cstdint>

namespace {

// Code points beyond Unicode and lone surrogates cannot be written; they become U+FFFD.
uint32_t Encodable(wchar_t wc) {
    const uint32_t c = static_cast<uint32_t>(wc);
    return (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) ? 0xFFFD : c;
}

size_t Utf8Length(uint32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

}  // namespace

void XmlOutput::Indent(int depth) {
    constexpr std::wstring_view kIndentUnit = L"    ";
    if (wide_ != nullptr) {
        for (int i = 0; i < depth; ++i) wide_->append(kIndentUnit);
    } else if (depth > 0) {
        utf8_->append(static_cast<size_t>(depth) * kIndentUnit.size(), ' ');
    }
}

// One pass to size the bytes, one to write them: no growth and no byte-by-byte appends.
void XmlOutput::PutUtf8(std::wstring_view text) {
    size_t length = 0;
    for (const wchar_t c : text) length += Utf8Length(Encodable(c));
    std::string& out = *utf8_;
    const size_t start = out.size();
    out.resize(start + length);
    char* w = out.data() + start;
    for (const wchar_t wc : text) {
        const uint32_t c = Encodable(wc);
        if (c < 0x80) {
            *w++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *w++ = static_cast<char>(0xC0 | (c >> 6));
            *w++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *w++ = static_cast<char>(0xE0 | (c >> 12));
            *w++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *w++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *w++ = static_cast<char>(0xF0 | (c >> 18));
            *w++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *w++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *w++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

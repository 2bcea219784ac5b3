/*
 * Converts text between wide strings holding one code point per wchar_t and UTF-8, UTF-16 or
 * Windows-1252. The UTF decoders share two templates, DecodeUtf8Text and AppendUtf16, whose
 * callers supply just the fallback or the way a unit is fetched. The UTF encoders turn surrogates
 * and values above U+10FFFF into U+FFFD, and the code that counts bytes ahead follows the same
 * rule, so that sizes and output agree. No function keeps state between calls.
 */
#include "platform/text/TextConvert.h"

#include <array>
#include <cstring>

#include "platform/text/Utf8Decoding.h"

namespace platform {
namespace {

constexpr wchar_t kReplacement = 0xFFFD;
constexpr uint32_t kMaxCodePoint = 0x10FFFF;

bool IsSurrogate(uint32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// PutUtf8 tests no range itself, so WideToUtf8 and EncodeUtf8Into pass characters of 0x80 and up
// through here first.
uint32_t Encodable(uint32_t c) { return c > kMaxCodePoint || IsSurrogate(c) ? kReplacement : c; }

// Writes the UTF-8 form of an encodable character; returns the byte after it.
char* PutUtf8(char* out, uint32_t c) {
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// True when the eight bytes at p are all ASCII.
bool EightAscii(const uint8_t* p) {
    uint64_t word = 0;
    // memcpy because p need not be aligned for a 64-bit load; the mask tests the top bit of each
    // byte, so byte order does not matter.
    std::memcpy(&word, p, sizeof word);
    return (word & 0x8080808080808080ull) == 0;
}

// Decodes `units` UTF-16 code units, unit(i) giving the i-th: surrogate pairs combined,
// a lone surrogate becomes U+FFFD.
template <class Unit>
void AppendUtf16(std::wstring& out, size_t units, Unit unit) {
    for (size_t i = 0; i < units; ++i) {
        const uint32_t u = unit(i);
        // A high surrogate as the last unit has no partner to read, so it falls through to the
        // replacement below.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const uint32_t v = unit(i + 1);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra ++i skips
                // the low half.
                out.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00)));
                ++i;
                continue;
            }
        }
        out.push_back(IsSurrogate(u) ? kReplacement : static_cast<wchar_t>(u));
    }
}

// Decodes n bytes of UTF-8; a byte that does not start a well-formed sequence becomes
// fallback(byte). Goes through a small buffer appended to the result, so that a large
// text is written once instead of first zero-filled at four bytes per input byte.
template <class Fallback>
std::wstring DecodeUtf8Text(const uint8_t* p, size_t n, Fallback fallback) {
    constexpr size_t kChunk = 2048;
    std::wstring out;
    out.reserve(n);  // never more characters than bytes
    // The inner loop may start a block of eight with one place left before full, at index 2047,
    // and end at 2055; the spare places hold that overrun.
    wchar_t chunk[kChunk + 8];
    size_t i = 0;
    while (i < n) {
        wchar_t* o = chunk;
        for (wchar_t* const full = chunk + kChunk; i < n && o < full;) {
            if (n - i >= 8 && EightAscii(p + i)) {
                for (size_t k = 0; k < 8; ++k) o[k] = static_cast<wchar_t>(p[i + k]);
                o += 8;
                i += 8;
                continue;
            }
            if (p[i] < 0x80) {
                *o++ = static_cast<wchar_t>(p[i++]);
                continue;
            }
            uint32_t c = 0;
            const size_t len = DecodeUtf8(p + i, n - i, &c);
            // Only one byte is given up, then decoding retries at the next: E2 82 41 yields
            // fallback(E2), fallback(82) and 'A'.
            if (len == 0) {
                *o++ = fallback(p[i]);
                ++i;
            } else {
                *o++ = static_cast<wchar_t>(c);
                i += len;
            }
        }
        out.append(chunk, o);
    }
    return out;
}

}  // namespace

std::wstring Utf8ToWide(const std::string& utf8) {
    return DecodeUtf8Text(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size(),
                          [](uint8_t) { return kReplacement; });
}

std::wstring Utf8OrCp1252ToWide(const uint8_t* data, size_t byteCount) {
    if (data == nullptr) return std::wstring();
    return DecodeUtf8Text(data, byteCount, Cp1252ToWideChar);
}

size_t EncodeUtf8Into(std::wstring_view wide, char*& out, char* end) {
    const wchar_t* const w = wide.data();
    const size_t n = wide.size();
    char* o = out;
    size_t i = 0;
    while (i < n) {
        const auto code = static_cast<uint32_t>(w[i]);
        if (code < 0x80) {
            if (o == end) break;
            *o++ = static_cast<char>(code);
            ++i;
            continue;
        }
        const uint32_t c = Encodable(code);
        const ptrdiff_t length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // A character is written whole or not at all: with two bytes left, 'a' followed by U+20AC
        // writes the 'a', stops and returns 1, so the caller can go on from there with more room.
        if (end - o < length) break;
        o = PutUtf8(o, c);
        ++i;
    }
    out = o;
    return i;
}

std::string WideToUtf8(const std::wstring& wide) {
    // Measured first, so the bytes go straight into a string of the right size.
    // Without branches, so it runs on vectors: a replaced character takes three bytes.
    size_t bytes = 0;
    for (wchar_t c : wide) {
        const auto code = static_cast<uint32_t>(c);
        // U+20AC counts 1+1+1+0 = 3 and U+1F600 counts 4; 0x110000 fails the last test and counts
        // 3, the length of U+FFFD. The sum must match what PutUtf8 writes, since the loop below
        // does not check for the end of out.
        bytes += 1u + (code >= 0x80) + (code >= 0x800) + (code >= 0x10000 && code <= kMaxCodePoint);
    }
    std::string out(bytes, '\0');
    char* o = out.data();
    const wchar_t* w = wide.data();
    const size_t n = wide.size();
    size_t i = 0;
    while (i < n) {
        if (n - i >= 4 && (static_cast<uint32_t>(w[i]) | static_cast<uint32_t>(w[i + 1]) |
                           static_cast<uint32_t>(w[i + 2]) | static_cast<uint32_t>(w[i + 3])) < 0x80) {
            for (size_t k = 0; k < 4; ++k) o[k] = static_cast<char>(w[i + k]);
            o += 4;
            i += 4;
            continue;
        }
        const auto code = static_cast<uint32_t>(w[i++]);
        if (code < 0x80) {
            *o++ = static_cast<char>(code);
        } else {
            o = PutUtf8(o, Encodable(code));
        }
    }
    return out;
}

bool IsValidUtf8(const std::string& bytes) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
        if (n - i >= 8 && EightAscii(p + i)) {
            i += 8;
            continue;
        }
        uint32_t c = 0;
        size_t len = DecodeUtf8(p + i, n - i, &c);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::wstring Utf16LeToWide(const uint8_t* data, size_t byteCount) {
    std::wstring out;
    if (!data) return out;
    // One more than the whole units, for the U+FFFD of an odd last byte.
    out.reserve(byteCount / 2 + 1);
    AppendUtf16(out, byteCount / 2,
                [data](size_t i) { return static_cast<uint32_t>(data[2 * i] | (data[2 * i + 1] << 8)); });
    if (byteCount % 2) out.push_back(kReplacement);  // dangling half unit
    return out;
}

std::wstring Utf16LeZToWide(const uint8_t* data, size_t byteCount) {
    if (!data) return std::wstring();
    const size_t units = byteCount / 2;
    size_t length = 0;
    while (length < units && (data[2 * length] | data[2 * length + 1]) != 0) ++length;
    // The length passed is even, so an odd last byte of the field is dropped here rather than
    // turned into U+FFFD.
    return Utf16LeToWide(data, 2 * length);
}

size_t Utf16LeByteCount(const std::wstring& wide) {
    size_t bytes = 0;
    for (wchar_t wc : wide) {
        const uint32_t c = static_cast<uint32_t>(wc);
        // A value above U+10FFFF counts 2 because WideToUtf16 stores it as the single unit U+FFFD.
        bytes += (c >= 0x10000 && c <= kMaxCodePoint) ? 4 : 2;
    }
    return bytes;
}

std::u16string WideToUtf16(const std::wstring& wide) {
    std::u16string out;
    WideToUtf16(wide, out);
    return out;
}

void WideToUtf16(const std::wstring& wide, std::u16string& out) {
    out.clear();
    out.reserve(wide.size());
    for (wchar_t wc : wide) {
        uint32_t c = static_cast<uint32_t>(wc);
        if (c > kMaxCodePoint || IsSurrogate(c)) c = kReplacement;
        if (c >= 0x10000) {
            // 0x1F600 leaves 0xF600: the upper ten bits 0x3D give D83D, the lower ten 0x200 give
            // DE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
}

std::vector<uint8_t> WideToUtf16Le(const std::wstring& wide) {
    std::u16string units = WideToUtf16(wide);
    std::vector<uint8_t> out;
    out.reserve(units.size() * 2);
    for (char16_t u : units) {
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    }
    return out;
}

std::wstring Utf16ToWide(const std::u16string& text) {
    std::wstring out;
    out.reserve(text.size());
    AppendUtf16(out, text.size(), [&text](size_t i) { return static_cast<uint32_t>(text[i]); });
    return out;
}

wchar_t Cp1252ToWideChar(uint8_t byte) { return Cp1252Char(byte); }

// ASCII and 0xA0..0xFF map to themselves; anything else is searched in kCp1252High. U+20AC is at
// index 0 and gives 0x80, while U+0080 is in neither and fails. byte may be null when only the
// answer matters, and it is left untouched on failure.
bool WideCharToCp1252(wchar_t c, uint8_t* byte) {
    const uint32_t u = static_cast<uint32_t>(c);
    uint8_t b = 0;
    bool found = false;
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        b = static_cast<uint8_t>(u);
        found = true;
    } else {
        for (size_t i = 0; i < kCp1252High.size(); ++i) {
            if (kCp1252High[i] == u) {
                b = static_cast<uint8_t>(0x80 + i);
                found = true;
                break;
            }
        }
    }
    if (found && byte) *byte = b;
    return found;
}

std::wstring Cp1252ToWide(const std::string& bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    for (char ch : bytes) out.push_back(Cp1252ToWideChar(static_cast<uint8_t>(ch)));
    return out;
}

std::string WideToCp1252(const std::wstring& wide) {
    std::string out;
    out.reserve(wide.size());
    for (wchar_t c : wide) {
        uint8_t b = 0;
        out.push_back(WideCharToCp1252(c, &b) ? static_cast<char>(b) : '?');
    }
    return out;
}

wchar_t FoldCase(wchar_t wc) {
    const uint32_t c = static_cast<uint32_t>(wc);
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? static_cast<wchar_t>(c + 32) : wc;
    // 0xD7 is the multiplication sign, which has no lower case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<wchar_t>(c + 32);
    // Its lower case lies back in Latin-1; without this line the even rule below would give 0x179.
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs capitals with the next code point, with two runs
        // where the capital is odd.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
            // 0x139 becomes 0x13A here, whereas 0x100 becomes 0x101 under the even rule further
            // down.
            return (c & 1) ? static_cast<wchar_t>(c + 1) : wc;
        }
        // Left as they are, since they do not pair with a neighbour: the even rule would turn
        // 0x130 into 0x131 and 0x138 into 0x139.
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return wc;
        return (c & 1) ? wc : static_cast<wchar_t>(c + 1);
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return static_cast<wchar_t>(c + 32);
    if (c >= 0x410 && c <= 0x42F) return static_cast<wchar_t>(c + 32);
    // 0x401 becomes 0x451: the small letters of this row lie 80 places up, not 32.
    if (c >= 0x400 && c <= 0x40F) return static_cast<wchar_t>(c + 80);
    return wc;
}

bool EqualsNoCase(const std::wstring& a, const std::wstring& b) {
    // FoldCase maps one character to one, so texts of different length cannot match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    }
    return true;
}

}  // namespace platform

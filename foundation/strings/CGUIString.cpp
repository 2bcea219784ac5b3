/*
 * Keeps text as NUL-terminated UTF-8 in an owned buffer and converts it from and to Latin-1,
 * 16-bit units, wide characters and numbers. Setters encode the input into a new, exactly sized
 * buffer, and the constructors that take a maximum then cut it by characters. Character operations
 * step through the bytes with CharLength and Walk and stop at the first malformed sequence, while
 * copying, comparing and joining work on all bytes up to the terminator. Whatever changes buffer_
 * must keep capacity_ in step and leave a terminator inside it.
 */
#include "foundation/strings/CGUIString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr char kSurrogateSkipped[] = "Surrogate detected and skipped!\n";
// Units dropped on the way in: the surrogates and the private-use area together, and,
// since our wchar_t has 32 bits, everything the 16-bit side cannot hold.
constexpr uint32_t kDroppedFirst = 0xD800;
constexpr uint32_t kDroppedLast = 0xF8FF;
constexpr uint32_t kLargestUnit = 0xFFFF;
// The largest 2-byte lead that still encodes U+0080..U+00FF.
constexpr uint8_t kLastLatin1Lead = 0xC3;

// Returns 0 for bytes that cannot start a character: 0x80 to 0xBF, 0xFE and 0xFF. Five- and
// six-byte leads are accepted, so such sequences count as characters although DecodeSequence
// yields nothing for them.
unsigned LeadLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC0 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF7) return 4;
    if (lead >= 0xF8 && lead <= 0xFB) return 5;
    if (lead >= 0xFC && lead <= 0xFD) return 6;
    return 0;
}

// Length of the character at p, or 0 at the terminator, at an invalid lead byte or at a
// sequence cut short by the terminator. Never reads past the terminator.
unsigned CharLength(const char* p) {
    const auto lead = static_cast<uint8_t>(*p);
    if (lead == 0) return 0;
    const unsigned len = LeadLength(lead);
    // Going upwards and stopping at the first zero is what keeps the reads inside the text. An
    // invalid lead has len 0, skips the loop and returns 0.
    for (unsigned i = 1; i < len; ++i) {
        if (p[i] == 0) return 0;
    }
    return len;
}

// Byte offset after walking up to count characters; stops early at the end of the valid
// text. *invalid tells whether the walk stopped at a bad byte rather than the terminator.
size_t Walk(const char* text, unsigned count, unsigned* passed, bool* invalid) {
    size_t pos = 0;
    unsigned n = 0;
    bool bad = false;
    // For the bytes 61 C3 A9, a count of 1 gives offset 1, and a count of 5 gives offset 3 with 2
    // characters passed. Callers pass ~0u to walk the whole text.
    while (n < count && text[pos] != 0) {
        const unsigned len = CharLength(text + pos);
        if (len == 0) {
            bad = true;
            break;
        }
        pos += len;
        ++n;
    }
    if (passed) *passed = n;
    if (invalid) *invalid = bad;
    return pos;
}

unsigned CountChars(const char* text) {
    unsigned n = 0;
    Walk(text, ~0u, &n, nullptr);
    return n;
}

// With a null out it just measures, so callers can size the buffer first. 0xE9 becomes C3 A9: 0xC0
// | 3, then 0x80 | 0x29. No terminator is written.
size_t Latin1ToUtf8(const char* text, char* out) {
    size_t n = 0;
    for (const char* p = text; *p; ++p) {
        const auto b = static_cast<uint8_t>(*p);
        if (b < 0x80) {
            if (out) out[n] = static_cast<char>(b);
            ++n;
        } else {
            if (out) {
                out[n] = static_cast<char>(0xC0 | (b >> 6));
                out[n + 1] = static_cast<char>(0x80 | (b & 0x3F));
            }
            n += 2;
        }
    }
    return n;
}

// Expects a unit of at most 0xFFFF, which the IsDroppedUnit filter ensures. U+20AC becomes E2 82
// AC; a null out gives just the length.
size_t EncodeUnit(uint32_t u, char* out) {
    if (u < 0x80) {
        if (out) out[0] = static_cast<char>(u);
        return 1;
    }
    if (u < 0x800) {
        if (out) {
            out[0] = static_cast<char>(0xC0 | (u >> 6));
            out[1] = static_cast<char>(0x80 | (u & 0x3F));
        }
        return 2;
    }
    if (out) {
        out[0] = static_cast<char>(0xE0 | (u >> 12));
        out[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (u & 0x3F));
    }
    return 3;
}

bool IsDroppedUnit(uint32_t u) {
    return u > kLargestUnit || (u >= kDroppedFirst && u <= kDroppedLast);
}

// 16-bit units to UTF-8, dropping (and announcing) the units the class cannot carry.
std::vector<char> UnitsToUtf8(const std::vector<uint32_t>& units) {
    // The first pass sizes the buffer and the second fills it, so both must drop the same units.
    // The extra zero byte is the terminator, which is why callers pass size() - 1 as the byte
    // count.
    size_t total = 0;
    for (uint32_t u : units) {
        if (!IsDroppedUnit(u)) total += EncodeUnit(u, nullptr);
    }
    std::vector<char> bytes(total + 1, 0);
    size_t n = 0;
    for (uint32_t u : units) {
        if (IsDroppedUnit(u)) {
            std::fputs(kSurrogateSkipped, stdout);
            continue;
        }
        n += EncodeUnit(u, bytes.data() + n);
    }
    return bytes;
}

template <typename Unit>
std::vector<uint32_t> CollectUnits(const Unit* text) {
    std::vector<uint32_t> units;
    for (const Unit* p = text; *p; ++p) units.push_back(static_cast<uint32_t>(*p));
    return units;
}

// Selector 2 on the 8-bit constructor: the bytes are 16-bit little-endian units.
std::vector<uint32_t> CollectLeUnits(const char* text) {
    std::vector<uint32_t> units;
    // The end is a zero unit, meaning two zero bytes at an even offset; the single zero in 41 00
    // is part of the letter A. The casts to uint8_t stop bytes from 0x80 up from being
    // sign-extended.
    for (const char* p = text;; p += 2) {
        const uint32_t u = static_cast<uint8_t>(p[0]) | (static_cast<uint32_t>(static_cast<uint8_t>(p[1])) << 8);
        if (u == 0) break;
        units.push_back(u);
    }
    return units;
}

// Decodes one sequence of 1 to 3 bytes into a 16-bit unit; longer ones give nothing.
bool DecodeSequence(const char* p, unsigned len, wchar_t* out) {
    const auto b0 = static_cast<uint32_t>(static_cast<uint8_t>(p[0]));
    switch (len) {
    case 1:
        *out = static_cast<wchar_t>(b0);
        return true;
    // The mask removes the marker bits of the lead: for C3 A9, 0x30C0 & 0x7FF is 0xC0, and | 0x29
    // gives 0xE9.
    case 2: {
        const auto b1 = static_cast<uint32_t>(static_cast<uint8_t>(p[1]));
        *out = static_cast<wchar_t>(((b0 << 6) & 0x7FF) | (b1 & 0x3F));
        return true;
    }
    // For E2 82 AC the parts are 0xE2000, 0x080 and 0x2C; the last mask strips the lead's marker
    // and leaves 0x20AC.
    case 3: {
        const auto b1 = static_cast<uint32_t>(static_cast<uint8_t>(p[1]));
        const auto b2 = static_cast<uint32_t>(static_cast<uint8_t>(p[2]));
        *out = static_cast<wchar_t>(((b0 << 12) | ((b1 << 6) & 0xFFF) | (b2 & 0x3F)) & 0xFFFF);
        return true;
    }
    default:
        return false;
    }
}

std::string FormatLong(long value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld", value);
    return buf;
}

// The device's longs were 32 bits: unsigned values print through the signed conversion.
long DeviceSigned(unsigned long value) {
    // 4294967295 therefore prints as -1.
    return static_cast<long>(static_cast<int32_t>(static_cast<uint32_t>(value)));
}

std::string FormatFloat(float value) {
    const double d = value;
    // The first call measures, because %f writes large values out in full: the largest float takes
    // 46 characters. The second call's terminator lands on the string's own.
    const int n = std::snprintf(nullptr, 0, "%f", d);
    std::string s(static_cast<size_t>(n > 0 ? n : 0), '\0');
    std::snprintf(s.data(), s.size() + 1, "%f", d);
    return s;
}

}  // namespace

// An encoding other than kUtf8 and kUtf16 is taken as Latin-1. maxCount counts characters, not
// bytes, and is applied after the whole text is converted, so text must be terminated even when a
// maximum is given.
CGUIString::CGUIString(const char* text, unsigned maxCount, int encoding) {
    if (text == nullptr) {
        Resize(1, false);
        return;
    }
    if (encoding == kUtf8) {
        SetUtf8(text);
    } else if (encoding == kUtf16) {
        const std::vector<char> bytes = UnitsToUtf8(CollectLeUnits(text));
        AssignBytes(bytes.data(), bytes.size() - 1);
    } else {
        SetLatin1(text);
    }
    KeepFirst(maxCount);
}

template <class Char>
void CGUIString::InitFromWide(const Char* text, unsigned maxCount) {
    if (text == nullptr) {
        Resize(1, false);
        return;
    }
    // The type of Char picks the SetWide overload. Dropped units are gone before the cut, so they
    // do not count towards maxCount.
    SetWide(text);
    KeepFirst(maxCount);
}

CGUIString::CGUIString(const wchar_t* text, unsigned maxCount) { InitFromWide(text, maxCount); }

CGUIString::CGUIString(const char16_t* text, unsigned maxCount) { InitFromWide(text, maxCount); }

CGUIString::CGUIString(const CGUIString& other) {
    AssignBytes(other.GetUtf8(), other.GetByteLength());
}

CGUIString::CGUIString(char c, unsigned count) {
    // The run is read back as a C string, so a NUL character gives an empty text. Each character
    // from 0x80 up takes two bytes.
    const std::string run(count, c);
    SetLatin1(run.c_str());
}

CGUIString::CGUIString(const long& value) { SetNumber(value); }
CGUIString::CGUIString(const int& value) { SetNumber(value); }
CGUIString::CGUIString(const unsigned& value) { SetNumber(DeviceSigned(value)); }
CGUIString::CGUIString(const unsigned long& value) { SetNumber(DeviceSigned(value)); }
CGUIString::CGUIString(const float& value) { SetFloat(value); }

CGUIString::~CGUIString() = default;

CGUIString& CGUIString::operator=(const CGUIString& other) {
    if (this == &other) return *this;
    const size_t len = other.GetByteLength();
    // A buffer that is already large enough is reused, so capacity_ may exceed the text
    // afterwards. The copy of len + 1 bytes includes the terminator.
    EnsureCapacity(len + 1);
    std::memcpy(buffer_.get(), other.GetUtf8(), len + 1);
    return *this;
}

// Cuts to the first maxCount characters (0 = all) in an exactly sized buffer. Content that
// turns malformed keeps only its well-formed beginning.
void CGUIString::KeepFirst(unsigned maxCount) {
    // The walk stops at the end of the well-formed text on its own.
    const size_t cut = Walk(GetUtf8(), maxCount == 0 ? ~0u : maxCount, nullptr, nullptr);
    // For C3 A9 61 62 and a maximum of 2, cut is 3 and the new capacity 4; the 62 copied into the
    // last byte is replaced by the terminator.
    Resize(static_cast<unsigned>(cut + 1), true);
    buffer_[cut] = 0;
}

void CGUIString::AssignBytes(const char* bytes, size_t byteCount) {
    // The new buffer is filled before the old one is released, so bytes may point into this
    // string's own text.
    auto fresh = std::make_unique_for_overwrite<char[]>(byteCount + 1);
    std::memcpy(fresh.get(), bytes, byteCount);
    fresh[byteCount] = 0;
    buffer_ = std::move(fresh);
    capacity_ = static_cast<uint32_t>(byteCount + 1);
}

// Leaves other without a buffer and with capacity 0, so the two fields still agree.
void CGUIString::TakeBuffer(CGUIString& other) {
    buffer_ = std::move(other.buffer_);
    capacity_ = other.capacity_;
    other.capacity_ = 0;
}

void CGUIString::EnsureCapacity(size_t needed) {
    // Grows but never shrinks; the old text is kept and the added bytes are zero.
    if (capacity_ < needed) Resize(static_cast<unsigned>(needed), true);
}

void CGUIString::SetUtf8(const char* text) {
    if (text == nullptr) text = "";
    AssignBytes(text, std::strlen(text));
}

void CGUIString::SetWide(const wchar_t* text) {
    if (text == nullptr) text = L"";
    const std::vector<char> bytes = UnitsToUtf8(CollectUnits(text));
    AssignBytes(bytes.data(), bytes.size() - 1);
}

void CGUIString::SetWide(const char16_t* text) {
    if (text == nullptr) text = u"";
    const std::vector<char> bytes = UnitsToUtf8(CollectUnits(text));
    AssignBytes(bytes.data(), bytes.size() - 1);
}

void CGUIString::SetLatin1(const char* text) {
    if (text == nullptr) text = "";
    // Measures, then encodes into the new buffer. The old buffer goes last, so text may lie inside
    // it.
    const size_t len = Latin1ToUtf8(text, nullptr);
    auto fresh = std::make_unique_for_overwrite<char[]>(len + 1);
    Latin1ToUtf8(text, fresh.get());
    fresh[len] = 0;
    buffer_ = std::move(fresh);
    capacity_ = static_cast<uint32_t>(len + 1);
}

void CGUIString::SetNumber(long value) { SetLatin1(FormatLong(value).c_str()); }

void CGUIString::SetFloat(float value) { SetLatin1(FormatFloat(value).c_str()); }

void CGUIString::Clear() {
    // Needed for a string that has no buffer; otherwise the existing one is kept with its
    // capacity.
    EnsureCapacity(1);
    buffer_[0] = 0;
}

// Counts characters up to the first malformed one, whereas GetByteLength counts bytes to the
// terminator: C3 A9 62 gives 2 here and 3 there.
unsigned CGUIString::GetLength() const { return CountChars(GetUtf8()); }

unsigned CGUIString::GetByteLength() const { return static_cast<unsigned>(std::strlen(GetUtf8())); }

// No countable character: the text ends, or turns malformed, at its first byte.
bool CGUIString::IsEmpty() const { return CharLength(GetUtf8()) == 0; }

// Judges UTF-8 by the lead byte alone, without checking that the sequence is complete. The
// terminator yields 1, so a loop stepping with this must test for the end itself.
unsigned CGUIString::GetSequenceLength(const char* pos, int encoding) {
    if (pos == nullptr) return 0;
    if (encoding == kUtf8) return LeadLength(static_cast<uint8_t>(*pos));
    if (encoding == kUtf16) return 2;
    return 1;
}

// Compares bytes, including any malformed tail; spare capacity plays no part.
bool CGUIString::operator==(const CGUIString& other) const {
    const unsigned len = GetByteLength();
    if (len != other.GetByteLength()) return false;
    return std::memcmp(GetUtf8(), other.GetUtf8(), len) == 0;
}

CGUIString CGUIString::operator+(const char* latin1) const { return *this + CGUIString(latin1); }

CGUIString CGUIString::operator+(const CGUIString& other) const {
    const unsigned left = GetByteLength();
    const unsigned right = other.GetByteLength();
    CGUIString result;
    result.Resize(left + right + 1, false);
    std::memcpy(result.buffer_.get(), GetUtf8(), left);
    // right + 1 brings the terminator along.
    std::memcpy(result.buffer_.get() + left, other.GetUtf8(), right + 1);
    return result;
}

CGUIString operator+(const char* latin1, const CGUIString& right) { return CGUIString(latin1) + right; }

CGUIString& CGUIString::operator+=(const CGUIString& other) {
    const unsigned left = GetByteLength();
    const unsigned right = other.GetByteLength();
    // Appending the buffer to itself would make memcpy's source and destination overlap at the
    // terminator. The copy is a different object, so the nested call takes the normal path.
    if (this == &other) {
        const CGUIString copy(other);
        return *this += copy;
    }
    EnsureCapacity(static_cast<size_t>(left) + right + 1);
    std::memcpy(buffer_.get() + left, other.GetUtf8(), right + 1);
    return *this;
}

CGUIString& CGUIString::operator+=(const char* latin1) { return *this += CGUIString(latin1); }

CGUIString& CGUIString::operator+=(char latin1) {
    const char text[2] = {latin1, 0};
    return *this += CGUIString(text);
}

// Start and result are character indexes, not byte offsets: finding "b" in 61 C3 A9 62 returns 2.
// An empty needle is never found.
int CGUIString::Find(const CGUIString& needle, const int& start) const {
    const unsigned length = GetLength();
    if (start < 0 || static_cast<unsigned>(start) > length || needle.IsEmpty()) return -1;
    // Both texts are UTF-8 walked on character boundaries, so comparing the needle's
    // bytes at each boundary is comparing characters.
    const char* hay = GetUtf8();
    const char* pat = needle.GetUtf8();
    const size_t patLen = Walk(pat, ~0u, nullptr, nullptr);
    size_t pos = Walk(hay, static_cast<unsigned>(start), nullptr, nullptr);
    const size_t end = Walk(hay, ~0u, nullptr, nullptr);
    for (unsigned index = static_cast<unsigned>(start); index < length; ++index) {
        // Keeps memcmp within the haystack's well-formed bytes.
        if (end - pos < patLen) break;
        if (std::memcmp(hay + pos, pat, patLen) == 0) return static_cast<int>(index);
        pos += CharLength(hay + pos);
    }
    return -1;
}

// Returns the cut as a byte offset. Returns 0 and leaves both outputs untouched if a malformed
// byte lies within the first count characters.
int CGUIString::SplitAt(unsigned count, CGUIString* left, CGUIString* right, char breakChar) const {
    const char* text = GetUtf8();
    bool invalid = false;
    size_t cut = Walk(text, count, nullptr, &invalid);
    if (invalid) return 0;
    // Moves the cut back to just after the last breakChar: "one two" with count 5 and a space
    // gives "one " and "two". Without a match the cut is 0 and everything goes to the right part.
    if (breakChar != 0 && cut > 0) {
        while (cut > 0 && text[cut - 1] != breakChar) --cut;
    }
    // Built first: either part may be this string itself.
    const size_t total = std::strlen(text);
    CGUIString leftPart;
    leftPart.AssignBytes(text, cut);
    CGUIString rightPart;
    rightPart.AssignBytes(text + cut, total - cut);
    if (left) left->TakeBuffer(leftPart);
    if (right) right->TakeBuffer(rightPart);
    return static_cast<int>(cut);
}

CGUIString CGUIString::CharAt(unsigned index) const {
    // An index equal to the length passes this check and also gives an empty string, since no
    // character starts there.
    if (index > GetLength()) return CGUIString();
    const char* text = GetUtf8();
    const size_t pos = Walk(text, index, nullptr, nullptr);
    return CGUIString(text + pos, 1, kUtf8);
}

// Returns bytes without the terminator, so a buffer needs room for one more wchar_t. Characters of
// four or more bytes are counted but not written, which makes the result an upper bound. A null
// buffer just measures.
unsigned CGUIString::ToWide(wchar_t* buffer) const {
    const char* text = GetUtf8();
    unsigned count = 0;
    size_t out = 0;
    for (size_t pos = 0;;) {
        const unsigned len = CharLength(text + pos);
        if (len == 0) break;
        if (buffer && DecodeSequence(text + pos, len, buffer + out)) ++out;
        pos += len;
        ++count;
    }
    if (buffer) buffer[out] = 0;
    return count * static_cast<unsigned>(sizeof(wchar_t));
}

std::unique_ptr<wchar_t[]> CGUIString::ToWideAlloc() const {
    const unsigned chars = ToWide(nullptr) / sizeof(wchar_t);
    auto wide = std::make_unique_for_overwrite<wchar_t[]>(chars + 1);
    ToWide(wide.get());
    return wide;
}

// Returns the number of characters walked, not of bytes written: "A€b" returns 3 but stores "Ab",
// as the euro sign has no place in U+0000 to U+00FF.
unsigned CGUIString::ToLatin1(char* buffer) const {
    const char* text = GetUtf8();
    unsigned count = 0;
    size_t out = 0;
    for (size_t pos = 0;;) {
        const unsigned len = CharLength(text + pos);
        if (len == 0) break;
        const auto lead = static_cast<uint8_t>(text[pos]);
        if (buffer) {
            if (len == 1) {
                buffer[out++] = static_cast<char>(lead);
            } else if (len == 2 && lead <= kLastLatin1Lead) {
                const auto trail = static_cast<uint8_t>(text[pos + 1]);
                // For C3 A9, 0x30C0 | 0x29 is 0x30E9, and the mask leaves 0xE9.
                buffer[out++] = static_cast<char>(((lead << 6) | (trail & 0x3F)) & 0xFF);
            }
        }
        pos += len;
        ++count;
    }
    if (buffer) buffer[out] = 0;
    return count;
}

std::unique_ptr<char[]> CGUIString::ToLatin1Alloc() const {
    const unsigned chars = ToLatin1(nullptr);
    auto latin1 = std::make_unique_for_overwrite<char[]>(chars + 1);
    ToLatin1(latin1.get());
    return latin1;
}

void CGUIString::Resize(unsigned newCapacity, bool keep) {
    // An equal capacity leaves the old content in place even when keep is false.
    if (newCapacity == capacity_) return;
    if (newCapacity == 0) {
        buffer_.reset();
        capacity_ = 0;
        return;
    }
    // The new buffer is zero-filled, so without keep it already holds an empty string.
    auto fresh = std::make_unique<char[]>(newCapacity);
    if (keep && buffer_) {
        const size_t kept = std::min<size_t>(capacity_, newCapacity);
        std::memcpy(fresh.get(), buffer_.get(), kept);
        // A shrink may cut the terminator off; every reader relies on finding one.
        if (std::memchr(fresh.get(), 0, kept) == nullptr) fresh[newCapacity - 1] = 0;
    }
    buffer_ = std::move(fresh);
    capacity_ = newCapacity;
}

std::wstring GUIStringToWString(const CGUIString& text) {
    const std::unique_ptr<wchar_t[]> wide = text.ToWideAlloc();
    return std::wstring(wide.get());
}

CGUIString WCharsToGUIString(const wchar_t* text) { return CGUIString(text); }

// Passing c_str() means that a NUL inside the string ends the text.
CGUIString WStringToGUIString(const std::wstring& text) { return CGUIString(text.c_str()); }

// Unlike ToWide, rejects the whole text if any part is malformed, leaving an empty buffer and
// returning 0. Null pointers or a zero bufferCount return 0 and write nothing.
unsigned Utf8ToWide(const char* utf8, wchar_t* buffer, size_t bufferCount) {
    if (utf8 == nullptr || buffer == nullptr || bufferCount == 0) return 0;
    unsigned count = 0;
    bool invalid = false;
    Walk(utf8, ~0u, &count, &invalid);
    if (invalid) {
        buffer[0] = 0;
        return 0;
    }
    size_t out = 0;
    // Holds back one slot for the terminator. With "abcd" and bufferCount 3 it stores "ab" but
    // still returns 4, the length of the full text.
    for (size_t pos = 0; out + 1 < bufferCount;) {
        const unsigned len = CharLength(utf8 + pos);
        if (len == 0) break;
        if (DecodeSequence(utf8 + pos, len, buffer + out)) ++out;
        pos += len;
    }
    buffer[out] = 0;
    return count;
}

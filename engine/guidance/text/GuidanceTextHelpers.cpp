/*
 * Converts table texts to wide characters, reads numbers from them, changes letter case and
 * classifies road numbers and name languages for the guidance texts. Conversion and case changes
 * follow Windows-1252 and its Latin letters, and number reading does not depend on the C library's
 * locale. Malformed input raises no error: the parsers fall back to 0 and the tests answer false.
 * The functions share constant tables but keep no state between calls.
 */
#include "engine/guidance/text/GuidanceTextHelpers.h"

#include <charconv>
#include <cstring>
#include <limits>

#include "foundation/sfs/SfsPath.h"
#include "platform/text/TextConvert.h"

// Prefixes accepted before the hyphen of a road number. Besides two-letter state codes it holds
// entries such as "E", "M" and "RT". Entries must be upper case, because IsStateHighwayNumber
// raises its prefix before comparing.
const std::array<std::wstring_view, 50> UsStateTable = {
    L"AK", L"AL", L"AR", L"AZ", L"CA", L"CO", L"CT", L"E",  L"FM", L"GA", L"HI", L"IA", L"ID",
    L"IL", L"IN", L"KS", L"KY", L"LA", L"M",  L"MD", L"ME", L"MN", L"MO", L"MS", L"MT", L"NC",
    L"ND", L"NE", L"NM", L"NV", L"OH", L"OK", L"OR", L"PA", L"RI", L"RM", L"RR", L"RT", L"SC",
    L"SD", L"SR", L"TN", L"TX", L"UT", L"VA", L"VT", L"WA", L"WV", L"WI", L"WY"};

namespace {

bool IsCBlank(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r'); }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

// The null test must come first, since a string_view can't be built from a null pointer.
std::wstring AnsiToWide(const char* text) { return text ? AnsiToWide(std::string_view(text)) : std::wstring(); }

std::wstring AnsiToWide(std::string_view text) {
    // As the C library converts: the text ends at a zero byte. Straight into the result,
    // without the heap copy of AnsiToWideDup, since every field of every table comes here.
    text = text.substr(0, text.find('\0'));
    std::wstring wide(text.size(), L'\0');
    // The cast keeps bytes from 0x80 up from becoming negative where char is signed.
    for (size_t i = 0; i < text.size(); ++i) wide[i] = platform::Cp1252ToWideChar(static_cast<uint8_t>(text[i]));
    return wide;
}

// Reads blanks, one optional sign and digits up to the first other character: L" -12a" gives -12,
// L"abc" gives 0. Values out of range saturate.
int32_t ParseInt(const wchar_t* text) {
    if (text == nullptr) return 0;
    while (IsCBlank(*text)) ++text;
    bool negative = false;
    if (*text == L'+' || *text == L'-') negative = *text++ == L'-';
    int64_t value = 0;
    // One above the largest int32_t, so that -2147483648 still comes out exactly; the positive
    // case is lowered by one after the sign is applied. Clamping at each digit also keeps the
    // 64-bit product from overflowing on long texts.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; IsDigit(*text); ++text) {
        value = value * 10 + (*text - L'0');
        if (value > kLimit) value = kLimit;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

float ParseIntAsFloat(const wchar_t* text) { return static_cast<float>(ParseInt(text)); }

float ParseFloat(const wchar_t* text) {
    if (text == nullptr) return 0.0f;
    std::string narrow;
    for (; *text != L'\0'; ++text) {
        uint8_t byte = '?';
        // A character outside the code page becomes '?', which ends the number like any other
        // foreign character.
        if (!platform::WideCharToCp1252(*text, &byte)) byte = '?';
        narrow.push_back(static_cast<char>(byte));
    }
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
    size_t start = 0;
    while (start < narrow.size() && IsCBlank(static_cast<unsigned char>(narrow[start]))) ++start;
    if (start < narrow.size() && narrow[start] == '+') ++start;
    double value = 0.0;
    // Expects a point as decimal separator whatever the locale and stops at the first character
    // that doesn't fit: "1.5km" gives 1.5.
    const std::from_chars_result r = std::from_chars(narrow.data() + start, narrow.data() + narrow.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        return narrow[start] == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    if (r.ec != std::errc()) return 0.0f;
    return static_cast<float>(value);
}

wchar_t ToLowerLatin1Char(wchar_t c) {
    if (c >= L'A' && c <= L'Z') return static_cast<wchar_t>(c + 32);
    // In this range the small letter lies 32 above the capital; 215 is the multiplication sign and
    // has no case.
    if (c >= 192 && c <= 222 && c != 215) return static_cast<wchar_t>(c + 32);
    switch (c) {
        case 0x152: return 0x153;  // OE
        case 0x160: return 0x161;  // S caron
        case 0x17D: return 0x17E;  // Z caron
        case 0x178: return 0xFF;   // Y diaeresis
        default: return c;
    }
}

wchar_t ToUpperLatin1Char(wchar_t c) { return SfsUpperChar(c); }

size_t ToLowerLatin1(std::wstring& text) {
    for (wchar_t& c : text) c = ToLowerLatin1Char(c);
    return text.size();
}

// The second character is not checked: "I-95" and "I95" pass, while "I5" is too short.
bool IsInterstateNumber(const std::wstring& text) {
    if (text.size() < 3) return false;
    const wchar_t first = text[0];
    if (first != L'I' && first != L'i' && first != L'-') return false;
    return IsDigit(text[2]);
}

// "tx-35" passes: the prefix is raised to "TX", found in the table and followed by a digit. "TX35"
// lacks the hyphen, and "TXX-1" fails because the whole prefix is compared.
bool IsStateHighwayNumber(const std::wstring& text) {
    if (text.size() <= 2) return false;
    const size_t dash = text.find(L'-');
    if (dash == std::wstring::npos) return false;
    std::wstring prefix = text.substr(0, dash);
    for (size_t i = 0; i < prefix.size() && i < 2; ++i) prefix[i] = ToUpperLatin1Char(prefix[i]);
    bool known = false;
    for (std::wstring_view entry : UsStateTable) known = known || entry == prefix;
    return known && dash + 1 < text.size() && IsDigit(text[dash + 1]);
}

// A voice may have several rows, and each code also matches with 100 added: voice 8 accepts 1, 21,
// 101 and 121. A voice without a row accepts nothing.
bool VoiceSpeaksNameLanguage(int32_t voice, int32_t code) {
    struct Entry {
        int32_t voice;
        int32_t code;
    };
    static constexpr Entry kVoiceLanguages[] = {
        {0, 2},   {1, 1},   {1, 21},  {8, 1},   {8, 21},  {2, 4},   {2, 22},  {10, 4},  {10, 22},
        {3, 3},   {21, 3},  {4, 5},   {5, 6},   {5, 26},  {16, 6},  {16, 26}, {6, 9},   {7, 8},
        {9, 20},  {11, 23}, {12, 12}, {13, 10}, {14, 11}, {15, 7},  {15, 65}, {17, 24}, {18, 32},
        {19, 29},
    };
    for (const Entry& e : kVoiceLanguages) {
        if (e.voice == voice && (e.code == code || e.code + 100 == code)) return true;
    }
    return false;
}

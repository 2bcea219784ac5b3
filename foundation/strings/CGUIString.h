#pragma once
// The GUI side's 8-bit string: zero-terminated UTF-8, converted from and to Latin-1 and
// 16-bit wide text. Buffers are sized exactly; lengths are recomputed on every call.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CGUIString {
public:
    // Encoding selectors; any other value is taken as Latin-1.
    static constexpr int kLatin1 = 0;
    static constexpr int kUtf8 = 1;
    static constexpr int kUtf16 = 2;  // text points to 16-bit little-endian units

    CGUIString() : CGUIString(static_cast<const char*>(nullptr)) {}
    // Keeps the first maxCount characters (0 = all). Null gives the empty string.
    CGUIString(const char* text, unsigned maxCount = 0, int encoding = kLatin1);
    // Wide text holding 16-bit units; units that are surrogates, private use or above
    // 0xFFFF are dropped.
    CGUIString(const wchar_t* text, unsigned maxCount = 0);
    CGUIString(const char16_t* text, unsigned maxCount = 0);
    CGUIString(const CGUIString& other);
    CGUIString(char c, unsigned count);
    // Decimal ("%ld"). Unsigned values go through the device's 32-bit signed conversion,
    // so three thousand million prints negative.
    explicit CGUIString(const long& value);
    explicit CGUIString(const int& value);
    explicit CGUIString(const unsigned& value);
    explicit CGUIString(const unsigned long& value);
    explicit CGUIString(const float& value);  // "%f"
    ~CGUIString();

    CGUIString& operator=(const CGUIString& other);

    void SetUtf8(const char* text);  // taken as is, not validated
    void SetWide(const wchar_t* text);
    void SetWide(const char16_t* text);
    void SetLatin1(const char* text);
    void SetNumber(long value);
    void SetFloat(float value);
    void Clear();  // keeps the buffer

    unsigned GetLength() const;      // characters (UTF-8 sequences)
    unsigned GetByteLength() const;  // bytes before the terminator
    bool IsEmpty() const;
    unsigned GetCapacity() const { return capacity_; }
    // The UTF-8 bytes, zero-terminated; never null for a constructed string.
    const char* GetUtf8() const { return buffer_ ? buffer_.get() : ""; }

    // Byte length of the character at pos: 0 for null or an invalid UTF-8 lead byte.
    static unsigned GetSequenceLength(const char* pos, int encoding);

    bool operator==(const CGUIString& other) const;
    bool operator!=(const CGUIString& other) const { return !(*this == other); }

    CGUIString operator+(const char* latin1) const;
    CGUIString operator+(const CGUIString& other) const;
    friend CGUIString operator+(const char* latin1, const CGUIString& right);
    CGUIString& operator+=(const char* latin1);
    CGUIString& operator+=(const CGUIString& other);
    CGUIString& operator+=(char latin1);

    // Character index of the first occurrence at or after start, or -1.
    int Find(const CGUIString& needle, const int& start) const;
    // Splits after count characters, moved back to just after the last break character
    // within them when one is given; either part may be null. Returns the left part's
    // byte length (0 and parts untouched on an invalid lead byte).
    int SplitAt(unsigned count, CGUIString* left, CGUIString* right, char breakChar = 0) const;
    // The one character at index; empty past the end or on an invalid lead byte.
    CGUIString CharAt(unsigned index) const;

    // Wide form: one wchar_t per character counted; 4- to 6-byte sequences write nothing.
    // Returns the size in bytes, sizeof(wchar_t) per counted character, without the
    // terminator; with a null buffer only the size. The buffer needs that plus
    // sizeof(wchar_t) bytes (our wchar_t has 4 bytes: a byte buffer of size + 2 is too small).
    unsigned ToWide(wchar_t* buffer) const;
    std::unique_ptr<wchar_t[]> ToWideAlloc() const;
    // Latin-1 form: characters above U+00FF are dropped. Returns the character count;
    // the buffer needs that plus one byte.
    unsigned ToLatin1(char* buffer) const;
    std::unique_ptr<char[]> ToLatin1Alloc() const;

    // Sets the capacity to exactly newCapacity bytes, optionally keeping as many old bytes
    // as fit (no terminator added); 0 frees the buffer.
    void Resize(unsigned newCapacity, bool keep);

private:
    void KeepFirst(unsigned maxCount);
    template <class Char>
    void InitFromWide(const Char* text, unsigned maxCount);
    void AssignBytes(const char* bytes, size_t byteCount);
    void TakeBuffer(CGUIString& other);  // leaves other without a buffer
    void EnsureCapacity(size_t needed);

    uint32_t capacity_ = 0;
    std::unique_ptr<char[]> buffer_;
};

std::wstring GUIStringToWString(const CGUIString& text);
CGUIString WCharsToGUIString(const wchar_t* text);
CGUIString WStringToGUIString(const std::wstring& text);
// Writes the wide form of zero-terminated UTF-8 into buffer (at most bufferCount wide
// characters, terminator included) and returns the character count. Null input or buffer
// returns 0; an invalid lead byte writes only the terminator and returns 0.
unsigned Utf8ToWide(const char* utf8, wchar_t* buffer, size_t bufferCount);

#include "foundation/xml/XmlFile.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "foundation/FormatConstants.h"
#include "foundation/xml/XmlOutput.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr uint32_t kReadChunk = 1u << 16;
constexpr int64_t kMaxReserve = 64ll << 20;  // a hint only; larger files still read whole
constexpr wchar_t kTemporarySuffix[] = L".tmp";

std::atomic<XmlRenameHook> g_renameHook{nullptr};

bool IsContinuation(uint8_t b) { return (b & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at p (n bytes left) and its code point;
// 0 when the bytes there are not one.
size_t DecodeUtf8Sequence(const uint8_t* p, size_t n, uint32_t* out) {
    const uint8_t b0 = p[0];
    if (b0 < 0x80) {
        *out = b0;
        return 1;
    }
    size_t length;
    uint32_t c;
    uint8_t low = 0x80, high = 0xBF;  // range of the second byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        c = b0 & 0x0F;
        if (b0 == 0xE0) low = 0xA0;   // overlong
        if (b0 == 0xED) high = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        c = b0 & 0x07;
        if (b0 == 0xF0) low = 0x90;   // overlong
        if (b0 == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return 0;
    }
    if (length > n || p[1] < low || p[1] > high) return 0;
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(p[i])) return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    *out = c;
    return length;
}

std::wstring DecodeUtf8WithFallback(const uint8_t* p, size_t n) {
    // Decoded in place into a buffer of the largest size (one character per byte), cut
    // to the real size at the end; runs of ASCII go eight bytes at a time.
    std::wstring out;
    out.resize(n);
    wchar_t* const start = out.data();
    wchar_t* w = start;
    size_t i = 0;
    while (i < n) {
        if (n - i >= 8) {
            uint64_t word;
            std::memcpy(&word, p + i, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                for (size_t k = 0; k < 8; ++k) w[k] = static_cast<wchar_t>(p[i + k]);
                w += 8;
                i += 8;
                continue;
            }
        }
        if (p[i] < 0x80) {
            *w++ = static_cast<wchar_t>(p[i++]);
            continue;
        }
        uint32_t c = 0;
        const size_t length = DecodeUtf8Sequence(p + i, n - i, &c);
        if (length == 0) {
            *w++ = platform::Cp1252ToWideChar(p[i]);
            ++i;
        } else {
            *w++ = static_cast<wchar_t>(c);
            i += length;
        }
    }
    out.resize(static_cast<size_t>(w - start));
    return out;
}

template <size_t N>
bool StartsWith(const uint8_t* bytes, size_t count, const uint8_t (&mark)[N]) {
    return count >= N && std::equal(mark, mark + N, bytes);
}

bool WriteAll(platform::File& file, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const uint32_t count = static_cast<uint32_t>(std::min<size_t>(bytes.size() - done, kReadChunk));
        uint32_t written = 0;
        if (!file.Write(bytes.data() + done, count, &written) || written == 0) return false;
        done += written;
    }
    return true;
}

}  // namespace

std::wstring XmlDecodeFileBytes(const uint8_t* bytes, size_t count) {
    using namespace formats;
    if (StartsWith(bytes, count, kXmlUtf8ByteOrderMark)) return DecodeUtf8WithFallback(bytes + 3, count - 3);
    if (StartsWith(bytes, count, kXmlUtf16LeByteOrderMark)) {
        return platform::Utf16LeToWide(bytes + 2, (count - 2) & ~size_t{1});
    }
    if (StartsWith(bytes, count, kXmlUtf16BeByteOrderMark)) {
        std::vector<uint8_t> swapped((count - 2) & ~size_t{1});
        for (size_t i = 0; i < swapped.size(); i += 2) {
            swapped[i] = bytes[2 + i + 1];
            swapped[i + 1] = bytes[2 + i];
        }
        return platform::Utf16LeToWide(swapped.data(), swapped.size());
    }
    return DecodeUtf8WithFallback(bytes, count);
}

std::string XmlFileStart() {
    std::string bytes;
    if constexpr (formats::kXmlWriteByteOrderMark) {
        bytes.assign(std::begin(formats::kXmlUtf8ByteOrderMark), std::end(formats::kXmlUtf8ByteOrderMark));
    }
    return bytes;
}

std::string XmlEncodeFileText(std::wstring_view text) {
    std::string bytes = XmlFileStart();
    XmlOutput out(bytes);
    out.Put(text);
    return bytes;
}

XmlFileRead XmlReadTextFile(const std::wstring& path, std::wstring& text) {
    text.clear();
    std::unique_ptr<platform::File> file =
        platform::File::Open(path, platform::kGenericRead, platform::kShareRead, platform::Creation::OpenExisting);
    if (!file) return XmlFileRead::CannotOpen;
    const int64_t size = file->Size();
    if (size <= 0) return XmlFileRead::Empty;

    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(std::min(size, kMaxReserve)));
    std::vector<uint8_t> chunk(kReadChunk);
    for (;;) {
        uint32_t read = 0;
        if (!file->Read(chunk.data(), kReadChunk, &read) || read == 0) break;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + read);
    }
    if (bytes.empty()) return XmlFileRead::Empty;
    text = XmlDecodeFileBytes(bytes.data(), bytes.size());
    return XmlFileRead::Ok;
}

std::wstring XmlTemporaryPath(const std::wstring& path) { return path + kTemporarySuffix; }

bool XmlWriteTextFile(const std::wstring& path, std::wstring_view text) {
    return XmlWriteFileBytes(path, XmlEncodeFileText(text));
}

bool XmlWriteFileBytes(const std::wstring& path, const std::string& bytes) {
    const std::wstring temporary = XmlTemporaryPath(path);
    std::unique_ptr<platform::File> file =
        platform::File::Open(temporary, platform::kGenericWrite, 0, platform::Creation::CreateAlways);
    if (!file) return false;
    const bool written = WriteAll(*file, bytes) && file->Flush();
    file.reset();
    if (written && XmlReplaceFile(temporary, path)) return true;
    platform::DeleteFile(temporary);
    return false;
}

bool XmlReplaceFile(const std::wstring& source, const std::wstring& target) {
    if (XmlRenameHook hook = g_renameHook.load()) return hook(source, target);
    return platform::MoveFile(source, target);
}

void SetXmlRenameHookForTesting(XmlRenameHook hook) { g_renameHook.store(hook); }

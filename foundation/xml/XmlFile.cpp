#include "foundation/xml/XmlFile.h"

#include <algorithm>
#include <atomic>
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

size_t XmlUtf8TextStart(const uint8_t* bytes, size_t count) {
    using namespace formats;
    if (StartsWith(bytes, count, kXmlUtf8ByteOrderMark)) return std::size(kXmlUtf8ByteOrderMark);
    if (StartsWith(bytes, count, kXmlUtf16LeByteOrderMark) || StartsWith(bytes, count, kXmlUtf16BeByteOrderMark)) {
        return kXmlNotUtf8;
    }
    return 0;
}

std::wstring XmlDecodeFileBytes(const uint8_t* bytes, size_t count) {
    using namespace formats;
    if (const size_t start = XmlUtf8TextStart(bytes, count); start != kXmlNotUtf8) {
        return platform::Utf8OrCp1252ToWide(bytes + start, count - start);
    }
    if (StartsWith(bytes, count, kXmlUtf16LeByteOrderMark)) {
        return platform::Utf16LeToWide(bytes + 2, (count - 2) & ~size_t{1});
    }
    // UTF-16 BE, the only bytes left.
    std::vector<uint8_t> swapped((count - 2) & ~size_t{1});
    for (size_t i = 0; i < swapped.size(); i += 2) {
        swapped[i] = bytes[2 + i + 1];
        swapped[i + 1] = bytes[2 + i];
    }
    return platform::Utf16LeToWide(swapped.data(), swapped.size());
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
    out.Reserve(text.size());
    out.Put(text);
    out.Flush();
    return bytes;
}

XmlFileRead XmlReadTextFile(const std::wstring& path, std::wstring& text) {
    text.clear();
    std::string bytes;
    const XmlFileRead read = XmlReadFileBytes(path, bytes);
    if (read == XmlFileRead::Ok) text = XmlDecodeFileBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return read;
}

XmlFileRead XmlReadFileBytes(const std::wstring& path, std::string& bytes) {
    bytes.clear();
    std::unique_ptr<platform::File> file =
        platform::File::Open(path, platform::kGenericRead, platform::kShareRead, platform::Creation::OpenExisting);
    if (!file) return XmlFileRead::CannotOpen;
    const int64_t size = file->Size();
    if (size <= 0) return XmlFileRead::Empty;

    bytes.reserve(static_cast<size_t>(std::min(size, kMaxReserve)));
    std::vector<char> chunk(kReadChunk);
    for (;;) {
        uint32_t read = 0;
        if (!file->Read(chunk.data(), kReadChunk, &read) || read == 0) break;
        bytes.append(chunk.data(), read);
    }
    return bytes.empty() ? XmlFileRead::Empty : XmlFileRead::Ok;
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

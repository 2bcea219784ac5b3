/*
 * Reads a whole file into a byte string, then turns those bytes into wide text. LoadTextFile
 * chains the two halves: ReadFileBytes picks the plain or the archive reader, and DecodeTextBytes
 * picks a decoder from the first bytes. The readers clear the output first and again on a short
 * read, so a caller never sees part of a file. Failure and an empty file both end as empty text in
 * LoadTextFile; a caller that must tell them apart uses the byte readers.
 */
#include "foundation/files/LoadTextFile.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/SfsFile.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

// The length test comes first, so the loop never indexes past the end of a file shorter than the
// mark.
bool LoadTextFileStartsWith(const std::string& bytes, std::initializer_list<uint8_t> mark) {
    if (bytes.size() < mark.size()) return false;
    size_t i = 0;
    for (uint8_t b : mark) {
        if (static_cast<uint8_t>(bytes[i++]) != b) return false;
    }
    return true;
}

// Number of bytes of the sequence a lead byte starts; 0 for a byte that cannot lead.
size_t SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    // 0x80 to 0xBF are continuation bytes. Meeting one where a sequence should start means the
    // data is not UTF-8 or the position is off.
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF8) return 4;
    if (lead < 0xFC) return 5;
    if (lead < 0xFE) return 6;
    return 0;
}

// Sequences of four bytes and more are skipped; a sequence cut by the end of the data
// ends the text.
std::wstring DecodeUtf8(const std::string& bytes, size_t start) {
    // First pass: walks from lead byte to lead byte and rejects the whole text when one cannot
    // lead. The second pass relies on this, since a length of 0 there would never advance i.
    for (size_t i = start; i < bytes.size();) {
        const size_t n = SequenceLength(static_cast<uint8_t>(bytes[i]));
        if (n == 0) return std::wstring();
        i += n;
    }
    std::wstring text;
    for (size_t i = start; i < bytes.size();) {
        const auto lead = static_cast<uint8_t>(bytes[i]);
        const size_t n = SequenceLength(lead);
        // The first pass lets a cut sequence through, because its lead is valid; this test keeps
        // the reads of bytes[i + 1] and bytes[i + 2] inside the data.
        if (i + n > bytes.size()) break;
        wchar_t c = 0;
        if (n == 1) {
            c = lead;
        } else if (n == 2) {
            // C3 A9 gives (3 << 6) | 0x29 = 0xE9.
            c = static_cast<wchar_t>(((lead & 0x1F) << 6) | (static_cast<uint8_t>(bytes[i + 1]) & 0x3F));
        } else if (n == 3) {
            // E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
            c = static_cast<wchar_t>(((lead & 0x0F) << 12) | ((static_cast<uint8_t>(bytes[i + 1]) & 0x3F) << 6) |
                                     (static_cast<uint8_t>(bytes[i + 2]) & 0x3F));
        } else {
            i += n;
            continue;
        }
        // A zero character ends the text, as it does for the code page branch of DecodeTextBytes.
        if (c == 0) break;
        text.push_back(c);
        i += n;
    }
    return text;
}

std::wstring DecodeUtf16(const std::string& bytes, bool bigEndian) {
    // Drops the two mark bytes. The caller has checked that they are there and that the length is
    // even, so whole 16-bit units remain.
    std::string units = bytes.substr(2);
    if (bigEndian) {
        for (size_t i = 0; i + 1 < units.size(); i += 2) std::swap(units[i], units[i + 1]);
    }
    return platform::Utf16LeZToWide(reinterpret_cast<const uint8_t*>(units.data()), units.size());
}

}  // namespace

bool ReadPlainFileBytes(const std::wstring& path, std::string& out) {
    out.clear();
    const std::unique_ptr<platform::File> file =
        platform::File::Open(path, platform::kGenericRead, platform::kShareRead, platform::Creation::OpenExisting);
    if (!file) return false;
    const int64_t size = file->Size();
    // Read takes a 32-bit count, so a larger file is refused rather than cut.
    if (size < 0 || size > UINT32_MAX) return false;
    out.resize(static_cast<size_t>(size));
    uint32_t read = 0;
    // An empty file skips the read and succeeds with empty output.
    if (size > 0 && (!file->Read(out.data(), static_cast<uint32_t>(size), &read) || read != size)) {
        out.clear();
        return false;
    }
    return true;
}

bool ReadArchiveFileBytes(const std::wstring& path, std::string& out) {
    out.clear();
    SfsFile file;
    if (!file.Open(path, kSelRead, kSelShareRead, kSelOpenExisting, 0)) return false;
    const uint32_t size = file.GetSize();
    out.resize(size);
    if (size > 0 && file.Read(out.data(), size) != size) {
        out.clear();
        return false;
    }
    return true;
}

bool ReadFileBytes(const std::wstring& path, std::string& out) {
    // The choice rests on existence alone: a plain file that exists but cannot be read fails here
    // and is not looked up in the archives.
    if (platform::FileExists(path)) return ReadPlainFileBytes(path, out);
    return ReadArchiveFileBytes(path, out);
}

std::wstring DecodeTextBytes(const std::string& bytes, bool utf8Default) {
    if (bytes.empty()) return std::wstring();
    const bool utf8Mark = bytes.size() > 2 && LoadTextFileStartsWith(bytes, {0xEF, 0xBB, 0xBF});
    const bool even = bytes.size() % 2 == 0;
    // Tested before the UTF-16 marks, so utf8Default wins over them: FF FE then reaches
    // DecodeUtf8, where FF cannot lead, and the result is empty.
    if (utf8Mark || utf8Default) return DecodeUtf8(bytes, utf8Mark ? 3 : 0);
    if (even && LoadTextFileStartsWith(bytes, {0xFF, 0xFE})) return DecodeUtf16(bytes, false);
    if (even && LoadTextFileStartsWith(bytes, {0xFE, 0xFF})) return DecodeUtf16(bytes, true);
    // Also the path for a file with a UTF-16 mark but an odd length.
    std::wstring text = platform::Cp1252ToWide(bytes);
    const size_t zero = text.find(L'\0');
    if (zero != std::wstring::npos) text.resize(zero);
    return text;
}

std::wstring LoadTextFile(const std::wstring& path, bool utf8Default) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return std::wstring();
    return DecodeTextBytes(bytes, utf8Default);
}

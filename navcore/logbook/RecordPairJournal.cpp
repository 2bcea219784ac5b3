#include "navcore/logbook/RecordPairJournal.h"

#include <string_view>
#include <vector>

#include "foundation/errors/CGUITrace.h"
#include "foundation/paths/PathHelpers.h"
#include "platform/ByteReader.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr const wchar_t* kJournalExtension = L".step";
constexpr size_t kJournalSizesBytes = 16;
constexpr size_t kJournalMaxBytes = kJournalSizesBytes + 2 * 1024;

// The size of a file, 0 when it does not exist yet.
bool JournalSizeOf(const std::wstring& path, uint64_t& size) {
    if (!platform::FileExists(path)) {
        size = 0;
        return true;
    }
    const int64_t bytes = platform::GetFileSize(path);
    if (bytes < 0) return false;
    size = static_cast<uint64_t>(bytes);
    return true;
}

void JournalPutU64(std::vector<uint8_t>& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Cuts the file back to the size; false when it is shorter or cannot be cut.
bool JournalCutBack(const std::wstring& path, uint64_t size) {
    uint64_t now = 0;
    if (!JournalSizeOf(path, now)) return false;
    if (now == size) return true;
    if (now < size) return false;
    auto file = platform::File::Open(path, platform::kGenericWrite, platform::kShareRead,
                                     platform::Creation::OpenExisting);
    return file && file->Seek(static_cast<int64_t>(size), platform::SeekOrigin::Begin) >= 0 && file->SetEndOfFile();
}

// The journal only ever names a trip text; any other path it holds is not followed.
bool JournalNamesTripText(const std::wstring& path) {
    constexpr std::wstring_view kTripTextSuffix = L".tmp";
    if (path.size() <= kTripTextSuffix.size() || path.find(L'\0') != std::wstring::npos) return false;
    if (!platform::EqualsNoCase(path.substr(path.size() - kTripTextSuffix.size()), std::wstring(kTripTextSuffix))) {
        return false;
    }
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of(L"\\/", start);
        if (end == std::wstring::npos) end = path.size();
        if (path.compare(start, end - start, L"..") == 0) return false;
        start = end + 1;
    }
    return true;
}

void LogJournalRepair(const std::wstring& message) {
    (void)CGUITrace::GetInstance().LogError("ERROR: ", CGUIString(message.c_str()));
}

}  // namespace

std::wstring RecordPairJournalPath(const std::wstring& signedPath) {
    return StripExtension(signedPath) + kJournalExtension;
}

bool BeginRecordPair(const std::wstring& signedPath, const std::wstring& textPath) {
    uint64_t signedSize = 0;
    uint64_t textSize = 0;
    if (!JournalSizeOf(signedPath, signedSize) || !JournalSizeOf(textPath, textSize)) return false;
    std::vector<uint8_t> bytes;
    JournalPutU64(bytes, signedSize);
    JournalPutU64(bytes, textSize);
    const std::vector<uint8_t> path = platform::WideToUtf16Le(textPath);
    if (kJournalSizesBytes + path.size() > kJournalMaxBytes) return false;
    bytes.insert(bytes.end(), path.begin(), path.end());
    auto file = platform::File::Open(RecordPairJournalPath(signedPath), platform::kGenericWrite, 0,
                                     platform::Creation::CreateAlways);
    uint32_t written = 0;
    return file && file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written) && written == bytes.size();
}

void EndRecordPair(const std::wstring& signedPath) { (void)platform::DeleteFile(RecordPairJournalPath(signedPath)); }

RecordPairRepair RepairInterruptedRecordPair(const std::wstring& signedPath) {
    const std::wstring journalPath = RecordPairJournalPath(signedPath);
    if (!platform::FileExists(journalPath)) return RecordPairRepair::kNone;
    std::vector<uint8_t> bytes;
    {
        auto file = platform::File::Open(journalPath, platform::kGenericRead, platform::kShareRead,
                                         platform::Creation::OpenExisting);
        const int64_t size = file ? file->Size() : -1;
        if (size >= 0 && static_cast<uint64_t>(size) <= kJournalMaxBytes) {
            bytes.resize(static_cast<size_t>(size));
            uint32_t read = 0;
            if (!bytes.empty() && (!file->Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &read) ||
                                   read != bytes.size())) {
                bytes.clear();
            }
        }
    }
    ByteReader in(bytes.data(), bytes.size());
    uint64_t signedSize = 0;
    uint64_t textSize = 0;
    const bool whole = in.ReadU64LE(signedSize) && in.ReadU64LE(textSize) && in.Remaining() > 0 &&
                       in.Remaining() % 2 == 0;
    if (!whole) {
        // Killed while the journal was written: neither file was touched yet.
        (void)platform::DeleteFile(journalPath);
        return RecordPairRepair::kNone;
    }
    const std::wstring textPath = platform::Utf16LeToWide(bytes.data() + kJournalSizesBytes, in.Remaining());
    const bool named = JournalNamesTripText(textPath);
    const bool signedCut = named && JournalCutBack(signedPath, signedSize);
    const bool textCut = named && JournalCutBack(textPath, textSize);
    (void)platform::DeleteFile(journalPath);
    const std::wstring files = L"'" + signedPath + L"' and '" + textPath + L"'";
    if (signedCut && textCut) {
        LogJournalRepair(L"Logbook: the record interrupted in " + files + L" was taken out of both.\n");
        return RecordPairRepair::kCutBack;
    }
    LogJournalRepair(L"Logbook: " + files + L" are out of step: one is shorter than before the interrupted record.\n");
    return RecordPairRepair::kDiffering;
}

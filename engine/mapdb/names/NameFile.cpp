/*
 * Finds the record a reference points to, cuts it into segments and turns their bytes into wide
 * text, split at the marker characters. Open has to succeed first; it sets the cached file and the
 * real file length that Load checks a reference against. Every getter goes through Load, which
 * lends it a Record whose page stays held until the getter returns. GetNameEx walks the segments
 * and builds one string, GetNameParts lists them first and yields separate parts, and GetRawName
 * copies the bytes undecoded.
 */
#include "engine/mapdb/names/NameFile.h"

#include <algorithm>

#include "engine/mapdb/cache/CachedFile.h"
#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/cache/FsrPage.h"
#include "engine/mapdb/mapinfo/NameMarkers.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "foundation/files/SfsFile.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr uint32_t kNameCreateExisting = 2;
constexpr uint32_t kNameAccessRead = 0;
constexpr uint32_t kNameShareRead = 1;
constexpr int kNameSeverityError = 2;
constexpr int16_t kFirstSegmentKind = 100;

struct Segment {
    const uint8_t* text = nullptr;
    uint32_t length = 0;
    uint8_t kind = 0;
};

// The record's segments, at most up to the end of its block: a segment that does not fit
// ends the walk, as does the end marker in a length position after the first segment.
std::vector<Segment> SplitSegments(const uint8_t* data, uint32_t size) {
    std::vector<Segment> segments;
    const wchar_t end = NameMarkers::End();
    uint32_t at = 0;
    while (at < size) {
        // The first segment is not tested, so its length byte may have the same value as the end
        // marker.
        if (!segments.empty() && static_cast<wchar_t>(data[at]) == end) break;
        const uint32_t length = data[at];
        // One length byte, the text and one kind byte must fit. With size 10 and at 5, length 3
        // ends exactly at the limit (5 + 1 + 3 + 1 = 10) and is taken; length 4 ends the walk.
        if (static_cast<uint64_t>(at) + 1 + length + 1 > size) break;
        segments.push_back({data + at + 1, length, data[at + 1 + length]});
        at += 2 + length;
    }
    return segments;
}

// The walk of SplitSegments one segment at a time, for readers that keep no list: false
// where that walk ends.
bool NextSegment(const uint8_t* data, uint32_t size, bool first, uint32_t& at, Segment& out) {
    // The caller keeps at between calls: it starts at 0 with first true and moves on only when a
    // segment is returned. A false result leaves both at and out unchanged.
    if (at >= size) return false;
    if (!first && static_cast<wchar_t>(data[at]) == NameMarkers::End()) return false;
    const uint32_t length = data[at];
    if (static_cast<uint64_t>(at) + 1 + length + 1 > size) return false;
    out = Segment{data + at + 1, length, data[at + 1 + length]};
    at += 2 + length;
    return true;
}

// Appends the text to out, which keeps its storage from call to call.
void WidenInto(const uint8_t* text, uint32_t length, std::wstring& out) {
    const size_t from = out.size();
    out.resize(from + length);
    for (uint32_t i = 0; i < length; ++i) out[from + i] = platform::Cp1252ToWideChar(text[i]);
}

std::wstring NameFileWiden(const uint8_t* text, uint32_t length) {
    std::wstring out(length, L'\0');
    for (uint32_t i = 0; i < length; ++i) out[i] = platform::Cp1252ToWideChar(text[i]);
    return out;
}

bool IsMarker(wchar_t c, wchar_t marker) { return c == marker; }

bool IsPartMarker(wchar_t c) {
    return c == NameMarkers::RouteName() || c == NameMarkers::AlternateName() || c == NameMarkers::BaseName();
}

// The segment's text less a leading route or alternate marker and a base marker after it;
// whether the base marker was there.
bool SkipLeadingMarkers(Segment& s) {
    // The order matters. With R for route and B for base, "RBab" becomes "ab" and reports true,
    // whereas "BRab" loses just the B and keeps "Rab".
    if (s.length > 0) {
        const wchar_t first = static_cast<wchar_t>(s.text[0]);
        if (first == NameMarkers::RouteName() || first == NameMarkers::AlternateName()) {
            ++s.text;
            --s.length;
        }
    }
    if (s.length > 0 && static_cast<wchar_t>(s.text[0]) == NameMarkers::BaseName()) {
        ++s.text;
        --s.length;
        return true;
    }
    return false;
}

}  // namespace

NameFile::NameFile(const FileCachePtr& cache) : cache_(cache) {}

NameFile::~NameFile() {
    file_ = nullptr;
    cache_ = nullptr;
    mount_ = nullptr;
}

bool NameFile::Open(const std::wstring& basePath) {
    // Also puts fileLength_ back to 0, so a failed probe below leaves a length at which Load
    // refuses each reference.
    Close();
    const std::wstring path = basePath + L".nam";
    if (cache_ != nullptr) {
        file_ = cache_->OpenMapped(path, kNameCreateExisting, kNameAccessRead, kNameShareRead, kBlockSize);
    }
    mount_ = GetSharedArchiveMount();
    if (file_ == nullptr && cache_ != nullptr && mount_ != nullptr && mount_->IsMounted(L"")) {
        file_ = cache_->OpenBlockFile(path, kNameCreateExisting, kNameAccessRead, kNameShareRead, kBlockSize);
    }
    if (file_ != nullptr) {
        // The real length: a block file reads whole blocks, zero-padded past the end.
        SfsFile probe;
        if (probe.Open(path, kNameAccessRead, kNameShareRead, kNameCreateExisting, 0)) {
            const uint32_t size = probe.GetSize();
            fileLength_ = size == kDataFileSizeFailed ? 0 : size;
        }
    }
    if (file_ == nullptr) {
        ReportMapError(kMissingFile, kNameSeverityError, L"", L"", kMissingFileLine);
        Close();
        return false;
    }
    return true;
}

void NameFile::Close() {
    if (file_ != nullptr) {
        if (cache_ != nullptr) static_cast<void>(cache_->CloseFile(file_));
        file_ = nullptr;
    }
    fileLength_ = 0;
}

bool NameFile::Load(int32_t ref, Record& out) {
    if (ref == -1 || file_ == nullptr) return false;
    // Reference 20000 gives block 2 and offset 3616, since 2 * 8192 = 16384. Negative values other
    // than -1 are read as unsigned and address the upper half of the block range.
    const uint32_t block = static_cast<uint32_t>(ref) >> 13;
    const uint32_t offset = static_cast<uint32_t>(ref) & (kBlockSize - 1);
    const uint64_t blockStart = static_cast<uint64_t>(block) * kBlockSize;
    if (blockStart + offset >= fileLength_) return false;
    const uint32_t unit = file_->GetUnitLength();
    // A cache unit may hold several blocks, and the count is rounded up. With a unit of 65536
    // bytes it is 8, so block 10 is the third in its unit and starts 2 * 8192 = 16384 bytes into
    // the page; with 8192 it is 1 and the start is 0.
    const uint32_t blocksPerUnit = (unit + kBlockSize - 1) / kBlockSize;
    if (blocksPerUnit == 0) return false;
    FsrPagePtr page = file_->GetBlock(block);
    if (page == nullptr || page->Data() == nullptr) return false;
    const uint64_t inUnit = static_cast<uint64_t>(block % blocksPerUnit) * kBlockSize;
    // The last block may be short: in a file of 20000 bytes block 2 has 3616 readable bytes. The
    // check of blockStart + offset above keeps offset below this, so the size cannot wrap below
    // zero.
    const uint64_t blockEnd = std::min<uint64_t>(kBlockSize, fileLength_ - blockStart);
    // The unit must hold the whole readable part of the block.
    if (inUnit + blockEnd > unit) return false;
    out.data = page->Data() + inUnit + offset;
    out.size = static_cast<uint32_t>(blockEnd - offset);
    out.page = std::move(page);
    return true;
}

bool NameFile::GetName(int32_t ref, std::wstring& out, bool plain) { return GetNameEx(ref, out, false, false, plain); }

bool NameFile::GetRouteName(int32_t ref, std::wstring& out) { return GetNameEx(ref, out, true, false, false); }

bool NameFile::GetNameWithAlternates(int32_t ref, std::wstring& out) { return GetNameEx(ref, out, false, true, false); }

bool NameFile::GetNameEx(int32_t ref, std::wstring& out, bool routeOnly, bool withAlternates, bool plain) {
    Record record;
    if (!Load(ref, record)) return false;
    // A map frame asks for hundreds of names: the segments are walked, not listed, and the
    // text is built in the caller's string.
    uint32_t at = 0;
    Segment first;
    if (!NextSegment(record.data, record.size, true, at, first)) return false;
    const uint8_t* p = first.text;
    uint32_t n = first.length;
    const wchar_t route = NameMarkers::RouteName();
    const wchar_t alternate = NameMarkers::AlternateName();
    const wchar_t base = NameMarkers::BaseName();
    if (routeOnly) {
        // Takes all that follows the first route marker, later markers included; a segment without
        // one fails before out is touched.
        uint32_t i = 0;
        while (i < n && !IsMarker(static_cast<wchar_t>(p[i]), route)) ++i;
        if (i == n) return false;
        p += i + 1;
        n -= i + 1;
    } else if (!withAlternates && n > 0 && IsPartMarker(static_cast<wchar_t>(p[0]))) {
        ++p;
        --n;
    }
    std::wstring& text = out;
    // Every false return lies above this line, so out keeps its old text on failure.
    text.clear();
    WidenInto(p, n, text);
    if (withAlternates) {
        Segment next;
        while (NextSegment(record.data, record.size, false, at, next)) {
            text += alternate;
            WidenInto(next.text, next.length, text);
        }
    }
    if (plain && !routeOnly && !withAlternates) {
        for (const wchar_t marker : {base, alternate, route}) {
            const size_t cut = text.size() > 1 ? text.find(marker, 1) : std::wstring::npos;
            if (cut != std::wstring::npos) text.resize(cut);
        }
        // Only a base marker at index 0 can be left by now: "RBab" lost its R above, gets through
        // the cuts as "Bab" and ends as "ab".
        const size_t cut = text.find(base);
        if (cut != std::wstring::npos) text.erase(0, cut + 1);
    }
    return true;
}

bool NameFile::GetNameParts(int32_t ref, std::list<NamePart>& out, bool selective, bool baseOnly) {
    Record record;
    if (!Load(ref, record)) return false;
    std::vector<Segment> segments = SplitSegments(record.data, record.size);
    if (segments.empty()) return false;
    for (size_t s = 0; s < segments.size(); ++s) {
        Segment segment = segments[s];
        bool afterBase = SkipLeadingMarkers(segment);
        bool afterMarkedBase = afterBase;
        const std::wstring text = NameFileWiden(segment.text, segment.length);
        const int16_t kind = static_cast<int16_t>(segment.kind + (s == 0 ? kFirstSegmentKind : 0));
        size_t start = 0;
        while (true) {
            // The first scan starts at 1, so a marker still in front stays in the part's text. For
            // empty text the min below brings end back to 0, and the loop handles one empty part.
            size_t end = start == 0 ? 1 : start;
            while (end < text.size() && !IsPartMarker(text[end])) ++end;
            end = std::min(end, text.size());
            // With B for base and A for alternate, "abBcdABef" splits into "ab", "cd" and "ef",
            // where "cd" follows a plain B and "ef" a B right after another marker. Non-selective
            // calls keep "ab" and "ef", selective ones all three, and selective ones with baseOnly
            // "cd" and "ef".
            bool keep;
            if (!selective) {
                keep = !(afterBase && !afterMarkedBase);
            } else {
                keep = !baseOnly || afterBase || afterMarkedBase;
            }
            if (keep) out.push_back({text.substr(start, end - start), kind});
            afterBase = false;
            afterMarkedBase = false;
            if (end >= text.size()) break;
            const wchar_t delimiter = text[end];
            size_t next = end + 1;
            if (delimiter == NameMarkers::BaseName()) {
                afterBase = true;
            } else if (next < text.size() && text[next] == NameMarkers::BaseName()) {
                afterBase = true;
                afterMarkedBase = true;
                ++next;
            }
            start = next;
        }
    }
    return true;
}

bool NameFile::GetRawName(int32_t ref, std::vector<uint8_t>& out) {
    Record record;
    if (!Load(ref, record)) return false;
    const wchar_t end = NameMarkers::End();
    // Starts at 1, because byte 0 is the first length and may equal the end marker. A record with
    // no marker before the end of its block fails and leaves out alone.
    for (uint32_t i = 1; i < record.size; ++i) {
        if (static_cast<wchar_t>(record.data[i]) == end) {
            out.assign(record.data, record.data + i + 1);
            return true;
        }
    }
    return false;
}

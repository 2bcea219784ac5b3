/*
 * Loads a style file into four fresh record lists and turns their limits into a table indexed by
 * class id. Load chooses the file source and passes it to Read, which resets the object and
 * consumes the data front to back, so each list must stop exactly where the next field begins. A
 * failed Read leaves the lists as far as they were filled, with the version still 0.
 * BuildVisibilityTable works on the lists of an already loaded file.
 */
#include "engine/render/style/StyleFile.h"

#include <algorithm>
#include <cstring>

#include "engine/render/style/StyleFileIo.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/BufferedDataFile.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/SfsFile.h"

namespace {

bool StyleFileFails(int code, int severity) {
    SetThreadErrorInfo(errc::kMapRendering, code, severity, L"", L"", -1);
    return false;
}

// Every length-prefixed block of the file lies inside it.
bool SkipStyleBlock(IDataFile& file) {
    // The end is the block's start plus 4 plus its length: a block at 100 with length 20 ends at
    // 124.
    uint32_t at = 0, end = 0;
    return stylefile_io::ReadBlockSpan(file, at, end) && file.Seek(static_cast<int32_t>(end), 0) == end;
}

// One more than the largest id, so that an id can be used directly as an index.
uint32_t IndexBound(const StyleRecordList& list) { return list.Count() ? list.MaxId() + 1 : 1; }

}  // namespace

bool IsMajorRoadClass(uint32_t styleClass) {
    return styleClass == 1010 || styleClass == 1020 || styleClass == 1030 || styleClass == 1040;
}

void StyleFile::Reset() {
    lineStyles_ = std::make_unique<LineStyleRecordList>();
    iconStyles_ = std::make_unique<IconStyleRecordList>();
    textStyles_ = std::make_unique<TextStyleRecordList>();
    areaStyles_ = std::make_unique<AreaStyleRecordList>();
    version_ = 0;
    backgroundColour_ = 0xFFFFFF;
}

bool StyleFile::Load(const std::wstring& path) {
    std::unique_ptr<IDataFile> file = std::make_unique<BufferedDataFile>();
    if (!file->Open(path, kSelRead, kSelShareRead, kSelOpenExisting, 0)) {
        file = std::make_unique<SfsFile>();
        if (!file->Open(path, kSelRead, kSelShareRead, kSelOpenExisting, 0)) return StyleFileFails(7, 2);
    }
    // A plain file that opens but does not parse is not retried as an SfsFile.
    const bool ok = Read(*file);
    file->Close();
    return ok;
}

bool StyleFile::Read(IDataFile& file) {
    Reset();
    char header[4] = {};
    if (file.Read(header, 4) != 4) return StyleFileFails(8, 2);
    if (std::memcmp(header, "MPL", 3) != 0 || header[3] < '1' || header[3] > '9') return StyleFileFails(10, 2);
    const uint32_t v = static_cast<uint32_t>(header[3] - '0');
    if (!lineStyles_->Read(file, v) || !iconStyles_->Read(file, v) || !textStyles_->Read(file, v))
        return StyleFileFails(8, 2);
    if (v >= 7) {
        uint8_t hasBlocks = 0;
        if (!stylefile_io::ReadU8(file, hasBlocks)) return StyleFileFails(8, 1);
        if (hasBlocks != 0 && (!SkipStyleBlock(file) || !SkipStyleBlock(file))) return StyleFileFails(8, 1);
    }
    if (!stylefile_io::ReadU32(file, backgroundColour_) || !areaStyles_->Read(file, v)) return StyleFileFails(8, 1);
    // Set last, so a version other than 0 means that the whole file was read.
    version_ = v;
    return true;
}

void BuildVisibilityTable(VisibilityTable& table, const StyleFile& file) {
    // The order settles ids found in several lists: area limits replace line limits, and those
    // replace icon limits.
    const StyleRecordList* lists[] = {file.IconStyles(), file.LineStyles(), file.AreaStyles()};
    uint32_t n = 0;
    for (const StyleRecordList* list : lists)
        if (list) n = std::max(n, IndexBound(*list));
    // With 1040 as the largest id, n is 1041. A table already that large keeps its entries for ids
    // this file lacks.
    if (table.entries.size() < n) table.entries.assign(n, VisibilityEntry{});
    for (const StyleRecordList* list : lists) {
        if (!list) continue;
        const bool icons = list == file.IconStyles();
        for (size_t i = 0; i < list->Count(); ++i) {
            const StyleRecord& r = list->At(i);
            const VisibilityEntry entry{r.detailLimit, r.displayLimit, r.displayLimit * 2.0f};
            table.entries[r.id] = entry;
            // The map takes its entry from the icon record, so a line or area record with the same
            // id changes only the array.
            if (icons && IsMajorRoadClass(r.id) && r.detailLimit != 0.0f) table.majorRoads[r.id] = entry;
        }
    }
    for (const VisibilityEntry& e : table.entries) {
        table.maxDetailLimit = std::max(table.maxDetailLimit, e.detailLimit);
        table.maxDisplayLimit = std::max(table.maxDisplayLimit, e.displayLimit);
    }
}

/*
 * Builds lookup tables from a read style file and answers style and scale questions per class id.
 * Load passes the file to LoadFrom, which fills the four tables, the visibility limits and the two
 * colour ramps; the Find and Is queries then read these. A table's index holds raw pointers to its
 * own entries, so the order in which entries are made and pointed at matters. Highlight styles are
 * added later into the same index. The ramps are made on the kit target of one bitmap that the
 * sheets of the process share under a mutex.
 */
#include "engine/render/style/MapStyleSheet.h"

#include <mutex>
#include <new>

#include "engine/render/style/StyleFile.h"
#include "engine/render/style/StyleUnits.h"
#include "engine/render/style/StyleRecordList.h"
#include "engine/render/view/ScreenRounding.h"
#include "foundation/gfx/IBitmapContext.h"
#include "platform/kit/KitBitmap.h"
#include "platform/kit/KitTarget.h"
#include "platform/kit/KitTexture.h"
#include "platform/text/TextConvert.h"

namespace {

// The one style bitmap of the process: made by the first sheet, dropped with the last.
std::mutex& SharedBitmapLock() {
    static std::mutex lock;
    return lock;
}
IBitmapContextFPtr& SharedBitmap() {
    static IBitmapContextFPtr bitmap;
    return bitmap;
}


constexpr float kHighlightLimit = 10000.0f;

}  // namespace

void LineStyle::Assign(const LineStyleRecord& from) {
    record.Assign(from);
    // Derived here once; AddHighlightStyle later sets it directly, whatever the inner width.
    hasInner = record.innerWidth != 0;
}

void IconStyle::Assign(const IconStyleRecord& from) {
    width = 1;
    height = 1;
    // An image of kind 0 is treated like a missing one: the size stays 1 x 1 and no image is kept.
    if (from.image && from.image->GetKind() != 0) {
        image = from.image;
        secondImage = from.mask;
        width = image->GetWidth();
        height = image->GetHeight();
    }
}

void TextStyle::Assign(const TextStyleRecord& from) {
    // The size comes from the file: a value beyond the int range saturates.
    font.lfHeight = from.size > 0.0f ? 0 : TruncToInt32(from.size);
    // Bit 0 is bold and bit 1 italic, so styleBits 3 gives weight 700 with lfItalic 1.
    font.lfWeight = (from.styleBits & 1) ? 700 : 400;
    font.lfItalic = (from.styleBits >> 1) & 1;
    const std::u16string face = platform::WideToUtf16(from.faceName);
    size_t n = 0;
    // Stops one short of the array so that a terminator fits; the next loop zeroes the whole rest,
    // leaving nothing of an earlier face name.
    for (; n < face.size() && n < platform::gdi::kLfFaceSize - 1 && face[n] != 0; ++n) font.lfFaceName[n] = face[n];
    for (; n < platform::gdi::kLfFaceSize; ++n) font.lfFaceName[n] = 0;
    textColour = from.textColour;
    haloColour = from.haloColour;
}

template <class Entry>
template <class Record>
void StyleTable<Entry>::Build(const StyleRecordList& list) {
    const size_t n = list.Count();
    // Sized once before the index is filled: a later reallocation would leave the index pointing
    // at freed entries.
    entries.assign(n + 1, Entry{});
    added.clear();
    defaultEntry = Entry{};
    defaultEntry.Assign(static_cast<const Record&>(list.DefaultRecord()));
    // Without records the range stays inverted, so Find answers null for each id and Resolve the
    // default entry.
    minId = 0xFFFFFFFFu;
    maxId = 0;
    for (size_t i = 0; i < n; ++i) {
        minId = std::min<uint32_t>(minId, list.At(i).id);
        maxId = std::max<uint32_t>(maxId, list.At(i).id);
    }
    // One slot per id in the range: records 1000 and 1003 give four slots, and 1001 and 1002 stay
    // on the default entry.
    index.assign(n ? maxId - minId + 1 : 0, &defaultEntry);
    for (size_t i = 0; i < n; ++i) {
        const auto& record = static_cast<const Record&>(list.At(i));
        entries[i].Assign(record);
        // When two records have the same id, the later one wins the slot.
        index[record.id - minId] = &entries[i];
    }
}

template <class Entry>
Entry* StyleTable<Entry>::AddOwn(uint32_t id) {
    if (index.empty()) {
        minId = id;
        maxId = id;
        index.assign(1, &defaultEntry);
    }
    // Slots are counted from minId, so the index can grow only at its upper end.
    if (id < minId) return nullptr;
    if (id > maxId) {
        // With a range of 1000 to 1400, adding 3000 gives 2001 slots; 1401 to 2999 answer the
        // default entry.
        index.resize(id - minId + 1, &defaultEntry);
        maxId = id;
    }
    // A deque does not move its elements when it grows at the end, so slots set by earlier calls
    // stay valid.
    Entry& own = added.emplace_back();
    index[id - minId] = &own;
    return &own;
}

// The templates are defined in this file, so other units link to these instantiations. Build is a
// member template and not covered by them; the calls in LoadFrom instantiate it.
template class StyleTable<LineStyle>;
template class StyleTable<IconStyle>;
template class StyleTable<TextStyle>;
template class StyleTable<AreaStyle>;

MapStyleSheet::MapStyleSheet() {
    std::lock_guard<std::mutex> guard(SharedBitmapLock());
    IBitmapContextFPtr& shared = SharedBitmap();
    if (!shared) shared = CreateBitmapContext(nullptr, 32, 32);
    styleBitmap_ = shared;
}

MapStyleSheet::~MapStyleSheet() {
    // Tables and ramps go before the shared bitmap, because the ramps were made by its kit target.
    lineStyles_.reset();
    iconStyles_.reset();
    textStyles_.reset();
    areaStyles_.reset();
    ramp1400_.reset();
    ramp1100_.reset();
    std::lock_guard<std::mutex> guard(SharedBitmapLock());
    styleBitmap_ = nullptr;
    IBitmapContextFPtr& shared = SharedBitmap();
    // This sheet's reference is already gone, so a count of 1 means that only the static one is
    // left. The lock keeps a new sheet from taking the bitmap between test and release.
    if (shared && shared.UseCount() == 1) shared = nullptr;
}

IBitmapContextFPtr MapStyleSheet::SharedStyleBitmap() {
    std::lock_guard<std::mutex> guard(SharedBitmapLock());
    return SharedBitmap();
}

bool MapStyleSheet::Load(const std::wstring& path) {
    StyleFile file;
    if (!file.Load(path)) return false;
    LoadFrom(file);
    return true;
}

void MapStyleSheet::LoadFrom(const StyleFile& file) {
    // New tables also drop the highlight entries, and style pointers handed out before this call
    // dangle.
    lineStyles_ = std::make_unique<StyleTable<LineStyle>>();
    iconStyles_ = std::make_unique<StyleTable<IconStyle>>();
    textStyles_ = std::make_unique<StyleTable<TextStyle>>();
    areaStyles_ = std::make_unique<StyleTable<AreaStyle>>();
    backgroundColour_ = 0xFFFFFF;
    // The cached pen width was taken from the old line table.
    ResetPenCache();
    lineStyles_->Build<LineStyleRecord>(*file.LineStyles());
    iconStyles_->Build<IconStyleRecord>(*file.IconStyles());
    textStyles_->Build<TextStyleRecord>(*file.TextStyles());
    areaStyles_->Build<AreaStyleRecord>(*file.AreaStyles());
    BuildVisibilityTable(visibility_, file);
    backgroundColour_ = file.BackgroundColour();

    kit::KitTarget* target = styleBitmap_ ? styleBitmap_->GetKitImage() : nullptr;
    const LineStyle* water = lineStyles_->Find(1400);
    // Find can answer the default entry for a gap in the range, so the record's id is tested as
    // well as the pointer.
    if (water && water->record.id != kNoStyleId && target) {
        // Area class 2130 outside the area table gives the default area colour.
        const uint32_t colours[2] = {target->MakeColour(KitRgb(water->GetColour())),
                                     target->MakeColour(KitRgb(areaStyles_->Resolve(2130).GetColour()))};
        ramp1400_ = target->CreateTexture(colours, 2);
    }
    const LineStyle* route = lineStyles_->Find(1100);
    if (route && route->record.id != kNoStyleId && target) {
        const uint32_t c1 = target->MakeColour(KitRgb(route->GetColour()));
        routeWithoutInner_ = !route->HasInner();
        const uint32_t c2 = target->MakeColour(route->HasInner() ? KitRgb(route->GetInnerColour()) : 0xFFFFFFu);
        // Half the ramp is the inner colour, or white without an inner line, and half the main
        // colour.
        const uint32_t colours[4] = {c2, c2, c1, c1};
        ramp1100_ = target->CreateTexture(colours, 4);
    }
}

void MapStyleSheet::FillBackground(kit::KitTarget& target, const gfx::IntRect& viewRect) const {
    const uint32_t c = backgroundColour_;
    // Size comes before position here, and the lowest colour byte is passed first: 0x112233 goes
    // in as 0x33, 0x22, 0x11.
    target.FillRect(viewRect.right - viewRect.left, viewRect.bottom - viewRect.top, viewRect.left, viewRect.top,
                    target.MakeColour(static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8),
                                      static_cast<uint8_t>(c >> 16)),
                    0);
}

bool MapStyleSheet::AddHighlightStyle(uint16_t& typeCode, char typeLetter, uint32_t colour, int16_t width) {
    // 1234 and 1999 both become 2000, so they share one highlight entry and the last colour set
    // applies to both. The caller's code is changed even when the answer is false.
    typeCode = static_cast<uint16_t>((typeCode / 1000 + 1) * 1000);
    const uint32_t id = typeCode;
    if (typeLetter >= 'l' && typeLetter <= 'p') {
        if (!lineStyles_) return false;
        LineStyle* e = lineStyles_->Find(id);
        // A slot on the default entry would restyle every class without a record.
        if (!e || e == &lineStyles_->defaultEntry) {
            e = lineStyles_->AddOwn(id);
            if (!e) return false;
            LineStyleRecord r;
            r.id = typeCode;
            r.weight = 100;
            r.width = 1;
            r.detailLimit = kHighlightLimit;
            r.displayLimit = kHighlightLimit;
            e->Assign(r);
        }
        // Assign has just cleared this flag for a new entry, whose inner width was 0, so it must
        // be set afterwards. A class with its own record keeps its main line and gets only a new
        // inner line.
        e->hasInner = true;
        e->record.innerColour = colour;
        e->record.innerWidth = width;
        return true;
    }
    if (typeLetter == 'y') {
        if (!areaStyles_) return false;
        AreaStyle* e = areaStyles_->Find(id);
        if (!e || e == &areaStyles_->defaultEntry) {
            e = areaStyles_->AddOwn(id);
            if (!e) return false;
        }
        e->colour = colour;
        return true;
    }
    return false;
}

const IIconStyle* MapStyleSheet::FindIconStyle(uint32_t styleClass) const {
    return iconStyles_ ? iconStyles_->Find(styleClass) : nullptr;
}
const ILineStyle* MapStyleSheet::FindLineStyle(uint32_t styleClass) const {
    return lineStyles_ ? lineStyles_->Find(styleClass) : nullptr;
}
const IAreaStyle* MapStyleSheet::FindAreaStyle(uint32_t styleClass) const {
    return areaStyles_ ? areaStyles_->Find(styleClass) : nullptr;
}
const TextStyle* MapStyleSheet::FindTextStyle(uint32_t styleClass) const {
    return textStyles_ ? textStyles_->Find(styleClass) : nullptr;
}

bool MapStyleSheet::IsLabelShown(uint32_t styleClass, float scale) const {
    // Strict here and in IsBeyondLimit: at a scale equal to the limit a class is neither shown nor
    // beyond.
    return visibility_.Entry(styleClass).displayLimit > scale;
}

bool MapStyleSheet::IsBeyondLimit(uint32_t styleClass, float scale) const {
    return visibility_.Entry(styleClass).displayLimit < scale;
}

bool MapStyleSheet::IsLineLabelShown(uint32_t styleClass, float scale, uint16_t labelClass) const {
    // These two label classes use the major-road limits, falling back to the general entry of the
    // class when it has none there.
    if (labelClass == 49 || labelClass == 10) {
        if (!(scale > 2.0f) || !IsMajorRoadClass(styleClass)) return false;
        const auto found = visibility_.majorRoads.find(styleClass);
        const VisibilityEntry& e = found != visibility_.majorRoads.end() ? found->second : visibility_.Entry(styleClass);
        return e.displayLimit > scale;
    }
    // Other label classes pass only for style classes 1010 to 1030 at scales strictly between 2
    // and 500.
    return visibility_.Entry(styleClass).displayLimit > scale && styleClass >= 1010 && styleClass <= 1030 &&
           scale > 2.0f && scale < 500.0f;
}

// Failed allocation of the sheet gives an empty pointer instead of an exception.
MapStyleSheetPtr CreateMapStyleSheet() { return MapStyleSheetPtr(new (std::nothrow) MapStyleSheet()); }

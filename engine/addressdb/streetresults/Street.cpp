/*
 * Builds one street from a road element and a name, or from a ready street id, and answers
 * questions about it. The first constructor looks the name up on the element and may move on to a
 * representative element nearby; the second reads no names until a getter asks. Names, postal
 * code, type name and area are read when needed and then kept. GetElementIds settles once which
 * elements make up the street, and the house-number and crossing methods work on that list, mostly
 * through StreetQueryContext.
 */
#include "engine/addressdb/streetresults/Street.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <list>
#include <set>

#include "engine/addressdb/elements/FilteredElementIterator.h"
#include "engine/addressdb/elements/StreetExpander.h"
#include "engine/addressdb/streetresults/IStreetResultOwner.h"
#include "engine/addressdb/streetresults/StreetElementReads.h"
#include "engine/addressdb/streetfile/StreetElementFile.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementShape.h"
#include "engine/mapdb/housenumbers/HouseNumberRecord.h"
#include "engine/mapdb/names/NamePart.h"
#include "engine/mapdb/namematch/NameCollation.h"
#include "engine/mapdb/overlay/IMapElement.h"

namespace {

// Bit 26 of an element's attribute word: the street search need not look for another
// representative; bit 14 of its flags word: the element a street is indexed under.
constexpr uint32_t kSkipRepresentativeSearch = 0x4000000u;
constexpr uint32_t kRepresentativeFlag = 0x4000u;
constexpr int32_t kSearchMargin = 1000;
constexpr uint16_t kFirstCrossingCode = 1005;
constexpr uint16_t kLastCrossingCode = 1090;

GeoRectMicro StreetWidened(const GeoRectMicro& r) {
    return {r.x0 - kSearchMargin, r.y0 - kSearchMargin, r.x1 + kSearchMargin, r.y1 + kSearchMargin};
}

// Element 5 with name index 2 becomes 0x20000005, and with index -1 it becomes 0xF0000005. The
// mask keeps the high bits of the element id out of the name index.
uint32_t WithNameIndex(int32_t elementId, int index) {
    const uint32_t nameIndex = index < 0 ? IStreet::kNoNameIndex : static_cast<uint32_t>(index);
    return (static_cast<uint32_t>(elementId) & IStreet::kElementMask) | nameIndex << 28;
}

// The lowest non-zero and the highest number of a list; lowest stays at its start value for
// a list without one.
void NumberSpan(const std::vector<HouseNumberListEntry>& list, HouseNumberListEntry& lowest, HouseNumberListEntry& highest) {
    // Compares unsigned, so a start value of all ones ranks above every other number. Equal
    // numbers are ordered by suffix.
    const auto below = [](const HouseNumberListEntry& a, const HouseNumberListEntry& b) {
        const auto an = static_cast<uint32_t>(a.number);
        const auto bn = static_cast<uint32_t>(b.number);
        return an != bn ? an < bn : static_cast<uint16_t>(a.suffix) < static_cast<uint16_t>(b.suffix);
    };
    for (const HouseNumberListEntry& e : list) {
        if (e.number != 0 && below(e, lowest)) lowest = e;
        if (below(highest, e)) highest = e;
    }
}

}  // namespace

// Prefers the first name that matches both text and kind; failing that, the last one matching the
// text, with its own kind. For the names A kind 1, B kind 2 and B kind 3, asking for B with kind 2
// gives index 1, and with kind 9 gives index 2 and kind 3. Without a match, kind is the one asked
// for, while firstName is still filled if the names could be read.
Street::NameChoice Street::FindNameIndex(MapDatabase& database, int32_t elementId, const wchar_t* text,
                                         uint16_t kind) {
    NameChoice choice;
    choice.kind = kind;
    std::list<NamePart> names;
    if (!streetreads::ReadNameList(database, elementId, names)) return choice;
    choice.firstName = names.front().text;
    uint16_t counter = 0;
    for (const NamePart& entry : names) {
        if (CompareNames(entry.text.c_str(), text) == 0) {
            choice.name = entry.text;
            choice.index = counter;
            if (static_cast<uint16_t>(entry.kind) == kind) return choice;
            choice.kind = static_cast<uint16_t>(entry.kind);
        }
        ++counter;
    }
    if (choice.index < 0) choice.kind = kind;
    return choice;
}

Street::Street(IStreetResultOwner& owner, int32_t elementId, const wchar_t* name, int32_t nameKind, int32_t area,
               uint32_t mode)
    : nameKind_(static_cast<uint16_t>(nameKind)),
      owner_(owner),
      database_(owner.GetMapDatabase()),
      context_(std::make_unique<StreetQueryContext>(database_, false)),
      area_(area),
      mode_(mode) {
    const IMapElementPtr element = database_.GetElement(elementId);
    // An element the map does not have is a street without a name.
    if (!element) {
        id_ = WithNameIndex(elementId, -1);
        return;
    }
    const NameChoice own = FindNameIndex(database_, elementId, name, nameKind_);
    Take(own);
    if (element->GetTypeCode() < kFirstNamedStreetCode && own.index < 0) {
        id_ = WithNameIndex(elementId, -1);
        return;
    }
    // No match gives the name index 15; with the attribute bit set the element stands for itself.
    // Both skip the walk through the neighbours.
    if (own.index < 0 || (element->GetAttributes() & kSkipRepresentativeSearch) != 0) {
        id_ = WithNameIndex(elementId, own.index);
        return;
    }
    NameChoice found;
    const int32_t representative = FindRepresentative(elementId, name, found);
    if (representative >= 0) {
        // The index counts within the representative's own name list, where the same name may
        // stand at another place, so name, first name and kind are replaced together with the id.
        Take(found);
        id_ = WithNameIndex(representative, found.index);
    } else {
        id_ = WithNameIndex(elementId, own.index);
    }
}

Street::Street(IStreetResultOwner& owner, uint32_t streetId, int32_t nameKind, int32_t area, uint32_t mode)
    : id_(streetId),
      nameKind_(static_cast<uint16_t>(nameKind)),
      owner_(owner),
      database_(owner.GetMapDatabase()),
      context_(std::make_unique<StreetQueryContext>(database_, false)),
      area_(area),
      mode_(mode) {}

void Street::Take(const NameChoice& choice) {
    name_ = choice.name;
    firstName_ = choice.firstName;
    nameKind_ = choice.kind;
}

// Breadth-first walk over segments with the same name: each step searches the widened box of one
// segment and queues the matches. Returns the first candidate with the representative flag whose
// area and postal code equal the start's, and fills choice with its names; returns -1 and leaves
// choice alone when the queue runs dry.
int32_t Street::FindRepresentative(int32_t elementId, const wchar_t* name, NameChoice& choice) {
    ElementShape start;
    database_.GetElementStore().GetElementShape(elementId, start);
    const ElementType startType = start.GetElementType();
    const AreaId startArea = database_.GetElementAreaId(elementId, startType);
    const std::wstring startPostalCode = streetreads::ReadPostalCode(database_, elementId);
    std::deque<std::pair<int32_t, GeoRectMicro>> queue{{elementId, start.GetRect()}};
    std::set<int32_t> visited;
    while (!queue.empty()) {
        const auto [id, box] = queue.front();
        queue.pop_front();
        // A segment queued twice before it was taken finds the same neighbours again.
        if (!visited.insert(id).second) continue;
        for (FilteredElementIterator it = ClassAndShapeIterator(database_, StreetWidened(box), startType.reserved,
                                                                static_cast<uint32_t>(startType.GetShapeClass()));
             it.IsValid(); it.Advance()) {
            const ElementShape& candidate = *it.CurrentShape();
            const int32_t candidateId = candidate.GetId();
            // nameKind_ already holds the kind matched on the start element, since the constructor
            // calls Take first.
            NameChoice candidateChoice = FindNameIndex(database_, candidateId, name, nameKind_);
            if (candidateChoice.index < 0) continue;
            // Queued before the tests below, so the walk goes on through segments in another area
            // or postal code.
            if (visited.count(candidateId) == 0) queue.emplace_back(candidateId, candidate.GetRect());
            const ElementType type = candidate.GetElementType();
            if ((type.flags & kRepresentativeFlag) != 0 &&
                database_.GetElementAreaId(candidateId, type) == startArea &&
                streetreads::ReadPostalCode(database_, candidateId) == startPostalCode) {
                choice = std::move(candidateChoice);
                return candidateId;
            }
        }
    }
    return -1;
}

// Changes nothing when the street has no name or its list cannot be read, so the getters may try
// again on a later call.
void Street::LoadNames() {
    if (!HasName()) return;
    std::list<NamePart> names;
    if (!streetreads::ReadNameList(database_, ElementId(), names)) return;
    firstName_ = names.front().text;
    // A name index past the element's names leaves the name empty.
    const size_t index = id_ >> 28;
    if (index >= names.size()) return;
    const NamePart& chosen = *std::next(names.begin(), static_cast<std::ptrdiff_t>(index));
    name_ = chosen.text;
    nameKind_ = static_cast<uint16_t>(chosen.kind);
}

const wchar_t* Street::GetName() {
    if (name_.empty() || firstName_.empty()) LoadNames();
    return name_.c_str();
}

const wchar_t* Street::GetFirstName() {
    if (firstName_.empty()) LoadNames();
    return firstName_.c_str();
}

// Loads only while both names are empty: once either is set, Take or LoadNames has already run.
uint16_t Street::GetNameKind() {
    if (name_.empty() && firstName_.empty()) LoadNames();
    return nameKind_;
}

const wchar_t* Street::GetPostalCode() {
    // The text @ stands for not yet read, so an empty postal code is kept and not read again each
    // time.
    if (postalCode_ == L"@") postalCode_ = streetreads::ReadPostalCode(database_, ElementId());
    return postalCode_.c_str();
}

const wchar_t* Street::GetTypeName() {
    if (typeName_.empty()) typeName_ = database_.GetTypeName(GetTypeCode());
    return typeName_.c_str();
}

uint16_t Street::GetTypeCode() { return database_.ReadElementType(ElementId()).typeCode; }

void Street::GetAreaIds(std::vector<int32_t>& out, int level) {
    (void)GetName();
    // 0 means not yet read. out is replaced, not extended, and gets the bare id even when it is
    // not a valid area.
    if (areaId_ == 0) areaId_ = database_.GetElementAreaId(ElementId());
    if (level == -1 || !IsValidAreaId(areaId_)) {
        out = {areaId_};
        return;
    }
    out = database_.GetAreasOfType(areaId_, level);
}

// The file belongs to the owner and other streets may have loaded another area into it, so the
// loaded area is checked before each use. Null means the street is not in area mode or the file is
// not open.
StreetElementFile* Street::ListedFile() {
    StreetElementFile& file = owner_.GetStreetElementFile();
    if (mode_ != kAreaMode || !file.IsOpen()) return nullptr;
    if (file.GetLoadedArea() != area_) file.LoadArea(area_);
    return &file;
}

// Answers false once the element ids are loaded, even if they came from the file, so it has to be
// asked before GetElementIds and the methods built on it.
bool Street::IsListedStreet() {
    if (elementIdsLoaded_ || !HasName()) return false;
    StreetElementFile* file = ListedFile();
    return file != nullptr && file->SelectByNumber(id_);
}

// Three sources in turn: a nameless street is its own element alone, a listed street takes the
// file's list, and the rest are gathered by StreetExpander. The loaded flag is set before the
// search, so an empty list is kept too.
const std::vector<int32_t>& Street::GetElementIds() {
    if (elementIdsLoaded_) return elementIds_;
    elementIdsLoaded_ = true;
    if (!HasName()) {
        elementIds_ = {ElementId()};
        return elementIds_;
    }
    if (StreetElementFile* file = ListedFile(); file != nullptr && file->SelectByNumber(id_)) {
        std::vector<uint32_t> listed;
        (void)file->ReadElementsByNumber(id_, listed);
        elementIds_.assign(listed.begin(), listed.end());
        return elementIds_;
    }
    const std::wstring name = GetName();
    StreetExpander expander(database_, nullptr, area_);
    (void)expander.Expand(ElementId(), name.c_str(), name.size(), elementIds_, mode_);
    return elementIds_;
}

std::vector<CrossingObjectPtr> Street::GetCrossings() {
    const uint16_t code = GetTypeCode();
    // FindCrossings leaves out the street's own continuation by name, so a nameless street gets an
    // empty list.
    if (code < kFirstCrossingCode || code > kLastCrossingCode || *GetName() == 0) return {};
    const std::wstring name = GetName();
    return context_->FindCrossings(name, GetElementIds());
}

bool Street::HasHouseNumbers(uint32_t variant) {
    for (const int32_t id : GetElementIds()) {
        HouseNumberRecord record;
        if (streetreads::ReadHouseNumbers(database_, id, record, variant)) return true;
    }
    return false;
}

bool Street::HasHouseNumber(const HouseNumber& number, uint32_t variant) {
    return context_->HasHouseNumber(GetElementIds(), number, variant);
}

bool Street::ListHouseNumbers(std::vector<std::wstring>& out, uint32_t variant) {
    return context_->ListHouseNumbers(GetElementIds(), out, variant);
}

std::vector<StreetPositionResultPtr>& Street::LocateHouseNumber(std::vector<StreetPositionResultPtr>& out,
                                                                const HouseNumber& number, uint32_t variant) {
    const std::vector<int32_t>& ids = GetElementIds();
    // The fixed true turns the fallback on: a number not found can still give a result of kind 3,
    // so callers must look at the kind.
    return context_->LocateHouseNumber(out, ids, number, true, GetName(), variant);
}

bool Street::GetHouseNumberRange(StreetHouseNumberRange& out, uint32_t variant) {
    std::vector<HouseNumberListEntry> first, second;
    bool any = false;
    for (const int32_t id : GetElementIds()) {
        HouseNumberRecord record;
        if (!streetreads::ReadHouseNumbers(database_, id, record, variant)) continue;
        if (!any) {
            // The first record read sets the schemes that later ones are compared with. The vary
            // flags are raised here but not cleared, so out should arrive fresh.
            out.firstScheme = record.leftScheme;
            out.secondScheme = record.rightScheme;
            any = true;
        }
        if (record.leftScheme != out.firstScheme) out.firstSchemeVaries = 1;
        if (record.rightScheme != out.secondScheme) out.secondSchemeVaries = 1;
        first.insert(first.end(), record.left.begin(), record.left.end());
        second.insert(second.end(), record.right.begin(), record.right.end());
    }
    constexpr auto kUnset = static_cast<int32_t>(std::numeric_limits<uint32_t>::max());
    HouseNumberListEntry firstLow{kUnset, -1}, firstHigh{0, 0}, secondLow{kUnset, -1}, secondHigh{0, 0};
    NumberSpan(first, firstLow, firstHigh);
    NumberSpan(second, secondLow, secondHigh);
    out.firstLowest = static_cast<uint32_t>(firstLow.number);
    out.firstHighest = static_cast<uint32_t>(firstHigh.number);
    out.secondLowest = static_cast<uint32_t>(secondLow.number);
    out.secondHighest = static_cast<uint32_t>(secondHigh.number);
    // A side without non-zero numbers keeps lowest 4294967295 above highest 0. Numbers 12, 4 and 0
    // on the first side give 4 and 12, and an empty second side then becomes 0 and 0. When both
    // sides are empty, the large start values stay in out.
    if (out.firstLowest > out.firstHighest && out.secondLowest > out.secondHighest) return false;
    if (out.firstLowest == static_cast<uint32_t>(kUnset)) out.firstLowest = 0;
    if (out.secondLowest == static_cast<uint32_t>(kUnset)) out.secondLowest = 0;
    return true;
}

bool Street::GetAreaNames(int level, std::vector<std::wstring>& out) {
    const IMapElementPtr element = database_.GetElement(ElementId());
    if (!element) return false;
    return element->GetAreaNames(level, out);
}

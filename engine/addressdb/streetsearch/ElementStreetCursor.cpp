/*
 * Walks the elements in the query's rectangle and turns their names into streets. The constructor
 * reads the first element's names and calls Next once, so the cursor starts on its first result;
 * Next uses up pending_ before it moves on to another element. The expander is given visited_, and
 * elements found in that set produce no street.
 */
#include "engine/addressdb/streetsearch/ElementStreetCursor.h"

#include <new>
#include <vector>

#include "engine/addressdb/database/AddressDatabaseImpl.h"
#include "engine/addressdb/elements/StreetExpander.h"
#include "engine/addressdb/streetresults/Street.h"
#include "engine/addressdb/streetresults/StreetElementReads.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/elements/ElementResultSet.h"
#include "engine/mapdb/names/NamePart.h"

namespace {

ElementCursor QueryElements(MapDatabase& database, const GeoRectMicro& rect) {
    ElementStore& store = database.GetElementStore();
    // A closed store gives an empty cursor, so the search simply ends without results.
    if (!store.IsOpen()) return ElementCursor();
    return ElementCursor(ElementResultSetPtr(store.QueryRect(rect).release()), rect);
}

}  // namespace

ElementStreetCursor::ElementStreetCursor(AddressDatabaseImpl& database, const StreetQuery& query)
    : database_(database), elements_(QueryElements(database.GetMapDatabase(), query.rect)) {
    expander_ = std::make_unique<StreetExpander>(database.GetMapDatabase(), &visited_, -1);
    database.PrepareAreaIndex();
    visited_.clear();
    // The first element's names are read before any advance.
    if (elements_.IsValid()) ReadNames();
    static_cast<void>(Next());
}

ElementStreetCursor::~ElementStreetCursor() = default;

void ElementStreetCursor::ReadNames() {
    std::list<NamePart> names;
    if (!streetreads::ReadNameList(database_.GetMapDatabase(), elements_.CurrentId(), names)) return;
    for (NamePart& part : names) pending_.push_back(std::move(part.text));
}

bool ElementStreetCursor::Next() {
    while (elements_.IsValid()) {
        const int32_t element = elements_.CurrentId();
        while (!pending_.empty()) {
            std::wstring name = std::move(pending_.front());
            pending_.pop_front();
            if (name == currentName_ || visited_.count(element) != 0) {
                // Skipped names are counted too, which keeps count_ equal to the name's position
                // in the element's list.
                ++count_;
                continue;
            }
            currentName_ = name;
            if (name.empty()) {
                ++count_;
                continue;
            }
            // The name's position goes in from bit 28 up: element 0x123 with its third name,
            // count_ 2, gives 0x20000123.
            const uint32_t streetId = static_cast<uint32_t>(element) | (count_ << 28);
            const uint32_t mode = static_cast<uint32_t>(database_.GetLastQueryKind());
            auto* street = new (std::nothrow) Street(database_, streetId, -1, -1, mode);
            ++count_;
            if (street == nullptr) continue;
            street->SetName(name);
            std::vector<int32_t> ids;
            if (expander_->Expand(element, name.c_str(), name.size(), ids, 0)) street->SetElementIds(std::move(ids));
            current_ = StreetPtr(street);
            return true;
        }
        elements_.Advance();
        // Position and previous name belong to one element. Without the reset, the next element's
        // first name would be skipped if it equalled the last one here.
        count_ = 0;
        currentName_.clear();
        if (elements_.IsValid()) ReadNames();
    }
    current_ = nullptr;
    return false;
}

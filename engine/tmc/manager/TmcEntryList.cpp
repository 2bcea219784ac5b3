/*
 * Keeps one slot per traffic message, keyed by its id, holding the message, the entry shown for it
 * and whether it is noted on the route. Messages come in through Add and Change, and the entry is
 * built from them by MakeEntry. Note, DropNote and SetKind copy the entry, alter the copy and swap
 * it in, so references given out by Find or Snapshot keep their old contents. The stored route and
 * vehicle link serve only GetEntryPosition. The mutex must be recursive, because Add calls Change
 * and DropAllNotes calls DropNote with it held.
 */
#include "engine/tmc/manager/TmcEntryList.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <new>
#include <utility>

#include "engine/routing/server/TrafficRouteMonitor.h"

namespace {

constexpr double kMicroDegrees = 1000000.0;

// The product is a double and is rounded, not cut off: 13.4 as a float is about 13.3999996, which
// gives 13400000, where a plain cast would give 13399999.
int32_t ToMicroDegrees(float degrees) { return static_cast<int32_t>(std::lround(degrees * kMicroDegrees)); }

// The digits of a road number ("A8" -> 8); 0 without digits. Stops before it overflows.
int DigitsOf(const std::wstring& text) {
    // Below this limit one more digit always fits an int: 99999999 can grow to 999999999 at most,
    // and then the loop ends.
    constexpr int kLimit = 100000000;
    int number = 0;
    for (wchar_t c : text) {
        // Other characters are skipped, not taken as an end, so "A8/E45" gives 845.
        if (!std::iswdigit(static_cast<wint_t>(c)) || c > L'9') continue;
        if (number >= kLimit) break;
        number = number * 10 + static_cast<int>(c - L'0');
    }
    return number;
}

TmcMessageRef MakeRef(const TmcMessageEntry& entry) {
    // The nothrow form turns lack of memory into a null reference, which the callers test.
    return TmcMessageRef(new (std::nothrow) TmcMessageEntry(entry));
}

}  // namespace

TmcEntryList::TmcEntryList() : link_(std::make_shared<TmcEntryOwnerLink>(this)) {}

// Entries handed out may live on; from now on they answer "no position".
TmcEntryList::~TmcEntryList() { link_->Detach(); }

int TmcEntryList::GroupOf(const TmcMessage& message) {
    const TmcEvent* event = message.GetEvent();
    if (event == nullptr) return TmcMessageEntry::kGroupOther;
    const uint16_t code = event->GetCode();
    // Both ends of each range belong to it: 199 is still a jam, 200 is already "other".
    if (code >= kJamFirst && code <= kJamLast) return TmcMessageEntry::kGroupJam;
    if (code >= kWeatherFirst && code <= kWeatherLast) return TmcMessageEntry::kGroupWeather;
    return TmcMessageEntry::kGroupOther;
}

TmcMessageEntry TmcEntryList::MakeEntry(const TmcMessage& message, int group, int kind) {
    TmcMessageEntry entry;
    entry.group = group;
    entry.key = message.GetId();
    entry.country = message.GetCountry();
    entry.headline = message.GetFirstText();
    entry.flag = message.HasDoubleArrows() ? 1 : 0;
    entry.kind = kind;
    entry.number = DigitsOf(message.GetSecondText());
    // The further texts begin at text index 2, so texts[0] holds GetText(2).
    for (int i = 0; i < TmcMessageEntry::kFurtherTexts; ++i) entry.texts[static_cast<size_t>(i)] = message.GetText(i + 2);
    entry.value = message.GetRoadClass();
    int order = 0;
    for (const TmcEvent& event : message.GetEvents()) {
        if (!event.GetIconName().empty()) entry.textMap.emplace(event.GetIconName(), order);
        // Events without an icon are counted too, so the number is the place among all events:
        // with icons on the first and third event only, the orders are 0 and 2.
        ++order;
    }
    const GeoRect& rect = message.GetBoundingRect();
    entry.area = {ToMicroDegrees(rect.x0), ToMicroDegrees(rect.y0), ToMicroDegrees(rect.x1), ToMicroDegrees(rect.y1)};
    entry.found = !message.GetLocations().empty();
    entry.textMode = message.GetTextKind();
    return entry;
}

void TmcEntryList::Replace(Slot& slot, const TmcMessageEntry& entry) {
    TmcMessageRef ref = MakeRef(entry);
    // When no copy could be made the slot keeps its old entry, so slot.ref does not become null
    // here.
    if (ref) slot.ref = std::move(ref);
}

void TmcEntryList::Add(const TmcMessagePtr& message) {
    if (!message) return;
    {
        // Another component's enumeration reaches us too: a known message keeps its note.
        std::lock_guard guard(mutex_);
        const auto found = slots_.find(message->GetId());
        if (found != slots_.end()) {
            // The pointer is copied because Change moves the slot out and erases it; a reference
            // into the slot would be left dangling.
            const TmcMessagePtr previous = found->second.message;
            (void)Change(previous, message);
            return;
        }
    }
    // Kind 2 is the kind of a message off the route, the same that DropNote restores.
    TmcMessageEntry entry = MakeEntry(*message, GroupOf(*message), 2);
    // Through this link the entry can ask the list for its distance; the destructor detaches it,
    // as entries may outlive the list.
    entry.owner = link_;
    TmcMessageRef ref = MakeRef(entry);
    if (!ref) return;
    std::lock_guard guard(mutex_);
    slots_[message->GetId()] = Slot{message, std::move(ref), false};
}

// Takes the predecessor's slot out of the map, builds the new entry with its kind and note, and
// stores it under the new id. For example, message 17, noted with kind 1, is followed by 23: slot
// 17 goes, slot 23 is on the route with kind 1, and its entry is returned. Had 17 not been noted,
// 23 would get its filter class and the result would be null.
TmcMessageRef TmcEntryList::Change(const TmcMessagePtr& previous, const TmcMessagePtr& current) {
    if (!current) return nullptr;
    std::lock_guard guard(mutex_);
    Slot old;
    if (previous) {
        const auto found = slots_.find(previous->GetId());
        if (found != slots_.end()) {
            // The slot is moved out before it is erased, since its kind and note are read further
            // down.
            old = std::move(found->second);
            slots_.erase(found);
        }
    }
    const bool noted = old.ref && old.noted;
    // Without a listed predecessor old.ref is null, and EntryOf must not be called on it.
    const int kind = old.ref ? EntryOf(old).kind : 2;
    TmcMessageEntry entry =
        MakeEntry(*current, noted ? TmcMessageEntry::kGroupOnRoute : GroupOf(*current), kind);
    entry.owner = link_;
    TmcMessageRef ref = MakeRef(entry);
    if (!ref) return nullptr;
    slots_[current->GetId()] = Slot{current, ref, noted};
    return noted && kind == 1 ? ref : nullptr;
}

void TmcEntryList::Remove(int32_t id) {
    std::lock_guard guard(mutex_);
    slots_.erase(id);
}

void TmcEntryList::Clear() {
    std::lock_guard guard(mutex_);
    slots_.clear();
}

size_t TmcEntryList::Count() const {
    std::lock_guard guard(mutex_);
    return slots_.size();
}

TmcMessageRef TmcEntryList::Note(int32_t id, int kind) {
    std::lock_guard guard(mutex_);
    const auto found = slots_.find(id);
    if (found == slots_.end()) return nullptr;
    Slot& slot = found->second;
    // Works on a copy, since the present entry may already be in the hands of a reader without the
    // lock.
    TmcMessageEntry entry(EntryOf(slot));
    entry.group = TmcMessageEntry::kGroupOnRoute;
    entry.kind = kind;
    Replace(slot, entry);
    slot.noted = true;
    return slot.ref;
}

bool TmcEntryList::DropNote(int32_t id) {
    std::lock_guard guard(mutex_);
    const auto found = slots_.find(id);
    // The false for an unnoted message lets OnTrafficChanged skip its status post.
    if (found == slots_.end() || !found->second.noted) return false;
    Slot& slot = found->second;
    TmcMessageEntry entry(EntryOf(slot));
    // Note overwrote the filter class with the route group, so it is worked out again from the
    // message.
    entry.group = GroupOf(*slot.message);
    entry.kind = 2;
    Replace(slot, entry);
    slot.noted = false;
    return true;
}

void TmcEntryList::DropAllNotes() {
    std::lock_guard guard(mutex_);
    for (auto& [id, slot] : slots_) {
        // DropNote changes the slot in place and erases nothing, so the iteration over the map
        // stays valid.
        if (slot.noted) (void)DropNote(id);
    }
}

std::optional<int> TmcEntryList::KindOf(int32_t id) const {
    std::lock_guard guard(mutex_);
    const auto found = slots_.find(id);
    if (found == slots_.end()) return std::nullopt;
    return EntryOf(found->second).kind;
}

// Touches the kind alone: the group and the slot's note stay, so an avoided message is still
// listed as on the route.
void TmcEntryList::SetKind(int32_t id, int kind) {
    std::lock_guard guard(mutex_);
    const auto found = slots_.find(id);
    if (found == slots_.end()) return;
    TmcMessageEntry entry(EntryOf(found->second));
    entry.kind = kind;
    Replace(found->second, entry);
}

TmcMessageRef TmcEntryList::Find(int32_t id) const {
    std::lock_guard guard(mutex_);
    const auto found = slots_.find(id);
    return found == slots_.end() ? TmcMessageRef() : found->second.ref;
}

bool TmcEntryList::IsBlocking(int32_t id) const {
    std::lock_guard guard(mutex_);
    const auto found = slots_.find(id);
    return found != slots_.end() && found->second.message->IsBlocking();
}

std::vector<TmcMessageRef> TmcEntryList::Snapshot(int mask) const {
    std::vector<TmcMessageRef> out;
    {
        std::lock_guard guard(mutex_);
        for (const auto& [id, slot] : slots_) {
            // Group values serve as bits here, so a mask can ask for several groups at once.
            if ((EntryOf(slot).group & mask) != 0) out.push_back(slot.ref);
        }
    }
    // Sorting needs no lock, as out holds its own references and the entries behind them are not
    // changed. The key settles ties, which makes the order the same each time.
    std::sort(out.begin(), out.end(), [](const TmcMessageRef& a, const TmcMessageRef& b) {
        const auto& x = static_cast<const TmcMessageEntry&>(*a);
        const auto& y = static_cast<const TmcMessageEntry&>(*b);
        return std::tie(x.group, x.number, x.key) < std::tie(y.group, y.number, y.key);
    });
    return out;
}

std::vector<TmcMessagePtr> TmcEntryList::Messages() const {
    std::lock_guard guard(mutex_);
    std::vector<TmcMessagePtr> out;
    out.reserve(slots_.size());
    for (const auto& [id, slot] : slots_) out.push_back(slot.message);
    return out;
}

void TmcEntryList::SetRoute(std::vector<RouteElement> items) {
    std::lock_guard guard(mutex_);
    route_ = std::move(items);
}

void TmcEntryList::SetVehicleLink(int32_t link) {
    std::lock_guard guard(mutex_);
    vehicleLink_ = link;
}

// Adds up the lengths of the route elements before the first one that a location of the message
// matches. With lengths 100, 250 and 400, the vehicle on the second and the message on the third,
// start is 1 and the result is 250. A message on the vehicle's own element gives 0. The result is
// -1 for an unknown key, an empty route or a message that matches nothing from the vehicle onward.
int TmcEntryList::GetEntryPosition(int32_t key) {
    std::lock_guard guard(mutex_);
    const auto found = slots_.find(key);
    if (found == slots_.end() || route_.empty()) return -1;
    const std::vector<RouteBlockEntry>& locations = found->second.message->GetLocations();
    // Until the vehicle is matched onto the route, the distance counts from its start.
    size_t start = 0;
    // The test for -1 must come before the masked comparison, where -1 would turn into a plain
    // link number with all mask bits set. A vehicle link that is not on the route leaves start at
    // 0.
    for (size_t i = 0; vehicleLink_ != -1 && i < route_.size(); ++i) {
        if ((static_cast<uint32_t>(route_[i].linkId) & RouteBlockEntry::kLinkMask) ==
            (static_cast<uint32_t>(vehicleLink_) & RouteBlockEntry::kLinkMask)) {
            start = i;
            break;
        }
    }
    int64_t metres = 0;
    for (size_t i = start; i < route_.size(); ++i) {
        for (const RouteBlockEntry& location : locations) {
            if (TrafficRouteMonitor::Matches(location, route_[i])) return static_cast<int>(metres);
        }
        // The length is added after the test, so the matching element itself does not count.
        metres += route_[i].length;
    }
    return -1;
}

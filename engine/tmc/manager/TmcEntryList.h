#pragma once
// The traffic manager's entries, one per message of the service, with what the manager
// noted for the route (on it, avoided or not) and what it needs to tell the distance along
// the route. Entries are replaced, never changed, once handed out. Every operation takes
// the list's own lock and calls nobody.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/mapdb/route/RouteElement.h"
#include "engine/tmc/TmcManagerTypes.h"
#include "engine/tmc/TmcMessage.h"
#include "engine/tmc/manager/TmcMessageEntry.h"

class TmcEntryList final : public TmcEntryOwner {
public:
    // Event codes of the filter classes: level-of-service events are jams, the weather
    // events the rest of the group; anything else is "other".
    static constexpr uint16_t kJamFirst = 1;
    static constexpr uint16_t kJamLast = 199;
    static constexpr uint16_t kWeatherFirst = 1000;
    static constexpr uint16_t kWeatherLast = 1199;

    // The filter class of a message off the route.
    static int GroupOf(const TmcMessage& message);
    // The entry of a message, its group and kind given.
    static TmcMessageEntry MakeEntry(const TmcMessage& message, int group, int kind);

    TmcEntryList();
    ~TmcEntryList() override;
    TmcEntryList(const TmcEntryList&) = delete;
    TmcEntryList& operator=(const TmcEntryList&) = delete;

    // A message already listed is replaced as by Change.
    void Add(const TmcMessagePtr& message);
    // The successor keeps the kind and the route note under its own key. The new entry when
    // it is noted with kind 1 (the driver hears of it), else null.
    TmcMessageRef Change(const TmcMessagePtr& previous, const TmcMessagePtr& current);
    void Remove(int32_t id);
    void Clear();
    size_t Count() const;

    // On the route: group 1 with the kind. Null for an unknown id.
    TmcMessageRef Note(int32_t id, int kind);
    // Off the route again: kind 2, back in its filter class. False for an unknown or
    // unnoted id.
    bool DropNote(int32_t id);
    void DropAllNotes();
    // Kind of an entry; nullopt when unknown.
    std::optional<int> KindOf(int32_t id) const;
    // Replaces the kind of a known entry.
    void SetKind(int32_t id, int kind);

    TmcMessageRef Find(int32_t id) const;
    // The message of the id asks to be avoided.
    bool IsBlocking(int32_t id) const;
    // Sorted by group, number, key.
    std::vector<TmcMessageRef> Snapshot(int mask) const;
    std::vector<TmcMessagePtr> Messages() const;

    // The last final route's items and the vehicle's matched link (-1: none).
    void SetRoute(std::vector<RouteElement> items);
    void SetVehicleLink(int32_t link);
    int GetEntryPosition(int32_t key) override;

private:
    struct Slot {
        TmcMessagePtr message;
        TmcMessageRef ref;
        bool noted = false;
    };
    const TmcMessageEntry& EntryOf(const Slot& slot) const {
        return static_cast<const TmcMessageEntry&>(*slot.ref.Get());
    }
    // Lock held.
    void Replace(Slot& slot, const TmcMessageEntry& entry);

    std::shared_ptr<TmcEntryOwnerLink> link_;
    mutable std::recursive_mutex mutex_;
    std::map<int32_t, Slot> slots_;
    std::vector<RouteElement> route_;
    int32_t vehicleLink_ = -1;
};

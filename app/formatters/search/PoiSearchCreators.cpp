/*
 * Holds replaceable hooks that make the POI searches and passes each create call on to the
 * matching one. Every hook sits in its own function-local static with its own lock. A call copies
 * the hook, releases the lock and then runs the copy, so setting and calling may overlap between
 * threads. An empty hook yields a null search, or false for the capability.
 */
#include "app/formatters/search/PoiSearchCreators.h"

#include <mutex>
#include <utility>

#include "engine/routing/nearby/SearchBase.h"

namespace {

// One hook under its own lock; callers get a copy, so it may be refilled meanwhile.
template <class Hook>
class GuardedPoiHook {
public:
    void Fill(Hook hook) {
        std::lock_guard guard(lock_);
        // The previous hook is destroyed here with the lock still held, so its destructor must not
        // come back to the same hook.
        hook_ = std::move(hook);
    }
    Hook Copy() {
        std::lock_guard guard(lock_);
        return hook_;
    }

private:
    std::mutex lock_;
    Hook hook_;
};

// The slot keeps hooks of the same type apart: in-place and area both use PoiInPlaceSearchCreator
// and would share one static without it. A new hook needs its own slot.
enum PoiHookSlot { kInPlaceHook, kAreaHook, kAlongRouteHook, kAroundHook, kCapabilityHook };

template <class Hook, PoiHookSlot Slot>
GuardedPoiHook<Hook>& PoiHookAt() {
    // Made on first use, so a hook can be filled even while other statics are still being
    // initialised.
    static GuardedPoiHook<Hook> hook;
    return hook;
}

GuardedPoiHook<PoiInPlaceSearchCreator>& InPlaceHook() { return PoiHookAt<PoiInPlaceSearchCreator, kInPlaceHook>(); }
GuardedPoiHook<PoiInPlaceSearchCreator>& AreaHook() { return PoiHookAt<PoiInPlaceSearchCreator, kAreaHook>(); }
GuardedPoiHook<AlongRoutePoiSearchCreator>& AlongRouteHook() {
    return PoiHookAt<AlongRoutePoiSearchCreator, kAlongRouteHook>();
}
GuardedPoiHook<PoiAroundSearchCreator>& AroundHook() { return PoiHookAt<PoiAroundSearchCreator, kAroundHook>(); }
GuardedPoiHook<AreaPoiSearchCapability>& CapabilityHook() {
    return PoiHookAt<AreaPoiSearchCapability, kCapabilityHook>();
}

template <class Hook, class... Args>
SearchBasePtr MakePoiSearch(GuardedPoiHook<Hook>& hook, Args&&... args) {
    // The lock is free again before the call; a creator that sets or uses the same hook would
    // otherwise lock a std::mutex twice.
    const Hook creator = hook.Copy();
    return creator ? creator(std::forward<Args>(args)...) : nullptr;
}

}  // namespace

void SetPoiInPlaceSearchCreator(PoiInPlaceSearchCreator creator) { InPlaceHook().Fill(std::move(creator)); }
void SetAreaPoiSearchCreator(PoiInPlaceSearchCreator creator) { AreaHook().Fill(std::move(creator)); }
void SetAlongRoutePoiSearchCreator(AlongRoutePoiSearchCreator creator) { AlongRouteHook().Fill(std::move(creator)); }
void SetPoiAroundSearchCreator(PoiAroundSearchCreator creator) { AroundHook().Fill(std::move(creator)); }
void SetAreaPoiSearchCapability(AreaPoiSearchCapability capability) { CapabilityHook().Fill(std::move(capability)); }

void ClearPoiSearchCreators() {
    // Each hook is emptied under its own lock, not all in one step: another thread may meet an
    // empty in-place hook while the around hook still works.
    InPlaceHook().Fill(nullptr);
    AreaHook().Fill(nullptr);
    AlongRouteHook().Fill(nullptr);
    AroundHook().Fill(nullptr);
    CapabilityHook().Fill(nullptr);
}

SearchBasePtr CreatePoiInPlaceSearch(const GeoResultPtr& scope, const std::wstring& text, int level, uint8_t flag) {
    return MakePoiSearch(InPlaceHook(), scope, text, level, flag);
}

SearchBasePtr CreateAreaPoiSearch(const GeoResultPtr& area, const std::wstring& text, int level, uint8_t flag) {
    return MakePoiSearch(AreaHook(), area, text, level, flag);
}

SearchBasePtr CreateAlongRoutePoiSearch(const GeoResultPtr& category, const std::wstring& text, GeoPoint position,
                                        uint32_t from, uint32_t to, int level) {
    return MakePoiSearch(AlongRouteHook(), category, text, position, from, to, level);
}

SearchBasePtr CreatePoiAroundSearch(const GeoResultPtr& centre, const std::wstring& text, int level) {
    return MakePoiSearch(AroundHook(), centre, text, level);
}

bool CanSearchAreaForPois() {
    // As with the creators, the capability runs on a copy outside the lock.
    const AreaPoiSearchCapability capability = CapabilityHook().Copy();
    return capability && capability();
}

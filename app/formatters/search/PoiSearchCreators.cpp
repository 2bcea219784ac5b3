#include "app/formatters/search/PoiSearchCreators.h"

#include <mutex>
#include <utility>

#include "engine/routing/nearby/SearchBase.h"

namespace {

// One hook under its own lock; callers get a copy, so it may be refilled meanwhile.
template <class Hook>
class GuardedHook {
public:
    void Fill(Hook hook) {
        std::lock_guard guard(lock_);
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

GuardedHook<PoiInPlaceSearchCreator>& InPlaceHook() {
    static GuardedHook<PoiInPlaceSearchCreator> hook;
    return hook;
}
GuardedHook<PoiInPlaceSearchCreator>& AreaHook() {
    static GuardedHook<PoiInPlaceSearchCreator> hook;
    return hook;
}
GuardedHook<AlongRoutePoiSearchCreator>& AlongRouteHook() {
    static GuardedHook<AlongRoutePoiSearchCreator> hook;
    return hook;
}
GuardedHook<PoiAroundSearchCreator>& AroundHook() {
    static GuardedHook<PoiAroundSearchCreator> hook;
    return hook;
}
GuardedHook<AreaPoiSearchCapability>& CapabilityHook() {
    static GuardedHook<AreaPoiSearchCapability> hook;
    return hook;
}

template <class Hook, class... Args>
SearchBasePtr Make(GuardedHook<Hook>& hook, Args&&... args) {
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
    InPlaceHook().Fill(nullptr);
    AreaHook().Fill(nullptr);
    AlongRouteHook().Fill(nullptr);
    AroundHook().Fill(nullptr);
    CapabilityHook().Fill(nullptr);
}

SearchBasePtr CreatePoiInPlaceSearch(const GeoResultPtr& scope, const std::wstring& text, int level, uint8_t flag) {
    return Make(InPlaceHook(), scope, text, level, flag);
}

SearchBasePtr CreateAreaPoiSearch(const GeoResultPtr& area, const std::wstring& text, int level, uint8_t flag) {
    return Make(AreaHook(), area, text, level, flag);
}

SearchBasePtr CreateAlongRoutePoiSearch(const GeoResultPtr& category, const std::wstring& text, GeoPoint position,
                                        uint32_t from, uint32_t to, int level) {
    return Make(AlongRouteHook(), category, text, position, from, to, level);
}

SearchBasePtr CreatePoiAroundSearch(const GeoResultPtr& centre, const std::wstring& text, int level) {
    return Make(AroundHook(), centre, text, level);
}

bool CanSearchAreaForPois() {
    const AreaPoiSearchCapability capability = CapabilityHook().Copy();
    return capability && capability();
}

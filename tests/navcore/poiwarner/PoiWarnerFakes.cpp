/*
 * Answers the warner's service, map and traffic calls from plain in-memory state that the test
 * keeps and changes between calls. The services hold a shared WarnerWorld and read it on each
 * call, and every map handle points at one FakeMap, so queries made through different handles end
 * up in the same log. Traffic lookups filter the added messages by event and box and return a list
 * of their own. No lock guards this state; a test that queries from a second thread orders its
 * access with the map's two events.
 */
#include "tests/navcore/poiwarner/PoiWarnerFakes.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/tmc/TmcMessage.h"
#include "tests/engine/routing/nearby/NearbyFixture.h"

namespace poiwarnertest {
namespace {

constexpr int kPoiKind = 15;

// Cloning copies only the shared pointer, so a clone sees the same elements, and the map lives as
// long as its last handle.
class SharedMapHandle final : public IServerObject {
public:
    explicit SharedMapHandle(std::shared_ptr<FakeMap> map) : map_(std::move(map)) {}
    std::unique_ptr<IServerObject> Clone() const override { return MapHandle(map_); }
    IMapElementPtr GetElement(int32_t id) override {
        const auto it = map_->elements.find(id);
        return it != map_->elements.end() ? it->second : IMapElementPtr();
    }
    IElementIteratorPtr GetElementsInRect(const GeoRect& rect, int32_t first, int32_t last) override {
        // The entered event is set before the wait, so a test that has seen it knows the query is
        // held here. The wait has no timeout: the test must set the release event or the querying
        // thread never returns.
        if (map_->blockQueries) {
            map_->entered.Set();
            (void)platform::WaitForSingleObject(&map_->release, platform::kInfinite);
        }
        // Logged after the wait, so a held query does not show up in the log until it is released.
        map_->queries.push_back({rect, first, last});
        std::vector<IMapElementPtr> found;
        for (const auto& [id, element] : map_->elements) {
            const int32_t type = element->GetTypeCode();
            // Both ends of the type range count: first 101 and last 103 still finds type 103. Hits
            // come out in ascending id order, because the map is keyed by id.
            if (type >= first && type <= last && element->GetBounds().Intersects(rect)) found.push_back(element);
        }
        return IElementIteratorPtr(new nearbytest::ListIterator(std::move(found)));
    }
    GeoRect GetBounds() override { return {}; }
    bool GetShape(IMapElement&, std::vector<GeoPoint>&) override { return false; }
    bool GetPointList(IMapElement&, std::vector<GeoPoint>&) override { return false; }

private:
    std::shared_ptr<FakeMap> map_;
};

class WorldServices final : public IPoiWarnerServices {
public:
    explicit WorldServices(std::shared_ptr<WarnerWorld> world) : world_(std::move(world)) {}
    bool IsCoreOpen() override { return world_->coreOpen; }
    std::wstring GetIniPath() override { return world_->iniPath; }
    Onboard::IOnboardServer* GetOnboardServer() override { return world_->coreOpen ? world_->server : nullptr; }
    std::unique_ptr<IServerObject> GetServerObject() override {
        // A closed core and a missing map look the same to the caller: a null handle. Route state
        // and the traffic manager are not tied to the core flag.
        return world_->coreOpen && world_->hasMap ? MapHandle(world_->map) : nullptr;
    }
    bool IsRouteActive() override { return world_->routeActive; }
    ITMCManager* GetTMCManager() override { return world_->tmc; }
    void PlayEventSound(int type) override { world_->sounds.push_back(type); }
    // The position is the element's first point, and FakeElement throws when asked for a point it
    // lacks, so a POI used here needs at least one. The id is logged before that, even if the call
    // then throws.
    GeoResultPtr CreatePoiResult(IMapElement& poi, int32_t distance) override {
        world_->resultsMade.push_back(poi.GetId());
        GeoResultPtr result(new GeoResult(kPoiKind));
        result->GetAttributes()->SetPoint(ResultAttributes::kPosition, poi.GetPoint(0));
        result->GetAttributes()->SetInt(ResultAttributes::kDistance, distance);
        return result;
    }

private:
    std::shared_ptr<WarnerWorld> world_;
};

class MessageList final : public TmcMessageIterator {
public:
    explicit MessageList(std::vector<TmcMessagePtr> messages) : messages_(std::move(messages)) {}
    bool IsValid() const override { return index_ < messages_.size(); }
    // Past the end this gives an empty pointer instead of reading outside the list.
    TmcMessagePtr Current() const override { return IsValid() ? messages_[index_] : TmcMessagePtr(); }
    void Next() override { ++index_; }

private:
    std::vector<TmcMessagePtr> messages_;
    size_t index_ = 0;
};

}  // namespace

FakeElement::FakeElement(int32_t id, uint16_t type, std::vector<GeoPoint> points, std::wstring text,
                         std::vector<int32_t> areaTypes)
    : StubMapElement(id, type), points_(std::move(points)), text_(std::move(text)), areaTypes_(std::move(areaTypes)) {}

GeoRect FakeElement::GetBounds() const {
    if (points_.empty()) return {};
    // Starts from the first point rather than an empty box, so the origin is not drawn into the
    // bounds of an element that lies far from it.
    GeoRect box{points_[0].x, points_[0].y, points_[0].x, points_[0].y};
    for (const GeoPoint& p : points_) box.Extend(p);
    return box;
}

std::unique_ptr<IServerObject> MapHandle(const std::shared_ptr<FakeMap>& map) {
    return std::make_unique<SharedMapHandle>(map);
}

std::unique_ptr<TmcMessageIterator> FakeTmc::FindMessages(const GeoRect& area, const std::vector<uint16_t>& events) {
    // Logged even when nothing matches, so a test can check which events were asked for. An empty
    // event list finds no messages.
    askedEvents.push_back(events);
    std::vector<TmcMessagePtr> found;
    for (const FakeTmcMessage& entry : messages) {
        const bool wanted = std::find(events.begin(), events.end(), entry.event) != events.end();
        if (wanted && entry.message->GetBoundingRect().Intersects(area)) found.push_back(entry.message);
    }
    return std::make_unique<MessageList>(std::move(found));
}

void FakeTmc::Add(int32_t id, uint16_t event, GeoRect area, std::wstring first, std::wstring second) {
    TmcMessageContent content;
    content.boundingRect = area;
    content.texts[0] = std::move(first);
    content.texts[1] = std::move(second);
    // The event is stored beside the message because the lookup compares this copy. A repeated id
    // adds a second entry and replaces nothing.
    messages.push_back({TmcMessagePtr(new TmcMessage(id, std::move(content))), event});
}

std::unique_ptr<IPoiWarnerServices> MakeServices(std::shared_ptr<WarnerWorld> world) {
    return std::make_unique<WorldServices>(std::move(world));
}

bool FakeResults::GetCategoryTypes(const GeoResultPtr& result, std::set<int32_t>& types, int32_t& first,
                                   int32_t& last) {
    // The key is the result's address and holds no reference, so the test must keep the result
    // alive while it is looked up. If it is not found, the output arguments stay untouched.
    const auto it = categories_.find(result.Get());
    if (it == categories_.end()) return false;
    types = it->second.types;
    first = it->second.first;
    last = it->second.last;
    return true;
}

GeoResultPtr FakeResults::MakeCategory(int kind, std::set<int32_t> types, int32_t first, int32_t last) {
    GeoResultPtr result(new GeoResult(kind));
    if (kind == 13 || kind == 14) {
        // An end of -1 means not set, and a range needs both. Kind 13 with no types, first 5 and
        // last -1 is therefore not registered, and looking it up returns false, as it does for a
        // kind other than 13 or 14.
        if (!types.empty() || (first != -1 && last != -1)) categories_[result.Get()] = {std::move(types), first, last};
    }
    return result;
}

}  // namespace poiwarnertest

/*
 * Tests how a result is matched to a map element by name and type range before its own resolver is
 * asked. The fakes form one path: the link hands out a server object, which passes rectangle
 * queries to the FakeMap, where they are logged. FakeResult supplies the kind, name, position and
 * parent the search starts from, and Calls counts what reached the result's resolver.
 */
#include "engine/routing/nearby/ResultElementResolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/routing/location/IServerObject.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/IResultResolver.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/ServerObjectCoreLink.h"
#include "foundation/pointers/IntfPtr.h"
#include "tests/engine/routing/nearby/NearbyFixture.h"

namespace {

using nearbytest::FakeMap;

struct Calls {
    int resolve = 0;
    int complete = 0;
};

class FakeResolver final : public IResultResolver {
public:
    explicit FakeResolver(Calls& calls) : calls_(calls) {}
    // Resolve answers true and Complete false, so a test can tell that the resolver's own answer
    // is passed on.
    bool Resolve(GeoResultPtr&) override { return ++calls_.resolve, true; }
    bool Complete(GeoResultPtr&) override { return ++calls_.complete, false; }

private:
    // Held by reference because CreateResolver makes a new resolver on each call, while the counts
    // have to last the whole test.
    Calls& calls_;
};

class FakeAttributes final : public ResultAttributes {
public:
    bool hasPosition = true;
    GeoPoint position{10.0f, 50.0f};
    bool GetPoint(int32_t key, GeoPoint& out) override {
        out = {};
        if (key != kPosition || !hasPosition) return false;
        out = position;
        return true;
    }
};

class FakeResult final : public GeoResult {
public:
    FakeResult(int kind, std::wstring name, GeoResultPtr parent = {})
        : kind_(kind), name_(std::move(name)), parent_(std::move(parent)) {}

    int GetKind() const override { return kind_; }
    const wchar_t* GetName() override { return name_.empty() ? nullptr : name_.c_str(); }
    ResultAttributes* GetAttributes() override { return withAttributes ? &attributes : nullptr; }
    int32_t GetPoiTypeCode() override { return poiType; }
    IMapElementPtr GetMapObject() override { return element; }
    void SetMapObject(const IMapElementPtr& e) override { element = e; }
    // Gives a resolver only once calls is set; without one the evaluation has to fail before any
    // search.
    std::unique_ptr<IResultResolver> CreateResolver() override {
        return calls != nullptr ? std::make_unique<FakeResolver>(*calls) : nullptr;
    }
    GeoResultPtr GetParent() override { return parent_; }

    FakeAttributes attributes;
    bool withAttributes = true;
    int32_t poiType = -1;
    IMapElementPtr element;
    Calls* calls = nullptr;

private:
    int kind_;
    std::wstring name_;
    GeoResultPtr parent_;
};

// Hands the fake map's queries on as the map retrieval handle does: last + 1.
class FakeServer final : public IServerObject {
public:
    explicit FakeServer(FakeMap& map) : map_(map) {}
    // The clone uses the same map, so its queries land in the same log.
    std::unique_ptr<IServerObject> Clone() const override { return std::make_unique<FakeServer>(map_); }
    IMapElementPtr GetElement(int32_t) override { return {}; }
    IElementIteratorPtr GetElementsInRect(const GeoRect& rect, int32_t first, int32_t last) override {
        return map_.GetElementsInRect(rect, first, last + 1);
    }
    GeoRect GetBounds() override { return map_.GetBounds(); }
    bool GetShape(IMapElement&, std::vector<GeoPoint>&) override { return false; }
    bool GetPointList(IMapElement&, std::vector<GeoPoint>&) override { return false; }

private:
    FakeMap& map_;
};

class FakeLink final : public ServerObjectCoreLink {
public:
    explicit FakeLink(FakeMap* map) : map_(map) {}
    bool IsCoreOpen() const override { return true; }
    // A null map gives a null server object, the case of a link without map data.
    std::unique_ptr<IServerObject> GetServerObject() override {
        return map_ != nullptr ? std::make_unique<FakeServer>(*map_) : nullptr;
    }

private:
    FakeMap* map_;
};

class ResultElementResolverTest : public ::testing::Test {
protected:
    ResultElementResolverTest() {
        map_.Add(1, 1001, 0, {{10.0f, 50.0f}}).display = {L"Ulm"};
    }

    quor::IntfPtr<IRariDidCoreLink> Link(FakeMap* map) {
        return quor::IntfPtr<IRariDidCoreLink>(quor::MakeIntfPtr<ServerObjectCoreLink>(quor::RefCntPtr<FakeLink>(new FakeLink(map))));
    }

    static GeoResultPtr Make(int kind, const std::wstring& name, GeoResultPtr parent = {}) {
        return GeoResultPtr(new FakeResult(kind, name, std::move(parent)));
    }
    static FakeResult& Of(const GeoResultPtr& r) { return static_cast<FakeResult&>(*r); }

    FakeMap map_;
};

TEST_F(ResultElementResolverTest, NameAndTypeRangeByKind) {
    const GeoResultPtr city = Make(8, L"Ulm");
    // The literal is split because f is a hex digit and would otherwise be read as part of the
    // escape \xF6; the e after \xDF needs the same.
    const GeoResultPtr part = Make(9, L"S\xF6" L"flingen");
    // The map holds one point named Ulm: a search for another name falls back to it
    // after ten passes.
    const struct {
        GeoResultPtr result;
        int32_t poiType;
        int32_t low;
        // As logged by the map, this is one past the last code the server was asked for: the
        // single code 4711 shows as 4711 and 4712.
        int32_t high;
        // One pass means that Ulm or no name at all was sought, ten that another name was. The
        // result of kind 16 is itself called Ulm yet takes ten, so the name sought is that of its
        // ancestor of kind 9; the first result of kind 10 takes one, as its ancestor of kind 8 is
        // Ulm.
        size_t queries;
    } cases[] = {
        {Make(6, L"Donau"), -1, 1, 31, 10},
        {Make(10, L"Hauptstra\xDF" L"e", Make(11, L"", city)), -1, 1001, 1091, 1},
        {Make(16, L"Ulm", Make(17, L"", part)), -1, 1001, 1091, 10},
        {Make(10, L"Hauptstra\xDF" L"e"), -1, -1, -1, 1},  // no city: no name, all types
        {Make(15, L"Ulm"), 4711, 4711, 4712, 1},
        {Make(15, L"Ulm"), -1, -1, -1, 1},
        {Make(3, L"Donau"), -1, -1, -1, 1},
    };
    for (const auto& c : cases) {
        // The map is shared by the cases, so the log must be emptied for the count to belong to
        // this one.
        map_.queries.clear();
        Of(c.result).poiType = c.poiType;
        ResultElementResolver resolver(Link(&map_));
        EXPECT_TRUE(resolver.ResolveElement(c.result)) << c.result->GetKind();
        ASSERT_FALSE(map_.queries.empty());
        EXPECT_EQ(map_.queries[0].low, c.low);
        EXPECT_EQ(map_.queries[0].high, c.high);
        EXPECT_EQ(map_.queries.size(), c.queries);
        EXPECT_TRUE(c.result->GetMapObject());
    }
}

TEST_F(ResultElementResolverTest, EvaluateFindsTheElementFirst) {
    Calls calls;
    GeoResultPtr result = Make(6, L"Ulm");
    ResultElementResolver resolver(Link(&map_));
    EXPECT_FALSE(resolver.EvaluateFirst(result));  // no resolver
    EXPECT_TRUE(map_.queries.empty());

    Of(result).calls = &calls;
    EXPECT_TRUE(resolver.EvaluateFirst(result));
    EXPECT_EQ(calls.resolve, 1);
    ASSERT_TRUE(result->GetMapObject());
    EXPECT_EQ(result->GetMapObject()->GetId(), 1);
    EXPECT_FALSE(resolver.EvaluateSecond(result));  // the resolver's own answer
    EXPECT_EQ(calls.complete, 1);
    EXPECT_EQ(map_.queries.size(), 1u);  // the element was already there

    GeoResultPtr none;
    EXPECT_FALSE(resolver.EvaluateFirst(none));

    // No position, no map, nothing found: no element and no question asked.
    FakeMap empty;
    GeoResultPtr nowhere = Make(6, L"Ulm");
    Of(nowhere).calls = &calls;
    ResultElementResolver overEmpty(Link(&empty));
    EXPECT_FALSE(overEmpty.EvaluateFirst(nowhere));
    GeoResultPtr lost = Make(6, L"Ulm");
    Of(lost).calls = &calls;
    Of(lost).attributes.hasPosition = false;
    // Complete answers false too, so this alone would not show that the resolver was left out; the
    // shared count at the end does.
    EXPECT_FALSE(resolver.EvaluateSecond(lost));
    GeoResultPtr mapless = Make(6, L"Ulm");
    Of(mapless).calls = &calls;
    ResultElementResolver withoutMap(Link(nullptr));
    EXPECT_FALSE(withoutMap.EvaluateFirst(mapless));
    EXPECT_EQ(calls.resolve + calls.complete, 2);
}

}  // namespace

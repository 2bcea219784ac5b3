/*
 * Stands in for everything a target or target storage asks of the engine, with answers a test sets
 * through public fields. A test changes the fakes through LinkHolder and hands its link to the
 * code under test, which then reaches the router, GPS manager, parser and map server through
 * FakeLink. Results are built as parent chains, either directly with MakeResult or from text by
 * FakeParser, and GetChainKey writes the same text form back. The router logs its calls in order,
 * so a test can compare which factories ran and with which arguments. State lives in the fakes
 * until the test changes it, so loops over cases must clear the call log themselves.
 */
#pragma once
// Fakes around a target: search results with the chain text "[type]|name|info" per
// segment, their parser, a router that records which location factory ran, a GPS manager
// and a core link that hands all of them out.
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/routing/location/IServerObject.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/IResultChainParser.h"
#include "engine/routing/nearby/IResultResolver.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/targets/ITargetRouter.h"
#include "engine/routing/targets/Target.h"
#include "engine/routing/targets/TargetCoreLink.h"
#include "tests/support/FakeLocation.h"
#include "tests/support/StubMapElement.h"

namespace targettest {

class FakeResolver final : public IResultResolver {
public:
    // Both answers are copied in here, so changing basicOk or fullOk on a result affects only
    // resolvers created afterwards.
    FakeResolver(bool basic, bool full) : basic_(basic), full_(full) {}
    bool Resolve(GeoResultPtr&) override { return basic_; }
    bool Complete(GeoResultPtr&) override { return full_; }

private:
    bool basic_;
    bool full_;
};

class FakeAttributes final : public ResultAttributes {
public:
    std::map<int32_t, GeoPoint> points;
    std::map<int32_t, int32_t> ints;
    // A miss still writes a zeroed value to out, so a caller that ignores the return value doesn't
    // keep its old content.
    bool GetPoint(int32_t key, GeoPoint& out) override {
        const auto it = points.find(key);
        out = it != points.end() ? it->second : GeoPoint{};
        return it != points.end();
    }
    bool GetInt(int32_t key, int32_t& out) override {
        const auto it = ints.find(key);
        out = it != ints.end() ? it->second : 0;
        return it != ints.end();
    }
};

class FakeResult final : public GeoResult {
public:
    FakeResult(int type, std::wstring name, std::wstring info, GeoResultPtr parent = {})
        : type_(type), name_(std::move(name)), info_(std::move(info)), parent_(std::move(parent)) {}

    int GetKind() const override { return type_; }
    // An empty text is reported as null, so callers have to cope with both null and text.
    const wchar_t* GetName() override { return name_.empty() ? nullptr : name_.c_str(); }
    const wchar_t* GetInfoText() override { return info_.empty() ? nullptr : info_.c_str(); }
    // With withData off the result has no attribute object at all, which differs from having one
    // without entries.
    ResultAttributes* GetAttributes() override { return withData ? &data : nullptr; }
    int32_t GetPoiTypeCode() override { return -1; }
    IMapElementPtr GetMapObject() override { return object; }
    void SetMapObject(const IMapElementPtr& e) override { object = e; }
    std::unique_ptr<IResultResolver> CreateResolver() override {
        return std::make_unique<FakeResolver>(basicOk, fullOk);
    }
    GeoResultPtr GetParent() override { return parent_; }
    // Writes this segment first and then the parents recursively: a street of type 11 inside a
    // city of type 8 gives "[11]|Unter den Linden|[8]|Berlin|DE".
    std::wstring GetChainKey() override {
        std::wstring key = L"[" + std::to_wstring(type_) + L"]|" + name_ + L"|" + info_;
        return parent_ ? key + parent_->GetChainKey() : key;
    }
    // Compares type, name and info only. Parents, attributes and map objects don't count, so two
    // results with different chains can be equal.
    bool IsEqual(ISearchResult& other) override {
        auto* o = dynamic_cast<FakeResult*>(&other);
        return o != nullptr && o->type_ == type_ && o->name_ == name_ && o->info_ == info_;
    }
    int QueryFeature(int feature) override {
        const auto it = features.find(feature);
        return it != features.end() ? it->second : 0;
    }

    FakeAttributes data;
    bool withData = true;
    IMapElementPtr object;
    bool basicOk = true;
    bool fullOk = true;
    std::map<int, int> features;

private:
    int type_;
    std::wstring name_;
    std::wstring info_;
    GeoResultPtr parent_;
};

// A result with a handle to configure it through.
struct Made {
    GeoResultPtr result;
    // Not an owner: it points at the object held by result and is valid only while some pointer
    // still holds that result.
    FakeResult* fake;
};

inline Made MakeResult(int type, std::wstring name, std::wstring info = L"", GeoResultPtr parent = {}) {
    auto* fake = new FakeResult(type, std::move(name), std::move(info), std::move(parent));
    return Made{GeoResultPtr(fake), fake};
}

// Segments "[type]|name|info"; the first segment's result is the one returned. Names
// found in positions get attribute 4, names in objects a map object.
class FakeParser final : public IResultChainParser {
public:
    // Works in two passes: the text is first split and checked completely, then the results are
    // built. Malformed text therefore yields an empty pointer and never a partial chain. Refused
    // texts count in calls too.
    GeoResultPtr ParseChain(const std::wstring& text, const quor::IntfPtr<IRariDidCoreLink>&) override {
        ++calls;
        struct Segment {
            int type;
            std::wstring name;
            std::wstring info;
        };
        std::vector<Segment> segments;
        size_t at = 0;
        while (at < text.size()) {
            if (text[at] != L'[') return {};
            const size_t close = text.find(L']', at);
            // Refuses a type group that is not closed or is empty, as in "[" or "[]".
            if (close == std::wstring::npos || close == at + 1) return {};
            Segment s{0, L"", L""};
            for (size_t i = at + 1; i < close; ++i) {
                // Only digits pass, so "[x]" and "[-1]" are refused. The size test runs before the
                // multiplication, which keeps type at 1000009 or less and far from overflow.
                if (text[i] < L'0' || text[i] > L'9' || s.type > 100000) return {};
                s.type = s.type * 10 + (text[i] - L'0');
            }
            // A segment reaches to the next opening bracket, so names and info texts can't contain
            // one.
            size_t next = text.find(L'[', close);
            if (next == std::wstring::npos) next = text.size();
            const std::wstring fields = text.substr(close + 1, next - close - 1);
            if (fields.empty() || fields[0] != L'|') return {};
            // The search starts behind the leading bar. For "|Berlin|DE" it finds position 7,
            // giving the name "Berlin" and the info "DE"; without a second bar the rest is the
            // name and the info stays empty.
            const size_t bar = fields.find(L'|', 1);
            s.name = fields.substr(1, bar == std::wstring::npos ? std::wstring::npos : bar - 1);
            if (bar != std::wstring::npos) s.info = fields.substr(bar + 1);
            segments.push_back(s);
            at = next;
        }
        if (segments.empty()) return {};
        GeoResultPtr parent;
        // Runs backwards because a result takes its parent in the constructor: the last segment is
        // the outermost parent and has to exist first.
        for (auto it = segments.rbegin(); it != segments.rend(); ++it) {
            auto* r = new FakeResult(it->type, it->name, it->info, parent);
            const auto p = positions.find(it->name);
            // Looked up by name alone, so segments of the same name in one chain share the
            // position.
            if (p != positions.end()) r->data.points[ResultAttributes::kPosition] = p->second;
            const auto o = objects.find(it->name);
            if (o != objects.end()) r->object = o->second;
            parent = GeoResultPtr(r);
        }
        return parent;
    }

    int calls = 0;
    std::map<std::wstring, GeoPoint> positions;
    std::map<std::wstring, IMapElementPtr> objects;
};

using testsupport::FakeLocation;

struct RouterCall {
    std::string factory;
    int32_t id = 0;
    GeoPoint point{};
    // Compares factory, id and point, which lets tests compare whole call logs with one
    // expectation.
    bool operator==(const RouterCall&) const = default;
};

class FakeRouter final : public ITargetRouter {
public:
    ILocationPartPtr CreateLocationForId(int32_t id) override { return Record({"ForId", id, {}}); }
    ILocationPartPtr CreateLocationOnObject(const IMapElementPtr& object, const LocationObjectParams& params) override {
        // Keeps only the sum, of the latest call. The initial -1 shows that no call was made.
        onObjectParams = params.offset + params.flags;
        return Record({"OnObject", object->GetId(), {}});
    }
    ILocationPartPtr CreateLocationAtPoint(const GeoPoint& point, int32_t id) override {
        return Record({"AtPoint", id, point});
    }
    ILocationPartPtr CreateLocationForObject(const IMapElementPtr& object, const GeoPoint* point) override {
        const RouterCall call{"ForObject", object->GetId(), point != nullptr ? *point : GeoPoint{}};
        // The refused call is logged as well, so a test can see the attempt before the caller's
        // fallback.
        if (!forObjectAnswers) {
            calls.push_back(call);
            return {};
        }
        return Record(call);
    }

    std::vector<RouterCall> calls;
    bool forObjectAnswers = true;
    int onObjectParams = -1;
    int32_t locationLink = 77;

private:
    ILocationPartPtr Record(const RouterCall& call) {
        calls.push_back(call);
        // Makes a new location per call, so tests can tell a kept location from a new one by its
        // pointer.
        return ILocationPartPtr(new FakeLocation(1, locationLink));
    }
};

class FakePosition final : public IGPSPosition {
public:
    FakePosition(int fixKind, GeoPoint at) : fixKind_(fixKind) {
        data_.longitude = at.x;
        data_.latitude = at.y;
    }
    int GetFixKind() const override { return fixKind_; }
    const GPSPositionData* GetData() override { return &data_; }

private:
    int fixKind_;
    GPSPositionData data_;
};

class FakeGps final : public IGPSManager {
public:
    quor::IntfPtr<IGPSPosition> GetPositionObject() override { return quor::MakeIntfPtr<IGPSPosition>(position); }
    // Empty unless a test sets it, which stands for having no position object.
    quor::RefCntPtr<FakePosition> position;
};

// The open map's element lookup.
class FakeServer final : public IServerObject {
public:
    explicit FakeServer(std::map<int32_t, IMapElementPtr> elements) : elements_(std::move(elements)) {}
    // Copies the map, but the clone shares the elements themselves.
    std::unique_ptr<IServerObject> Clone() const override { return std::make_unique<FakeServer>(elements_); }
    IMapElementPtr GetElement(int32_t id) override {
        const auto it = elements_.find(id);
        return it != elements_.end() ? it->second : IMapElementPtr();
    }
    IElementIteratorPtr GetElementsInRect(const GeoRect&, int32_t, int32_t) override { return {}; }
    GeoRect GetBounds() override { return {}; }
    bool GetShape(IMapElement&, std::vector<GeoPoint>&) override { return false; }
    bool GetPointList(IMapElement&, std::vector<GeoPoint>&) override { return false; }

private:
    std::map<int32_t, IMapElementPtr> elements_;
};

class FakeLink final : public TargetCoreLink {
public:
    bool IsCoreOpen() const override { return true; }
    std::unique_ptr<IServerObject> GetServerObject() override {
        // Each call builds a server from the elements map as it is then; later changes to the map
        // don't reach servers already handed out.
        return withEngine ? std::make_unique<FakeServer>(elements) : nullptr;
    }
    ITargetRouter* GetRouter() override { return withRouter ? &router : nullptr; }
    IGPSManager* GetGPSManager() override { return &gps; }
    IResultChainParser* GetResultParser() override { return &parser; }

    FakeRouter router;
    FakeGps gps;
    FakeParser parser;
    std::map<int32_t, IMapElementPtr> elements;
    bool withRouter = true;
    bool withEngine = true;
};

inline IMapElementPtr Element(int32_t id, uint16_t code = 0x801) {
    return IMapElementPtr(new testsupport::StubMapElement(id, code));
}

// A core link over one fake; the fake lives as long as the fixture that made it.
struct LinkHolder {
    quor::RefCntPtr<FakeLink> fake{new FakeLink()};
    // Initialised from fake, so it has to stay declared after it.
    quor::IntfPtr<IRariDidCoreLink> link{quor::MakeIntfPtr<TargetCoreLink>(fake)};
    FakeLink& operator*() const { return *fake; }
    FakeLink* operator->() const { return fake.Get(); }
};

}  // namespace targettest

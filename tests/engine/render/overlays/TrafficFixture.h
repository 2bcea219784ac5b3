#pragma once
// The drawing engine over the mini map with a few straight roads for traffic messages, an
// icon store whose icons come from a stand-in reader, and messages made in place.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tmc/TmcMessage.h"
#include "engine/tmc/icons/TmcEventIconStore.h"
#include "foundation/icons/IconBitmapCache.h"
#include "tests/engine/render/engine/EngineFixture.h"

namespace overlaytest {

// Square icons of one colour, by file name; other names are missing files.
class IconReader : public IIconImageReader {
public:
    std::map<std::string, int32_t> widths{{"w20.bmp", 20}, {"w16.bmp", 16}, {"w24.bmp", 24}};
    uint32_t colour = 0x800080;  // 0x00RRGGBB

    bool ReadImage(const std::string& path, IconImage& out) override {
        const std::string name = path.substr(path.find_last_of('\\') + 1);
        const auto it = widths.find(name);
        if (it == widths.end()) return false;
        out.width = out.height = it->second;
        out.pixels.assign(static_cast<size_t>(it->second * it->second), colour);
        return true;
    }
};

// Roads in file units (0.00001 degree) around the view's centre (8.5 E, 49.5 N), about 14
// pixels per 200 units east and 22 per 200 north at the engine's first scale.
enum Road : size_t { kNorthRoad, kSouthRoad, kShortRoad, kTinyRoad, kFarRoad, kShortRoad2, kRoadCount };

inline std::vector<testsupport::ElementDef> TrafficRoads() {
    auto road = [](int32_t x0, int32_t x1, int32_t y, uint32_t flags) {
        testsupport::ElementDef e = testsupport::Polyline({{x0, y}, {(x0 + x1) / 2, y}, {x1, y}}, 3);
        e.flags = flags;
        return e;
    };
    // Flag bits 0-1: 1 gives the element's own direction 1 (along its points), 2 gives 3.
    return {road(849000, 851000, 4950200, 1), road(849000, 851000, 4949800, 2), road(849800, 850100, 4949600, 1),
            road(850000, 850002, 4949400, 1), road(841000, 842000, 4941000, 1), road(849800, 850100, 4950500, 1)};
}

class TrafficFixture : public enginetest::EngineFixture {
protected:
    explicit TrafficFixture(const std::vector<testsupport::MplLineRecord>& lineStyles = {}, bool setUp = true)
        : EngineFixture(TrafficRoads(), lineStyles) {
        if (setUp) SetUpEngine(false);
        TmcEventIconStore::CreateInstance();
        IconBitmapCache::Instance().SetImageReader(reader_);
        TmcEventIconStore::GetInstance()->SetFolder(L"\\Icons");
        drawer_->shapes.clear();
    }
    ~TrafficFixture() override {
        engine_.reset();
        if (TmcEventIconStore* store = TmcEventIconStore::GetInstance()) store->SetFolder(L"");
        TmcEventIconStore::DestroyInstance();
        IconBitmapCache::Instance().SetImageReader(nullptr);
    }

    int32_t Id(Road road) const { return extraIds_[road]; }
    // direction: the location's top two bits.
    RouteBlockEntry Location(Road road, uint32_t direction) const {
        return RouteBlockEntry::Make(static_cast<uint32_t>(Id(road)), direction);
    }
    static TmcMessagePtr Message(int32_t id, std::vector<RouteBlockEntry> locations,
                                 std::vector<std::wstring> icons = {}, bool primary = false,
                                 bool doubleArrows = false,
                                 GeoRect bounds = GeoRect{8.48f, 49.49f, 8.52f, 49.51f}) {
        TmcMessageContent content;
        for (const std::wstring& icon : icons) content.events.emplace_back(101, TmcEventInfo{}, icon);
        content.locations = std::move(locations);
        content.boundingRect = bounds;
        content.blocking = primary;
        content.doubleArrows = doubleArrows;
        return TmcMessagePtr(new TmcMessage(id, std::move(content)));
    }
    MapDatabasePtr LevelDatabase() { return drawer_->GetLevelDatabase(0.0f, nullptr); }

    std::shared_ptr<IconReader> reader_ = std::make_shared<IconReader>();
};

}  // namespace overlaytest

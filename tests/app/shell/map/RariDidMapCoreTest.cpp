// The program's link from the map control manager to the navigation core, without a core.
#include "app/shell/map/RariDidMapCore.h"

#include <gtest/gtest.h>

#include "app/shell/map/IMapManagerCore.h"
#include "engine/render/schematic/PictureSize.h"
#include "engine/routing/display/LaneInfo.h"
#include "foundation/gfx/IBitmapContext.h"
#include "navcore/core/RariDidCoreImpl.h"

namespace {

TEST(RariDidMapCoreTest, WithoutACoreEveryCallAnswersItsFailureValue) {
    ASSERT_FALSE(RariDidCoreImpl::HasInstance());
    const std::shared_ptr<IMapManagerCore> core = CreateRariDidMapCore();
    EXPECT_FALSE(core->CreateMapView(480, 272, nullptr));
    EXPECT_FALSE(core->ResizeMapView(480, 272));
    EXPECT_FALSE(core->LockMapBitmap());
    core->UnlockMapBitmap();
    EXPECT_EQ(core->GetMapListeners(), nullptr);
    EXPECT_FALSE(core->CreateSchematic(true, PictureSize{40, 40}));
    EXPECT_FALSE(core->LockSchematic(false));
    core->UnlockSchematic(false);
    EXPECT_NE(core->OpenMapSet(L"\\Card\\Maps\\Europe"), 0);
    GeoRect extent;
    EXPECT_FALSE(core->GetMapExtent(extent));
    LaneInfo lanes;
    EXPECT_FALSE(core->GetLaneInfo(lanes));
    EXPECT_FALSE(core->HasCurrentGpsPosition());
    EXPECT_TRUE(core->ParseCategories({L"1|2"}).empty());
    EXPECT_FALSE(core->IsCallActive());
    EXPECT_FALSE(RariDidCoreImpl::HasInstance());  // nothing made the core
}

}  // namespace

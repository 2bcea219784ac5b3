#include "app/shell/controller/RariDidCoreAccess.h"

#include <gtest/gtest.h>

#include "app/shell/controller/INavCoreAccess.h"
#include "foundation/geo/GeoRect.h"
#include "navcore/core/RariDidCoreImpl.h"

// Without a navigation core the adapter makes none and answers as a closed core.
TEST(RariDidCoreAccessTest, WithoutACoreNothingIsMadeOrAnswered) {
    ASSERT_FALSE(RariDidCoreImpl::HasInstance());
    std::unique_ptr<INavCoreAccess> core = CreateRariDidCoreAccess();
    EXPECT_FALSE(core->IsCoreCreated());
    EXPECT_FALSE(core->IsCoreOpen());
    EXPECT_FALSE(core->IsGuidanceActive());
    EXPECT_FALSE(core->HasCurrentPosition());
    EXPECT_EQ(core->GetMapBounds(), GeoRect{});
    EXPECT_LT(core->GetVolume(), 0);
    EXPECT_FALSE(core->CreateTarget());
    EXPECT_FALSE(core->IsOrganisedByFederalStates());
    EXPECT_FALSE(RariDidCoreImpl::HasInstance());
}

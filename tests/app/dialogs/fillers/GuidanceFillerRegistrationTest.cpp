/*
 * Checks the registration of the guidance fillers on the map screen: header, street footer, trip
 * indicator, speed, direction, traffic button and options. RegisterDialogs fills global slots,
 * each slot is asked for one filler, and UnregisterDialogs has to leave the filler slots empty.
 * Nothing is queued or run, so only creation and aim are tested, not what the fillers write.
 */
#include <gtest/gtest.h>

#include "app/dialogs/DialogRegistration.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CFromStreetFooterFillerCmd.h"
#include "app/dialogs/fillers/CHeaderFillerCmd.h"
#include "app/dialogs/fillers/CToStreetFooterFillerCmd.h"
#include "app/dialogs/fillers/CTripIndicatorFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapButtonTMCFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapDirectionFieldFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapSpeedFillerCmd.h"
#include "app/dialogs/fillers/ZorvatMapOptionsFiller.h"
#include "app/shell/UpperClasses.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace {

class GuidanceFillerRegistrationTest : public mapscreentest::MapScreenTest {
protected:
    // Clears the global slots even when a test ends early, before the base fixture goes down.
    void TearDown() override {
        UnregisterDialogs();
        MapScreenTest::TearDown();
    }
    // The expected class is named by the caller; the slot itself only promises a CBaseFillerCmd.
    template <class Filler>
    static bool MakesGuidanceFiller(const upper::FillerSlot& slot, int32_t objectId) {
        CBaseFillerCmd* made = slot.Create(objectId, nullptr);
        // Has to be decided before RemoveCommand, which deletes the filler. The cast guards
        // GetTargetID against a null or foreign result.
        const bool right = dynamic_cast<Filler*>(made) != nullptr && made->GetTargetID() == objectId;
        CGUICommand* command = made;
        if (command != nullptr) Handler().RemoveCommand(command);
        return right;
    }
};

TEST_F(GuidanceFillerRegistrationTest, GuidanceFillerSlotsCreateTheFillersUntilUnregistered) {
    RegisterDialogs();
    // The ids are those of objects on the fixture's screen. Two fillers share the speed field, the
    // direction and the speed one, so the id alone would not tell their slots apart; the class
    // check does.
    EXPECT_TRUE(MakesGuidanceFiller<CTripIndicatorFillerCmd>(upper::tripIndicatorFillerCmd, kTripIndicator));
    EXPECT_TRUE(MakesGuidanceFiller<CToStreetFooterFillerCmd>(upper::toStreetFooterFillerCmd, kToStreetLine));
    EXPECT_TRUE(MakesGuidanceFiller<CFromStreetFooterFillerCmd>(upper::fromStreetFooterFillerCmd, kFromStreetLine));
    EXPECT_TRUE(MakesGuidanceFiller<CHeaderFillerCmd>(upper::headerFillerCmd, kSignPostHeader));
    EXPECT_TRUE(MakesGuidanceFiller<CZorvatMapButtonTMCFillerCmd>(upper::zorvatMapButtonTMCFillerCmd, kTmcButton));
    EXPECT_TRUE(
        MakesGuidanceFiller<CZorvatMapDirectionFieldFillerCmd>(upper::zorvatMapDirectionFieldFillerCmd, kSpeedField));
    EXPECT_TRUE(MakesGuidanceFiller<CZorvatMapSpeedFillerCmd>(upper::zorvatMapSpeedFillerCmd, kSpeedField));
    EXPECT_TRUE(MakesGuidanceFiller<ZorvatMapOptionsFiller>(upper::zorvatMapOptionsFiller, kScrollingOptions));
    EXPECT_TRUE(upper::navCloseRollMenuCommandFor.IsFilled());
    EXPECT_TRUE(upper::navOpenAnimatePopupCommandFor.IsFilled());
    UnregisterDialogs();
    // Pointers are collected so that the state of the real slots is read after the unregistering.
    for (const upper::FillerSlot* slot :
         {&upper::tripIndicatorFillerCmd, &upper::toStreetFooterFillerCmd, &upper::fromStreetFooterFillerCmd,
          &upper::headerFillerCmd, &upper::zorvatMapButtonTMCFillerCmd, &upper::zorvatMapDirectionFieldFillerCmd,
          &upper::zorvatMapSpeedFillerCmd, &upper::zorvatMapOptionsFiller}) {
        EXPECT_FALSE(slot->IsFilled()) << slot->ClassName();
    }
    EXPECT_FALSE(upper::navCloseRollMenuCommandFor.IsFilled());
}

}  // namespace

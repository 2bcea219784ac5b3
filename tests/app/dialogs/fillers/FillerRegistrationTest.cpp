/*
 * Checks that RegisterDialogs fills the filler slots through which other code creates map screen
 * and guidance fillers, and that UnregisterDialogs empties them again. Each test registers, lets
 * the slots make one filler per class for a given object id, compares class and target id, then
 * unregisters and asks the slots whether they are still filled. The slots are global, so a
 * registration left behind would reach into later tests. The fixture therefore unregisters once
 * more on the way out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/dialogs/DialogRegistration.h"
#include "app/dialogs/UpperClasses.h"
#include "app/dialogs/fillers/CCalculateRouteModeFillerCmd.h"
#include "app/dialogs/fillers/CFromStreetFooterFillerCmd.h"
#include "app/dialogs/fillers/CHeaderFillerCmd.h"
#include "app/dialogs/fillers/CToStreetFooterFillerCmd.h"
#include "app/dialogs/fillers/CTripIndicatorFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapButtonTMCFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapDirectionFieldFillerCmd.h"
#include "app/dialogs/fillers/CZorvatMapSpeedFillerCmd.h"
#include "app/dialogs/fillers/GpsCheckFillers.h"
#include "app/dialogs/fillers/MapSelectionFillers.h"
#include "app/dialogs/fillers/SchematicFillers.h"
#include "app/dialogs/fillers/ZorvatMapOptionsFiller.h"
#include "app/shell/UpperClasses.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace {

class FillerRegistrationTest : public mapscreentest::MapScreenTest {
protected:
    // Runs after the test body's own UnregisterDialogs, so unregistering twice has to work. It
    // comes before the base TearDown, while the screen and the handler are still up.
    void TearDown() override {
        UnregisterDialogs();
        MapScreenTest::TearDown();
    }
    // Answers whether the slot makes a Filler aimed at objectId. An empty result or another class
    // gives false.
    template <class Filler>
    static bool Makes(const upper::FillerSlot& slot, int32_t objectId) {
        CBaseFillerCmd* made = slot.Create(objectId, nullptr);
        // The verdict is taken before the command goes to the handler, because made must not be
        // read after its deletion. The target id is only asked for when the cast succeeded, which
        // also covers a null result.
        const bool right = dynamic_cast<Filler*>(made) != nullptr && made->GetTargetID() == objectId;
        // Idle with the handler, which deletes it at once.
        CGUICommand* command = made;
        // A slot that made nothing leaves nothing to hand over.
        if (command != nullptr) Handler().RemoveCommand(command);
        return right;
    }
};

using GuidanceFillerRegistrationTest = FillerRegistrationTest;

TEST_F(FillerRegistrationTest, MapScreenFillerSlotsCreateTheFillersUntilUnregistered) {
    RegisterDialogs();
    EXPECT_TRUE(Makes<CCalculateRouteModeFillerCmd>(upper::calculateRouteModeFillerCmd, kCalcPanel));
    EXPECT_TRUE(Makes<COnMapSelectedTargetFillerCmd>(upper::onMapSelectedTargetFillerCmd, kBottomField));
    EXPECT_TRUE(Makes<CMapCtrlFillerCmd>(upper::mapCtrlFillerCmd, kMap));
    EXPECT_TRUE(Makes<CCenterGPSFillerCmd>(upper::centerGPSFillerCmd, kCenterGPSButton));
    EXPECT_TRUE(Makes<CCheckCalculationFillerCmd>(upper::checkCalculationFillerCmd, 154));
    EXPECT_TRUE(Makes<CSchematicFillerCmd>(upper::schematicFillerCmd, kSchematicArea));
    UnregisterDialogs();
    // The loop goes over addresses, since the slots themselves are the globals to look at. The
    // class name in the message tells which one stayed filled.
    for (const upper::FillerSlot* slot :
         {&upper::calculateRouteModeFillerCmd, &upper::onMapSelectedTargetFillerCmd, &upper::mapCtrlFillerCmd,
          &upper::centerGPSFillerCmd, &upper::checkCalculationFillerCmd, &upper::schematicFillerCmd}) {
        EXPECT_FALSE(slot->IsFilled()) << slot->ClassName();
    }
}

TEST_F(GuidanceFillerRegistrationTest, GuidanceFillerSlotsCreateTheFillersUntilUnregistered) {
    RegisterDialogs();
    EXPECT_TRUE(Makes<CTripIndicatorFillerCmd>(upper::tripIndicatorFillerCmd, kTripIndicator));
    EXPECT_TRUE(Makes<CToStreetFooterFillerCmd>(upper::toStreetFooterFillerCmd, kToStreetLine));
    EXPECT_TRUE(Makes<CFromStreetFooterFillerCmd>(upper::fromStreetFooterFillerCmd, kFromStreetLine));
    EXPECT_TRUE(Makes<CHeaderFillerCmd>(upper::headerFillerCmd, kSignPostHeader));
    EXPECT_TRUE(Makes<CZorvatMapButtonTMCFillerCmd>(upper::zorvatMapButtonTMCFillerCmd, kTmcButton));
    EXPECT_TRUE(Makes<CZorvatMapDirectionFieldFillerCmd>(upper::zorvatMapDirectionFieldFillerCmd, kSpeedField));
    EXPECT_TRUE(Makes<CZorvatMapSpeedFillerCmd>(upper::zorvatMapSpeedFillerCmd, kSpeedField));
    EXPECT_TRUE(Makes<ZorvatMapOptionsFiller>(upper::zorvatMapOptionsFiller, kScrollingOptions));
    // These two slots hold functions that make commands for a menu or popup, not fillers, so Makes
    // does not fit and only their being filled is checked.
    EXPECT_TRUE(upper::navCloseRollMenuCommandFor.IsFilled());
    EXPECT_TRUE(upper::navOpenAnimatePopupCommandFor.IsFilled());
    UnregisterDialogs();
    for (const upper::FillerSlot* slot :
         {&upper::tripIndicatorFillerCmd, &upper::toStreetFooterFillerCmd, &upper::fromStreetFooterFillerCmd,
          &upper::headerFillerCmd, &upper::zorvatMapButtonTMCFillerCmd, &upper::zorvatMapDirectionFieldFillerCmd,
          &upper::zorvatMapSpeedFillerCmd, &upper::zorvatMapOptionsFiller}) {
        EXPECT_FALSE(slot->IsFilled()) << slot->ClassName();
    }
    EXPECT_FALSE(upper::navCloseRollMenuCommandFor.IsFilled());
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>

#include "app/dialogs/DialogRegistration.h"
#include "app/dialogs/fillers/CCalculateRouteModeFillerCmd.h"
#include "app/dialogs/fillers/GpsCheckFillers.h"
#include "app/dialogs/fillers/MapSelectionFillers.h"
#include "app/dialogs/fillers/SchematicFillers.h"
#include "app/shell/UpperClasses.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace {

class FillerRegistrationTest : public mapscreentest::MapScreenTest {
protected:
    void TearDown() override {
        UnregisterDialogs();
        MapScreenTest::TearDown();
    }
    template <class Filler>
    static bool Makes(const upper::FillerSlot& slot, int32_t objectId) {
        CBaseFillerCmd* made = slot.Create(objectId, nullptr);
        const bool right = dynamic_cast<Filler*>(made) != nullptr && made->GetTargetID() == objectId;
        // Idle with the handler, which deletes it at once.
        CGUICommand* command = made;
        if (command != nullptr) Handler().RemoveCommand(command);
        return right;
    }
};

TEST_F(FillerRegistrationTest, MapScreenFillerSlotsCreateTheFillersUntilUnregistered) {
    RegisterDialogs();
    EXPECT_TRUE(Makes<CCalculateRouteModeFillerCmd>(upper::calculateRouteModeFillerCmd, kCalcPanel));
    EXPECT_TRUE(Makes<COnMapSelectedTargetFillerCmd>(upper::onMapSelectedTargetFillerCmd, kBottomField));
    EXPECT_TRUE(Makes<CMapCtrlFillerCmd>(upper::mapCtrlFillerCmd, kMap));
    EXPECT_TRUE(Makes<CCenterGPSFillerCmd>(upper::centerGPSFillerCmd, kCenterGPSButton));
    EXPECT_TRUE(Makes<CCheckCalculationFillerCmd>(upper::checkCalculationFillerCmd, 154));
    EXPECT_TRUE(Makes<CSchematicFillerCmd>(upper::schematicFillerCmd, kSchematicArea));
    UnregisterDialogs();
    for (const upper::FillerSlot* slot :
         {&upper::calculateRouteModeFillerCmd, &upper::onMapSelectedTargetFillerCmd, &upper::mapCtrlFillerCmd,
          &upper::centerGPSFillerCmd, &upper::checkCalculationFillerCmd, &upper::schematicFillerCmd}) {
        EXPECT_FALSE(slot->IsFilled()) << slot->ClassName();
    }
}

}  // namespace

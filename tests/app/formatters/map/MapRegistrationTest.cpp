/*
 * Registers the map's classes and creates objects through the global slots, checking their types
 * and what the start-up slot gives with a creator, without one and after the factory's release.
 * Formatters and states made this way are owned by the caller, while commands belong to the
 * command handler, so there are two helpers to check and dispose of them.
 */
#include "app/formatters/map/MapRegistration.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/formatters/map/CEditionObjectFactory.h"
#include "app/formatters/map/CMapDialogState.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/map/MapViewCommands.h"
#include "app/formatters/map/MapViewMode.h"
#include "app/shell/CApplyStartupSettingsCmd.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "tests/app/formatters/map/MapTestKit.h"

namespace {

class StartUpProbe final : public CGUICommand {
public:
    StartUpProbe() : CGUICommand(0) {}
    void Do() override {}
};

class MapRegistrationTest : public maptest::MapKitTest {
protected:
    void SetUp() override {
        MapKitTest::SetUp();
        CEditionObjectFactory::ResetForTesting();
        RegisterMapFormatters();
    }
    void TearDown() override {
        // Undone in reverse: the slots are emptied before the factory is reset.
        UnregisterMapFormatters();
        CEditionObjectFactory::SetStartUpCommandCreator(nullptr);
        CEditionObjectFactory::ResetForTesting();
        MapKitTest::TearDown();
    }
    template <class Wanted, class Made>
    static bool Is(Made* made) {
        // Takes the object over, so it is deleted even when its type is wrong; null counts as a
        // wrong type.
        std::unique_ptr<Made> owned(made);
        return dynamic_cast<Wanted*>(owned.get()) != nullptr;
    }
    // Commands belong to the handler from the start.
    template <class Wanted>
    static bool IsCommand(CGUICommand* made) {
        // The type is looked at before the removal, as the pointer should not be used after it.
        const bool is = dynamic_cast<Wanted*>(made) != nullptr;
        RemoveFromCommandHandler(made);
        return is;
    }
};

TEST_F(MapRegistrationTest, SlotsMakeTheMapClassesAndTheStartUpCommandIsNeverLost) {
    auto* adjust = upper::adjustMapViewCmd.Create(1);
    // Has to stop the test on failure, because the next check casts without testing the type.
    ASSERT_NE(dynamic_cast<CAdjustMapViewCmd*>(adjust), nullptr);
    EXPECT_EQ(static_cast<CAdjustMapViewCmd*>(adjust)->GetMode(), 1);
    Run(adjust);
    // The second slot reports the mode that the command has just applied.
    EXPECT_EQ(upper::adjustMapViewGetMapMode.Call(), 1);
    EXPECT_TRUE(Is<CMapDialogState>(upper::mapDialogState.Create(3, 20)));
    EXPECT_TRUE(Is<CMapCenterPointFormatter>(upper::mapCenterPointFormatter.Create()));
    EXPECT_TRUE(Is<CCheckGPSSignalFormatter>(upper::checkGPSSignalFormatter.Create()));
    for (upper::FormatterSlot* slot : {&upper::headerFormatter, &upper::schematicFormatter,
                                       &upper::abstractRouteFormatter, &upper::indicatorBarFormatter}) {
        // Only checked for being made; the slot's class name tells which one failed.
        std::unique_ptr<CFormatter> made(slot->Create());
        EXPECT_NE(made, nullptr) << slot->ClassName();
    }
    // The slot is registered, but no compass creator is installed, so it passes on the factory's
    // null.
    EXPECT_EQ(upper::editionCompassFormatter.Create(), nullptr);

    EXPECT_TRUE(IsCommand<CApplyStartupSettingsCmd>(upper::editionStartupCommand.Create()));
    CEditionObjectFactory::SetStartUpCommandCreator([] { return new StartUpProbe(); });
    EXPECT_TRUE(IsCommand<StartUpProbe>(upper::editionStartupCommand.Create()));

    upper::editionObjectFactoryRelease.Call();
    EXPECT_FALSE(CEditionObjectFactory::GetInstance());
    // The start-up creator was not taken back by the test, yet without a factory the slot falls
    // back to the standard command instead of giving null.
    EXPECT_TRUE(IsCommand<CApplyStartupSettingsCmd>(upper::editionStartupCommand.Create()));
}

}  // namespace

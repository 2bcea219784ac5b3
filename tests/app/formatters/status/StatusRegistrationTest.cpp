/*
 * Checks that registration fills the slots through which the status and input classes are created,
 * and that unregistering empties them again. Two tables pair a slot with a predicate that tests
 * the dynamic type of the object the slot made and then disposes of it. SetUp fills both groups of
 * slots; the single test walks the tables, creates an object from each row, then empties the slots
 * itself and walks the tables again.
 */
#include "app/formatters/status/StatusRegistration.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/formatters/base/BluetoothUpdates.h"
#include "app/formatters/base/ControllerUpdates.h"
#include "app/formatters/base/MapControlUpdates.h"
#include "app/formatters/input/CInsertTargetIntoRouteCmd.h"
#include "app/formatters/input/InputSlots.h"
#include "app/formatters/input/SearchSelectionCommands.h"
#include "app/formatters/status/StatusBarFormatters.h"
#include "app/formatters/text/CStreetNameFormatter.h"
#include "app/shell/CommandRemoval.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/Target.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

// The returned predicate takes ownership, so the formatter is deleted whether or not the type
// fits. A null pointer gives false, since dynamic_cast passes null through. A class derived from
// Wanted would pass as well.
template <class Wanted>
std::function<bool(CFormatter*)> FormatterIs() {
    return [](CFormatter* made) {
        std::unique_ptr<CFormatter> owned(made);
        return dynamic_cast<Wanted*>(owned.get()) != nullptr;
    };
}

// Commands belong to the handler from the start.
template <class Wanted>
std::function<bool(CGUICommand*)> CommandIs() {
    return [](CGUICommand* made) {
        // The type is read before the command is removed and only the bool is kept, so the pointer
        // is not used after the removal. There is no unique_ptr as in FormatterIs, because the
        // handler is the owner.
        const bool is = dynamic_cast<Wanted*>(made) != nullptr;
        RemoveFromCommandHandler(made);
        return is;
    };
}

class StatusRegistrationTest : public testsupport::FormatterKitTest {
protected:
    void SetUp() override {
        // The base fixture comes up before the slots are filled, and TearDown goes the other way
        // round.
        FormatterKitTest::SetUp();
        RegisterStatusFormatters();
        FillInputSlots();
    }
    void TearDown() override {
        // The test has emptied the slots already when it runs to its end, so both calls must
        // tolerate empty slots. They are still needed for a run that an ASSERT ends early.
        UnregisterStatusFormatters();
        ClearInputSlots();
        FormatterKitTest::TearDown();
    }
};

// The rows hold only the addresses of the slots, so the table can be built before main while the
// slots are still empty. Create is not called until SetUp has filled them. A new status formatter
// slot needs a row here to be checked both for its type and for being emptied.
const struct {
    upper::FormatterSlot* slot;
    std::function<bool(CFormatter*)> is;
} kFormatters[] = {
    {&upper::timeFormatter, FormatterIs<CTimeFormatter>()},
    {&upper::statusBatteryFormatter, FormatterIs<CStatusBatteryFormatter>()},
    {&upper::statusTMCFormatter, FormatterIs<CStatusTMCFormatter>()},
    {&upper::volumeFormatter, FormatterIs<CVolumeFormatter>()},
    {&upper::statusBluetoothFormatter, FormatterIs<CStatusBluetoothFormatter>()},
    {&upper::statusBluetoothDeviceFormatter, FormatterIs<CStatusBluetoothDeviceFormatter>()},
    {&upper::fromStreetFormatter, FormatterIs<CFromStreetFormatter>()},
    {&upper::toStreetFormatter, FormatterIs<CToStreetFormatter>()},
    {&upper::mapPhoneButtonFormatter, FormatterIs<CMapPhoneButtonFormatter>()},
};

// Kept apart from the formatters because Create takes a filler here and the predicate has to
// remove the command from its handler.
const struct {
    upper::UpdateCommandSlot* slot;
    std::function<bool(CGUICommand*)> is;
} kUpdateCommands[] = {
    {&upper::mapButtonTMCUpdateCmd, CommandIs<CMapButtonTMCUpdateCmd>()},
    {&upper::abstractRouteUpdateCmd, CommandIs<CAbstractRouteUpdateCmd>()},
    {&upper::volumeUpdateCmd, CommandIs<CVolumeUpdateCmd>()},
    {&upper::statusBatteryUpdateCmd, CommandIs<CStatusBatteryUpdateCmd>()},
    {&upper::timeUpdateCmd, CommandIs<CTimeUpdateCmd>()},
    {&upper::controllerEvent17UpdateCmd, CommandIs<CControllerEvent17UpdateCmd>()},
    {&upper::controllerEvent18UpdateCmd, CommandIs<CControllerEvent18UpdateCmd>()},
    {&upper::mapControlEvent1UpdateCmd, CommandIs<CMapControlEvent1UpdateCmd>()},
    {&upper::mapControlEvent2UpdateCmd, CommandIs<CMapControlEvent2UpdateCmd>()},
    {&upper::mapControlEvent5UpdateCmd, CommandIs<CMapControlEvent5UpdateCmd>()},
    {&upper::mapControlEvent6UpdateCmd, CommandIs<CMapControlEvent6UpdateCmd>()},
    {&upper::mapControlEvent7UpdateCmd, CommandIs<CMapControlEvent7UpdateCmd>()},
    {&upper::mapControlEvent8UpdateCmd, CommandIs<CMapControlEvent8UpdateCmd>()},
    {&upper::mapControlEvent9UpdateCmd, CommandIs<CMapControlEvent9UpdateCmd>()},
    {&upper::mapControlEvent12UpdateCmd, CommandIs<CMapControlEvent12UpdateCmd>()},
    {&upper::bluetoothEvent13UpdateCmd, CommandIs<CBluetoothEvent13UpdateCmd>()},
    {&upper::bluetoothIconUpdateCmd, CommandIs<CBluetoothIconUpdateCmd>()},
    {&upper::bluetoothEvent18UpdateCmd, CommandIs<CBluetoothEvent18UpdateCmd>()},
};

TEST_F(StatusRegistrationTest, SlotsMakeTheStatusAndInputClassesUntilUnregistered) {
    for (const auto& row : kFormatters) EXPECT_TRUE(row.is(row.slot->Create())) << row.slot->ClassName();
    // One filler serves all rows, and each command must give back this same pointer from
    // GetFiller.
    CBaseFillerCmd* filler = MakeFiller(640);
    for (const auto& row : kUpdateCommands) {
        CGUICommand* made = row.slot->Create(filler);
        // Fatal, because the next step calls a method through the pointer.
        ASSERT_NE(made, nullptr) << row.slot->ClassName();
        // Has to come before row.is, which removes the command. The static_cast relies on each of
        // these slots making a class derived from CFillerUpdateCmd.
        EXPECT_EQ(static_cast<CFillerUpdateCmd*>(made)->GetFiller(), filler) << row.slot->ClassName();
        EXPECT_TRUE(row.is(made)) << row.slot->ClassName();
    }
    EXPECT_TRUE(CommandIs<CInsertTargetIntoRouteCmd>()(upper::insertTargetIntoRouteCmd.Create(-1)));
    EXPECT_TRUE(CommandIs<CSelectSearchModeCmd>()(upper::selectSearchModeCmd.Create(1)));
    EXPECT_TRUE(CommandIs<CUseSelectedResultAsTargetCmd>()(upper::useSelectedResultAsTargetCmd.Create()));
    // The controller's route messages take the first two lines.
    GeoResultPtr country(new GeoResult(GeoResult::kCountry));
    country->SetName(L"Germany");
    GeoResultPtr place(new GeoResult(8));
    place->SetName(L"Berlin");
    place->SetParent(country);
    // The target's own name differs from the name of its place, so the two entries show the order:
    // first Office, then Berlin from the search result. Only these two are compared; more may
    // follow, hence the check for at least two, which also guards the indexing.
    ITargetPtr target = Target::Create(nullptr);
    target->SetSearchResult(place);
    target->SetName(L"Office");
    const std::vector<std::wstring> entries = upper::targetFormatterGetEntries.Call(target);
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0], L"Office");
    EXPECT_EQ(entries[1], L"Berlin");
    // A null target gives an empty list and no error.
    EXPECT_TRUE(upper::targetFormatterGetEntries.Call(ITargetPtr()).empty());

    // Both calls run before the checks because the slots below belong to two groups. IsFilled is
    // asked and not Create, since an emptied slot has no class left to make.
    UnregisterStatusFormatters();
    ClearInputSlots();
    for (const auto& row : kFormatters) EXPECT_FALSE(row.slot->IsFilled()) << row.slot->ClassName();
    for (const auto& row : kUpdateCommands) EXPECT_FALSE(row.slot->IsFilled()) << row.slot->ClassName();
    EXPECT_FALSE(upper::insertTargetIntoRouteCmd.IsFilled());
    EXPECT_FALSE(upper::selectSearchModeCmd.IsFilled());
    EXPECT_FALSE(upper::useSelectedResultAsTargetCmd.IsFilled());
    EXPECT_FALSE(upper::targetFormatterGetEntries.IsFilled());
}

}  // namespace

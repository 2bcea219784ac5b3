/*
 * Tests the compass formatter and the start-up command of the device edition through simulators
 * and test overrides. The compass tests set a position and a heading, let a new formatter fill a
 * record and check the direction and the shown flag. The start-up tests install a device profile,
 * queue the real command, pump the handler and then look at COM7, the Bluetooth listener and the
 * counted common work. The overrides and simulators live outside the fixtures, so each TearDown
 * has to take them away before the next test runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "app/dialogs/settings/CDeviceCompassFormatter.h"
#include "app/dialogs/settings/CDeviceStartupKitCmd.h"
#include "app/dialogs/settings/EditionRegistration.h"
#include "app/formatters/map/CEditionObjectFactory.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "app/shell/IStartupCore.h"
#include "app/shell/UpperClasses.h"
#include "foundation/settings/SettingsStore.h"
#include "libs/hwabstraction/BluetoothMessage.h"
#include "libs/hwabstraction/BluetoothPhone.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "platform/drivers/Com7Simulator.h"
#include "platform/drivers/DeviceInfoSimulator.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

// Holds the position and heading overrides for the compass tests. Both are set through static
// functions and would outlast the test object, so TearDown clears them before the base class shuts
// down.
class DeviceCompassTest : public testsupport::FormatterKitTest {
protected:
    void TearDown() override {
        CDeviceCompassFormatter::SetHeadingSourceForTesting(nullptr);
        OverrideGpsPositionForTesting(std::nullopt);
        FormatterKitTest::TearDown();
    }
    static void UseFix(int kind) {
        OverrideGpsPositionForTesting(shelldevicetest::AsPosition(shelldevicetest::MakeFix(10.0f, 48.0f, 0, kind)));
    }
    static void UseHeading(std::optional<double> heading) {
        // The lambda keeps its own copy of the heading, so it stays valid after this helper
        // returns and gives the same answer at each call.
        CDeviceCompassFormatter::SetHeadingSourceForTesting([heading] { return heading; });
    }
    static DeviceCompassData Read() {
        CDeviceCompassFormatter formatter;
        DeviceCompassData data;
        // The record starts with values the formatter has to replace: -1 is no direction that
        // these tests expect, and a shown flag of true can only come from GetData.
        data.direction = -1;
        data.shown = false;
        EXPECT_TRUE(formatter.GetData(data));
        return data;
    }
};

// Sectors are 45 degrees wide and centred on 0, 45, 90 and so on, while the direction number falls
// as the heading grows: 45 gives 7, 90 gives 6, 315 gives 1. The fraction is dropped before the
// sector is picked, so 22.9 counts as 22 and stays in 0, while 23 is already 7. Headings outside
// one turn wrap: 400 is 40 and gives 7, -23 is 337 and gives 1, and 810 is 90 and gives 6.
TEST_F(DeviceCompassTest, TheHeadingPicksOneOfEightSectorsCountedAgainstTheClock) {
    UseFix(2);
    const struct {
        double heading;
        int32_t direction;
    } cases[] = {
        {0, 0},   {10, 0},  {22, 0},   {22.9, 0}, {23, 7},  {45, 7},    {67, 7},  {68, 6},  {90, 6},
        {135, 5}, {180, 4}, {225, 3},  {270, 2},  {292, 2}, {293, 1}, {315, 1},   {320, 1}, {337, 1}, {338, 0},
        {350, 0}, {359, 0}, {359.9, 0}, {360, 0},  {-10, 0}, {-22.9, 0}, {-23, 1}, {370, 0}, {400, 7},
        {-370, 0}, {720 + 90, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        UseHeading(c.heading);
        EXPECT_EQ(Read().direction, c.direction);
    }
}

// Direction 8 lies outside the eight sectors 0 to 7 and means that there is none. Each row spoils
// one input and leaves the other usable: with fix kind 2 a heading of 45 would give 7, and a
// heading of 0 would give 0.
TEST_F(DeviceCompassTest, WithoutAFixOrAUsableHeadingTheDirectionIs8) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        int kind;
        std::optional<double> heading;
    } cases[] = {
        {"no position", -1, 45.0},  {"position without fix", 1, 45.0}, {"fix kind 3", 3, 0.0},
        {"no map control", 2, std::nullopt}, {"NaN heading", 2, nan},        {"infinite heading", 2, -inf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind < 0) {
            // Kind -1 is only a marker of this table. It installs an override that holds a null
            // position, unlike std::nullopt in TearDown, which takes the override itself away.
            OverrideGpsPositionForTesting(quor::IntfPtr<IGPSPosition>());
        } else {
            UseFix(c.kind);
        }
        UseHeading(c.heading);
        EXPECT_EQ(Read().direction, 8);
    }
}

TEST_F(DeviceCompassTest, TheCompassSettingSaysWhetherItIsShown) {
    UseFix(2);
    UseHeading(90.0);
    store->SetBasePath(L"\\Qelmo\\");
    const struct {
        const char* user;
        bool shown;
    } cases[] = {
        {"", true},  // a missing setting counts as shown
        {"<Display><Compass>0</Compass></Display>", false},
        {"<Display><Compass>1</Compass></Display>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        // The document has to be written before Load, since each round checks what the store has
        // just read from it.
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", {.user = c.user});
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
        const DeviceCompassData data = Read();
        EXPECT_EQ(data.shown, c.shown);
        EXPECT_EQ(data.direction, 6) << "the direction is reported all the same";
    }

    // A plain direction field record gets the direction; another record is refused.
    CDeviceCompassFormatter formatter;
    DirectionFieldData plain;
    EXPECT_TRUE(formatter.GetData(plain));
    EXPECT_EQ(plain.direction, 6);
    FormatterRecord other;
    EXPECT_FALSE(formatter.GetData(other));
}


class DeviceStartupKitTest : public testsupport::FormatterKitTest {
protected:
    // Does nothing with messages. The tests need only its address, to ask Disconnect whether this
    // listener was connected.
    class Listener final : public IBluetoothListener {
    public:
        void OnBluetoothMessage(const BluetoothMessage*) override {}
    };

    void SetUp() override {
        FormatterKitTest::SetUp();
        FreeDLL();
        // The common work finds no core and goes straight to its last steps.
        CApplyStartupSettingsCmd::SetCoreFactory([this]() -> std::unique_ptr<IStartupCore> {
            ++commonRuns;
            return nullptr;
        });
        upper::setDemoIdleTimeCmd.Fill([this] { return probe.Make("DemoIdleTime"); });
        bluetooth->listener = &listener;
    }
    void TearDown() override {
        // The result is dropped because a test may have disconnected the listener already or never
        // connected it. The listener is a member of the fixture, so it must not stay registered
        // after the test.
        static_cast<void>(Disconnect(&listener));
        upper::setDemoIdleTimeCmd.Clear();
        CApplyStartupSettingsCmd::SetCoreFactory(nullptr);
        platform::Com7Simulator::Uninstall();
        platform::DeviceInfoSimulator::Uninstall();
        FreeDLL();
        FormatterKitTest::TearDown();
    }
    static void UseDevice(bool bluetoothModule) {
        // The library is freed before the new profile goes in, so a profile change within one test
        // starts without what was loaded for the previous device.
        FreeDLL();
        platform::DeviceInfoSimulator::Install(
            platform::DeviceProfile::Make(2, bluetoothModule ? uint32_t{platform::kFeatureBluetooth} : 0u));
    }
    // Runs a kit command as start-up does; true when it removed itself.
    bool RunKit() {
        // The command is handed to the queue and may be gone after Pump. From then on the pointer
        // serves only as a key for IsHeld and is not dereferenced here.
        auto* kit = new CDeviceStartupKitCmd();
        Queue(kit);
        Pump();
        return !IsHeld(kit);
    }

    Listener listener;
    int commonRuns = 0;
};

// One start-up opens COM7 once, sends code 2 with neither input nor output buffer, and closes it
// again. The common work and the DemoIdleTime command each run once as well.
TEST_F(DeviceStartupKitTest, WithBluetoothTheManagerListensAndCom7GetsTheStartupCode) {
    UseDevice(true);
    const auto com7 = platform::Com7Simulator::Install();
    EXPECT_TRUE(RunKit());
    EXPECT_EQ(com7->OpenCount(), 1);
    EXPECT_EQ(com7->CloseCount(), 1);
    ASSERT_EQ(com7->Calls().size(), 1u);
    const platform::Com7Simulator::Call call = com7->Calls()[0];
    EXPECT_EQ(call.code, 2u);
    EXPECT_FALSE(call.hasInput);
    EXPECT_EQ(call.inSize, 0u);
    EXPECT_FALSE(call.hasOutput);
    EXPECT_EQ(call.outSize, 0u);
    EXPECT_EQ(commonRuns, 1);
    EXPECT_EQ(probe.Runs("DemoIdleTime"), 1);

    // A second start-up connects nothing twice.
    EXPECT_TRUE(RunKit());
    // The first Disconnect succeeds and the second finds nothing, so two start-ups left a single
    // registration.
    EXPECT_TRUE(Disconnect(&listener)) << "connected";
    EXPECT_FALSE(Disconnect(&listener)) << "once";
}

// The two devices are independent: COM7 gets its one call without a Bluetooth module, and the
// listener is connected without COM7.
TEST_F(DeviceStartupKitTest, WithoutBluetoothOrCom7TheCommonWorkStillRuns) {
    struct Case {
        const char* name;
        bool bluetoothModule;
        bool com7;
    } cases[] = {
        {"no Bluetooth", false, true},
        {"no COM7", true, false},
        {"neither", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseDevice(c.bluetoothModule);
        std::shared_ptr<platform::Com7Simulator> com7;
        if (c.com7) {
            com7 = platform::Com7Simulator::Install();
        } else {
            // A simulator from an earlier row would otherwise still answer in a row that wants no
            // COM7.
            platform::Com7Simulator::Uninstall();
        }
        commonRuns = 0;
        EXPECT_TRUE(RunKit());
        EXPECT_EQ(commonRuns, 1);
        if (com7) {
            EXPECT_EQ(com7->Calls().size(), 1u);
        }
        // Besides checking the connection, this removes the listener, so the next row starts
        // unconnected.
        EXPECT_EQ(Disconnect(&listener), c.bluetoothModule);
    }
}

// The factory is a shared instance, so it is reset before and after the test. Registration makes
// it return the device classes, and after unregistering both create calls return null.
TEST_F(DeviceStartupKitTest, TheEditionFactoryMakesTheDeviceObjects) {
    CEditionObjectFactory::ResetForTesting();
    RegisterEditionObjects();
    const CountedPtr<CEditionObjectFactory> factory = CEditionObjectFactory::GetInstance();
    std::unique_ptr<CFormatter> compass(factory->CreateCompassFormatter());
    EXPECT_NE(dynamic_cast<CDeviceCompassFormatter*>(compass.get()), nullptr);
    CGUICommand* kit = factory->CreateStartUpCommand();
    EXPECT_NE(dynamic_cast<CDeviceStartupKitCmd*>(kit), nullptr);
    // The formatter belongs to the unique_ptr above, but the command is given back through the
    // handler. It is never pumped, so its start-up work does not run here.
    Handler().RemoveCommand(kit);
    UnregisterEditionObjects();
    EXPECT_EQ(factory->CreateCompassFormatter(), nullptr);
    EXPECT_EQ(factory->CreateStartUpCommand(), nullptr);
    CEditionObjectFactory::ResetForTesting();
}

}  // namespace

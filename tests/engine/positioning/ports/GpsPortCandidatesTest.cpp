/*
 * These tests pin how candidate GPS ports and log file names are derived from the device's
 * settings. Registry entries written into a temporary device root stand in for the intermediate
 * driver and the active drivers, and the expected port lists show which of them win and in what
 * order. Extra receiver names come from an ini file, and the enumeration underneath is walked
 * entry by entry. The log name test sets a virtual clock and the program path or a fake host, then
 * compares complete names.
 */
#include "engine/positioning/ports/GpsPortCandidates.h"

#include <gtest/gtest.h>

#include "engine/positioning/ports/ComPortMap.h"
#include "engine/positioning/ports/GpsLogNames.h"
#include "platform/process/ProgramPath.h"
#include "platform/registry/Registry.h"
#include "platform/time/Clock.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

const std::wstring kGid = L"\\System\\CurrentControlSet\\GPS Intermediate Driver";

class GpsPortCandidatesTest : public ::testing::Test {
protected:
    // The fixture's root_ already exists when SetUp runs, so the registry is reloaded with this
    // test's own device root in place.
    void SetUp() override { platform::ReloadRegistry(); }
    // Returns void because ASSERT_TRUE needs it; a failed write therefore leaves only this helper,
    // not the test that called it. The active entry points through Key to the driver key, which
    // holds the friendly name.
    void AddDriver(int index, const std::wstring& name, const std::wstring& friendly) {
        const std::wstring active = L"\\Drivers\\Active\\" + std::to_wstring(index);
        const std::wstring driver = L"\\Drivers\\BuiltIn\\Drv" + std::to_wstring(index);
        ASSERT_TRUE(platform::RegistrySetString(active, L"Name", name));
        ASSERT_TRUE(platform::RegistrySetString(active, L"Key", driver));
        ASSERT_TRUE(platform::RegistrySetString(driver, L"FriendlyName", friendly));
    }
    std::vector<int> Candidates(bool bluetooth, const GpsPortNames& names = {}) {
        std::vector<int> ports;
        // EXPECT rather than ASSERT, since this helper returns a value; on failure the list is
        // still handed back for comparison.
        EXPECT_TRUE(BuildCandidatePorts(ports, bluetooth, names));
        return ports;
    }

    TempDeviceRoot root_;
};

TEST_F(GpsPortCandidatesTest, IntermediateDriverNamesThePort) {
    ASSERT_TRUE(platform::RegistrySetDword(kGid, L"IsEnabled", 0));
    ASSERT_TRUE(platform::RegistrySetString(kGid + L"\\Drivers", L"CurrentDriver", L"GpsOne"));
    ASSERT_TRUE(platform::RegistrySetString(kGid + L"\\Drivers\\GpsOne", L"CommPort", L"COM4:"));
    AddDriver(1, L"COM7:", L"GPS Mouse");
    // COM7 has a GPS name but stays out: once the intermediate driver names a port, it is the sole
    // candidate.
    EXPECT_EQ(Candidates(false), std::vector<int>{4});

    // Enabled (or unreadable IsEnabled): the multiplexer's interface, which must read COM%d:.
    ASSERT_TRUE(platform::RegistryDeleteValue(kGid, L"IsEnabled"));
    ASSERT_TRUE(platform::RegistrySetString(kGid + L"\\Multiplexer", L"DriverInterface", L"GPD0:"));
    std::vector<int> ports;
    EXPECT_FALSE(FindGpsDriverPort(ports));
    EXPECT_TRUE(ports.empty());
    // GPD0: gives no number, so the driver names decide: COM7 matches through "GPS Mouse" and port
    // 1 follows as the fallback.
    EXPECT_EQ(Candidates(false), (std::vector<int>{7, 1}));
    ASSERT_TRUE(platform::RegistrySetString(kGid + L"\\Multiplexer", L"DriverInterface", L"COM9:"));
    EXPECT_EQ(Candidates(false), std::vector<int>{9});
}

TEST_F(GpsPortCandidatesTest, DriverNamesDecide) {
    EXPECT_EQ(Candidates(false), std::vector<int>{1});  // no active drivers
    AddDriver(1, L"COM5:", L"GPS on USB");
    AddDriver(2, L"COM3:", L"Serial Port");
    AddDriver(3, L"COM6:", L"Bluetooth Serial");
    AddDriver(4, L"COM8:", L"Serial USB");
    AddDriver(5, L"DSK1:", L"GPS disk");
    AddDriver(6, L"COM2:", L"Modem");
    // COM3 and COM5 qualify in ascending order and 1 is appended. "Serial USB", the Bluetooth port
    // and the modem are left out, and DSK1: is no COM port despite its GPS name.
    EXPECT_EQ(Candidates(false), (std::vector<int>{3, 5, 1}));
    // With Bluetooth wanted, COM6 comes in, while the plain serial port COM3 and the fallback 1
    // drop out.
    EXPECT_EQ(Candidates(true), (std::vector<int>{5, 6}));
    GpsPortNames names;
    names.gps.push_back(L"Modem");
    EXPECT_EQ(Candidates(true, names), (std::vector<int>{2, 5, 6}));
}

TEST_F(GpsPortCandidatesTest, OptionalNamesFromTheCoreProfileMarkReceivers) {
    root_.WriteFile(L"\\Prog\\RariDid.ini", "[GPS]\r\nOptCFNames=|Modem||Trekker|\r\n");
    GpsPortNames names;
    names.AddOptionalNames(L"\\Prog\\RariDid.ini");
    ASSERT_EQ(names.gps.size(), 7u);  // the five built in, then the non-empty pieces
    EXPECT_EQ(names.gps[5], L"Modem");
    EXPECT_EQ(names.gps[6], L"Trekker");
    AddDriver(1, L"COM2:", L"Modem");
    AddDriver(2, L"COM4:", L"Trekker USB");
    // "Trekker USB" qualifies although the added name is only "Trekker": a part of the friendly
    // name is enough.
    EXPECT_EQ(Candidates(false, names), (std::vector<int>{2, 4, 1}));
    GpsPortNames none;
    none.AddOptionalNames(L"\\Prog\\missing.ini");
    EXPECT_EQ(none.gps.size(), 5u);
}

TEST_F(GpsPortCandidatesTest, EnumerationKeepsTheFirstDriverOfANumber) {
    AddDriver(1, L"COM3:", L"First");
    AddDriver(2, L"COM3:", L"Second");
    AddDriver(3, L"LPT1:", L"Printer");
    ComPortMap map;
    EnumerateComPorts(map);
    ASSERT_EQ(map.GetPort(), 3);
    EXPECT_EQ(map.GetKeyName(), L"Drv1");
    EXPECT_EQ(map.GetFriendlyName(), L"First");
    // The first Next succeeds by stepping past the single entry, where the port reads -1 and the
    // name is empty; only the step after that fails. The second COM3: and LPT1: added no entries.
    EXPECT_TRUE(map.Next());
    EXPECT_EQ(map.GetPort(), -1);
    EXPECT_EQ(map.GetFriendlyName(), L"");
    EXPECT_FALSE(map.Next());
}

class FakeLogHost : public GpsLogHost {
public:
    bool IsCoreOpen() const override { return open; }
    std::wstring GetProgramFolder() const override { return L"\\Storage Card\\Nav\\"; }
    bool open = true;
};

TEST_F(GpsPortCandidatesTest, LogNamesFromTheUtcClock) {
    platform::VirtualClock clock;
    platform::SystemTime t;
    t.year = 2008;
    t.month = 6;
    t.day = 5;
    t.hour = 9;
    t.minute = 7;
    t.second = 3;
    ASSERT_TRUE(clock.SetDate(t));
    // Numbers are not padded: 5 June, 09:07 becomes 5-6-2008_9-7.
    EXPECT_EQ(MakeDefaultLogName(L"MM"), L"MM_Log_5-6-2008_9-7.txt");
    platform::SetProgramDevicePath(L"\\Prog\\nav.exe");
    std::wstring path;
    CompleteLogPath(path, L"GPS");
    EXPECT_EQ(path, L"\\Prog\\GPS_Log_5-6-2008_9-7.txt");
    // The program path outlives this test's objects, so it is emptied again before going on.
    platform::SetProgramDevicePath(L"");

    t.month = 8;
    t.day = 26;
    t.hour = 15;
    t.minute = 14;
    t.second = 20;
    ASSERT_TRUE(clock.SetDate(t));
    FakeLogHost host;
    // This name has a space before the time and includes the seconds, unlike the default name
    // above.
    EXPECT_EQ(MakeGpsLogName(L"GPS_Log_", &host), L"\\Storage Card\\Nav\\GPS_Log_26-8-2008 15-14-20.txt");
    EXPECT_EQ(MakeGpsLogName(nullptr, &host), L"");
    host.open = false;
    EXPECT_EQ(MakeGpsLogName(L"GPS_Log_", &host), L"");
}

}  // namespace

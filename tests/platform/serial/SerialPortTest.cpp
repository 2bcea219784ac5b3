#include "platform/serial/SerialPort.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/registry/Registry.h"
#include "platform/serial/SerialPortTable.h"
#include "platform/time/Clock.h"
#include "tests/support/PtyReceiver.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

class SerialPortTest : public ::testing::Test {
protected:
    ~SerialPortTest() override { (void)platform::SetSerialPortTable({}); }
    // COM1: on the receiver's line, reads waiting up to five seconds.
    static std::unique_ptr<platform::SerialPort> OpenWithReadTimeout(const testsupport::PtyReceiver& receiver) {
        if (!receiver.Ok() || !platform::SetSerialPortTable({{1, {receiver.SlavePath(), L"Serial Port"}}})) return nullptr;
        auto port = platform::SerialPort::Open(L"COM1:");
        platform::SerialTimeouts timeouts;
        timeouts.readTotalTimeoutConstant = 5000;
        if (port && !port->SetTimeouts(timeouts)) return nullptr;
        return port;
    }
    TempDeviceRoot root_;
};

TEST_F(SerialPortTest, TableResolvesComNamesAndListsActiveDrivers) {
    ASSERT_TRUE(platform::SetSerialPortTableFromText("3=/dev/null,12=/tmp/x:GPS Mouse"));
    EXPECT_EQ(platform::ResolveSerialDeviceName(L"COM3:"), "/dev/null");
    EXPECT_EQ(platform::ResolveSerialDeviceName(L"com12:"), "/tmp/x");
    for (const wchar_t* name : {L"COM4:", L"COM3", L"XYZ3:", L"COM:", L"COM3a:"}) {
        EXPECT_FALSE(platform::ResolveSerialDeviceName(name)) << name;
    }
    std::map<std::wstring, std::wstring> friendly;
    for (const auto& sub : platform::RegistrySubKeys(platform::kActiveDriversKey)) {
        const std::wstring key = std::wstring(platform::kActiveDriversKey) + L"\\" + sub;
        const auto name = platform::RegistryGetString(key, L"Name");
        const auto driver = platform::RegistryGetString(key, L"Key");
        ASSERT_TRUE(name && driver);
        friendly[*name] = platform::RegistryGetString(*driver, L"FriendlyName").value_or(L"?");
    }
    EXPECT_EQ(friendly, (std::map<std::wstring, std::wstring>{{L"COM3:", L"Serial Port"}, {L"COM12:", L"GPS Mouse"}}));
    // A new table takes the old entries away.
    ASSERT_TRUE(platform::SetSerialPortTableFromText("5=/dev/null"));
    EXPECT_EQ(platform::RegistrySubKeys(platform::kActiveDriversKey).size(), 1u);
    EXPECT_FALSE(platform::SetSerialPortTableFromText("x=/dev/null"));
    EXPECT_FALSE(platform::SetSerialPortTableFromText("4="));
}

TEST_F(SerialPortTest, RawLineCarriesBytesBothWaysAtTheSetRate) {
    testsupport::PtyReceiver receiver;
    ASSERT_TRUE(receiver.Ok());
    ASSERT_TRUE(platform::SetSerialPortTable({{2, {receiver.SlavePath(), L"Serial Port"}}}));
    auto port = platform::SerialPort::Open(L"COM2:");
    ASSERT_TRUE(port);
    platform::SerialControlBlock block;
    block.baudRate = 9600;
    ASSERT_TRUE(port->SetState(block));
    EXPECT_EQ(receiver.SlaveBaud(), 9600u);
    platform::SerialControlBlock odd = block;
    odd.byteSize = 7;
    EXPECT_FALSE(port->SetState(odd));

    ASSERT_TRUE(receiver.Send(std::string("$GP\r\n\x00\xff", 7)));
    char buffer[16];
    uint32_t got = 0;
    ASSERT_TRUE(port->Read(buffer, sizeof buffer, got));
    EXPECT_EQ(std::string(buffer, got), std::string("$GP\r\n\x00\xff", 7));  // no translation
    uint32_t written = 0;
    ASSERT_TRUE(port->Write("\xff\x56", 2, written));
    EXPECT_EQ(written, 2u);
    EXPECT_EQ(receiver.Written(), "\xff\x56");
}

TEST_F(SerialPortTest, WaitingReadEndsWhenCancelledOrTheReceiverVanishes) {
    platform::VirtualClock clock;
    testsupport::PtyReceiver receiver;
    auto port = OpenWithReadTimeout(receiver);
    ASSERT_TRUE(port);
    bool result = true;
    std::thread reader([&] {
        char buffer[8];
        uint32_t got = 0;
        result = port->Read(buffer, sizeof buffer, got);
    });
    port->CancelIo();
    reader.join();
    EXPECT_FALSE(result);  // no virtual time passed: only the cancel can have ended it

    receiver.Vanish();
    char buffer[8];
    uint32_t got = 0;
    EXPECT_FALSE(port->Read(buffer, sizeof buffer, got));
}

// A waiting read is a waiter of the virtual clock for exactly as long as it waits, so a
// test can move the clock only once the read has started; input, a cancel or the time-out
// end it, and it leaves the count behind it.
TEST_F(SerialPortTest, WaitingReadCountsAsClockWaiterUntilItEnds) {
    platform::VirtualClock clock;
    testsupport::PtyReceiver receiver;
    auto port = OpenWithReadTimeout(receiver);
    ASSERT_TRUE(port);
    std::atomic<bool> done{false};
    bool result = false;
    uint32_t got = 99;
    auto startRead = [&] {
        done = false;
        return std::thread([&] {
            char buffer[8];
            result = port->Read(buffer, sizeof buffer, got);
            done = true;
        });
    };

    // Time-out: one millisecond short of it the read looks again and still waits.
    std::thread reader = startRead();
    EXPECT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(4999);
    EXPECT_TRUE(clock.WaitForWaiters(1));
    EXPECT_FALSE(done);
    clock.Advance(1);
    reader.join();
    EXPECT_TRUE(result);
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(clock.Waiters(), 0);

    // Input ends the wait without the clock moving.
    reader = startRead();
    EXPECT_TRUE(clock.WaitForWaiters(1));
    ASSERT_TRUE(receiver.Send("$"));
    reader.join();
    EXPECT_TRUE(result);
    EXPECT_EQ(got, 1u);
    EXPECT_EQ(clock.Waiters(), 0);

    // Waiting for input has no time-out: only the cancel ends it.
    bool input = true;
    reader = std::thread([&] { input = port->WaitForInput(); });
    EXPECT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(1000000);
    EXPECT_TRUE(clock.WaitForWaiters(1));
    port->CancelIo();
    reader.join();
    EXPECT_FALSE(input);
    EXPECT_EQ(clock.Waiters(), 0);
}

}  // namespace

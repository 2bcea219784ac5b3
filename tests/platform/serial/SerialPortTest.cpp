#include "platform/serial/SerialPort.h"

#include <gtest/gtest.h>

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
    ASSERT_TRUE(receiver.Ok());
    ASSERT_TRUE(platform::SetSerialPortTable({{1, {receiver.SlavePath(), L"Serial Port"}}}));
    auto port = platform::SerialPort::Open(L"COM1:");
    ASSERT_TRUE(port);
    platform::SerialTimeouts timeouts;
    timeouts.readTotalTimeoutConstant = 5000;
    ASSERT_TRUE(port->SetTimeouts(timeouts));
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

}  // namespace

/*
 * Loads and parses phone scripts and compares the resulting phones and error texts with exact
 * values. Both entry points return success as a bool and fill a caller's list and error string.
 * The tests cover the demo data file, one fault per script, and loose but legal formatting. A
 * refused script must name the line at fault and leave the list empty.
 */
#include "platform/bluetooth/PhoneScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/SourceTree.h"

namespace {

using platform::BluetoothAddress;
using platform::SimulatedPhone;

std::string ShippedPhoneFile() { return testsupport::SourceFile("data/device/phone.ini"); }

TEST(PhoneScriptTest, LoadsTheShippedDemoPhones) {
    std::vector<SimulatedPhone> phones;
    std::string error;
    // Fatal, so an unresolved path stops here and is not mistaken for a load failure.
    ASSERT_FALSE(ShippedPhoneFile().empty());
    ASSERT_TRUE(platform::LoadPhoneScript(ShippedPhoneFile(), phones, error)) << error;
    ASSERT_EQ(phones.size(), 2u);

    const SimulatedPhone& demo = phones[0];
    EXPECT_EQ(demo.name, "Demo Phone");
    EXPECT_EQ(demo.address, (BluetoothAddress{0x00, 0x1A, 0x7D, 0xDA, 0x71, 0x13}));
    EXPECT_TRUE(demo.inRange);
    EXPECT_EQ(demo.pinEntry, platform::PinEntry::OnDevice);
    EXPECT_EQ(demo.pin, "1234");
    EXPECT_EQ(demo.answerDelayMs, 3000u);
    EXPECT_EQ(demo.ringNumber, "0301234567");
    EXPECT_EQ(demo.ringAfterMs, 120000u);
    ASSERT_EQ(demo.vCards.size(), 3u);
    for (const std::string& card : demo.vCards) {
        // Searching backwards from position 0 can match only at index 0, which makes this a prefix
        // test.
        EXPECT_EQ(card.rfind("BEGIN:VCARD\r\n", 0), 0u) << card;
        EXPECT_NE(card.find("\r\nEND:VCARD\r\n"), std::string::npos) << card;
    }

    EXPECT_EQ(phones[1].name, "");
    EXPECT_EQ(phones[1].pinEntry, platform::PinEntry::OnPhone);
    EXPECT_TRUE(phones[1].ringNumber.empty());
}

TEST(PhoneScriptTest, RefusesWhatTheFormatDoesNotAllow) {
    const std::string head = "[Phone]\nAddress=00 1A 7D DA 71 13\n";
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"[Phone]\nName=No address\n", "line 2: phone without address"},
        {"[Phone]\nName=A\n[Phone]\nAddress=00 01 02 03 04 05\n", "line 3: phone without address"},
        {"Name=Outside\n", "line 1: key outside a [Phone] section"},
        {"[Phones]\n", "line 1: unknown section"},
        {"[Phone]\nAddress=00 1A 7D DA 71\n", "line 2: bad address"},
        {"[Phone]\nAddress=00 1A 7D DA 71 13 14\n", "line 2: bad address"},
        {"[Phone]\nAddress=00 1A 7D DA 71 1G\n", "line 2: bad address"},
        {"[Phone]\nAddress=001A7DDA7113\n", "line 2: bad address"},
        {head + "Colour=red\n", "line 3: unknown key"},
        {head + "just text\n", "line 3: expected Key=Value"},
        {head + "InRange=yes\n", "line 3: InRange is 0 or 1"},
        {head + "PinEntry=both\n", "line 3: PinEntry is device or phone"},
        {head + "Pin=\n", "line 3: bad PIN"},
        {head + "Pin=12345678901234567\n", "line 3: bad PIN"},
        {head + "AnswerDelayMs=-1\n", "line 3: bad number"},
        {head + "RingAfterMs=99999999999\n", "line 3: bad number"},
        {head + "ChunkSize=0\n", "line 3: bad chunk size"},
        {head + "RingNumber=030;ATH\n", "line 3: bad ring number"},
        {head + "VCard=BEGIN\\x\n", "line 3: bad escape"},
        {head + "VCard=END\\\n", "line 3: bad escape"},
    };
    for (const auto& c : cases) {
        // Starts with one phone in the list, so the emptiness check below proves that a failed
        // parse clears old content.
        std::vector<SimulatedPhone> phones{SimulatedPhone{}};
        std::string error;
        EXPECT_FALSE(platform::ParsePhoneScript(c.text, phones, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_TRUE(phones.empty()) << c.text;
    }
}

TEST(PhoneScriptTest, ToleratesCommentsBlankLinesAndCarriageReturns) {
    std::vector<SimulatedPhone> phones;
    std::string error;
    ASSERT_TRUE(platform::ParsePhoneScript(
        "; comment\r\n\r\n[Phone]\r\n  Address = 0a 0B 0c 0D 0e 0F \r\nVCard=a\\\\b\\n\r\nChunkSize=7", phones, error))
        << error;
    ASSERT_EQ(phones.size(), 1u);
    EXPECT_EQ(phones[0].address, (BluetoothAddress{0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}));
    EXPECT_EQ(phones[0].vCards, (std::vector<std::string>{"a\\b\r\n"}));
    EXPECT_EQ(phones[0].chunkSize, 7u);
    // The phone left from the parse above must be gone, so a parse replaces the list instead of
    // appending to it.
    EXPECT_TRUE(platform::ParsePhoneScript("", phones, error));
    EXPECT_TRUE(phones.empty());
    EXPECT_FALSE(platform::LoadPhoneScript(ShippedPhoneFile() + ".missing", phones, error));
}

}  // namespace

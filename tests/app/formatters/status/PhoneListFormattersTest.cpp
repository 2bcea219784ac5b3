/*
 * Checks the list of recent calls and the list of Bluetooth devices against a fake Bluetooth
 * manager. Tests put raw call records, phone book entries or devices into the fake, and Rows()
 * collects what the call formatter makes of them. The 12 or 24 hour choice is static in CNavTime,
 * so it is set back after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/formatters/status/CBluetoothDeviceListFormatter.h"
#include "app/formatters/status/CRecentCallsFormatter.h"
#include "libs/hwabstraction/CNavTime.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/formatters/FormatterKit.h"

namespace {

// Gives a time in the stored form that call records carry. The buffer starts zeroed, and the
// string ends at the first zero character.
std::wstring Serialised(const CNavTime& time) {
    std::array<wchar_t, 128> buffer{};
    EXPECT_TRUE(time.serialize(buffer.data(), buffer.size()));
    return buffer.data();
}

class PhoneListTest : public testsupport::FormatterKitTest {
protected:
    void SetUp() override {
        FormatterKitTest::SetUp();
        CNavTime::set24Hours(true);
    }
    void TearDown() override {
        CNavTime::set24Hours(true);
        FormatterKitTest::TearDown();
    }
    void LoadSettings(const std::string& user) {
        WriteSettingsDocuments(device, L"\\Qelmo\\Settings", {.user = user});
        store->SetBasePath(L"\\Qelmo\\");
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    // A null number or type, or an empty time, leaves the key out of the record entirely, so tests
    // can tell a missing field from a filled one.
    static BluetoothCallRecord Call(const wchar_t* number, const wchar_t* type, const std::wstring& time) {
        BluetoothCallRecord record;
        if (number != nullptr) record[L"PhoneNumber"] = number;
        if (type != nullptr) record[L"CallType"] = type;
        if (!time.empty()) record[L"Time"] = time;
        return record;
    }
    std::vector<RecentCallRow> Rows() {
        RecentCallList list;
        EXPECT_TRUE(formatter.GetData(list));
        std::vector<RecentCallRow> rows;
        for (auto it = list.rows.Begin(); it.IsValid(); it.Next()) rows.push_back(it.Get());
        return rows;
    }

    CRecentCallsFormatter formatter;
    const std::wstring at1405 = Serialised(CNavTime(2024, 7, 1, 14, 5, 0, 0));
};

TEST_F(PhoneListTest, RowsComeNewestFirstAndSkippedRecordsStillCount) {
    // Records are stored oldest first and the rows come out reversed. The record of 222 has no
    // call type and is skipped, yet it keeps its place: 333 has index 2 and 111 index 0. A missing
    // number still gives a row, and the unknown type 7 is shown as 0.
    bluetooth->callRecords = {Call(L"111", L"0", L""), Call(L"222", nullptr, L""), Call(L"333", L"1", L""),
                              Call(nullptr, L"2", L""), Call(L"555", L"7", L"")};
    const std::vector<RecentCallRow> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    const struct {
        const char* name;
        int32_t callType, index;
    } expected[] = {{"555", 0, 4}, {"", 2, 3}, {"333", 1, 2}, {"111", 0, 0}};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_STREQ(rows[i].name.GetUtf8(), expected[i].name) << i;
        EXPECT_EQ(rows[i].callType, expected[i].callType) << i;
        EXPECT_EQ(rows[i].index, expected[i].index) << i;
    }
    EXPECT_TRUE(rows[1].number.empty());
}

TEST_F(PhoneListTest, KnownNumbersShowThePhoneBookEntry) {
    // Either number of the entry leads to it. The second name field becomes the row's name and the
    // third its second text; a number not in the book stands in as the name.
    bluetooth->phoneBook = {{{L"x", L"Anna", L"Mobile"}, {L"0170", L"0171"}}};
    bluetooth->callRecords = {Call(L"0170", L"1", L""), Call(L"0999", L"0", L"")};
    const std::vector<RecentCallRow> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_STREQ(rows[0].name.GetUtf8(), "0999");
    EXPECT_STREQ(rows[0].secondText.GetUtf8(), "");
    EXPECT_EQ(rows[0].number, L"0999");
    EXPECT_STREQ(rows[1].name.GetUtf8(), "Anna");
    EXPECT_STREQ(rows[1].secondText.GetUtf8(), "Mobile");
    EXPECT_EQ(rows[1].number, L"0170");
}

TEST_F(PhoneListTest, CallTimesFollowTheTimeFormat) {
    // Rows are reversed, so the intact time of the first record is in rows[2]. A damaged or
    // missing time empties only the time text, and the row stays.
    bluetooth->callRecords = {Call(L"1", L"0", at1405), Call(L"2", L"0", L"1|2|3"), Call(L"3", L"0", L"")};
    LoadSettings("");
    CNavTime::set24Hours(false);
    std::vector<RecentCallRow> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_STREQ(rows[2].timeText.GetUtf8(), "01.07, 02:05 PM");
    EXPECT_STREQ(rows[1].timeText.GetUtf8(), "");  // damaged
    EXPECT_STREQ(rows[0].timeText.GetUtf8(), "");  // none stored

    LoadSettings("<TimeFormat>1</TimeFormat>\n");
    CNavTime::set24Hours(true);
    rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_STREQ(rows[2].timeText.GetUtf8(), "01.07, 14:05");
}

TEST_F(PhoneListTest, WithoutTheManagerTheListStaysEmpty) {
    FakeBluetoothAccess::Uninstall();
    // Rows() also expects GetData to succeed, so a missing manager means an empty list and not a
    // failure.
    EXPECT_TRUE(Rows().empty());
}

TEST_F(PhoneListTest, DeviceRowsShowNameAndAddress) {
    // The address is written as six two-digit lower-case hex bytes, each followed by a space, the
    // last one too.
    bluetooth->devices[7] = BluetoothDevice{L"Phone", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}};
    bluetooth->devices[8] = BluetoothDevice{L"", {0xFF, 0, 0, 0, 0, 1}};
    CBluetoothDeviceListFormatter devices;
    SearchListRow row;
    EXPECT_TRUE(devices.GetEntry(row, 7));
    EXPECT_EQ(row.id, 7);
    EXPECT_STREQ(row.firstLine.GetUtf8(), "Phone");
    EXPECT_STREQ(row.secondLine.GetUtf8(), "00 1a 2b 3c 4d 5e ");
    EXPECT_TRUE(devices.GetEntry(row, 8));
    EXPECT_STREQ(row.firstLine.GetUtf8(), "");
    EXPECT_STREQ(row.secondLine.GetUtf8(), "ff 00 00 00 00 01 ");

    // Leftovers in the row show that an unknown id clears the whole row besides returning false,
    // so no text of the device before it remains.
    row.thirdLine = CGUIString("old");
    row.number = 3;
    EXPECT_FALSE(devices.GetEntry(row, 9));
    EXPECT_EQ(row.id, 0);
    EXPECT_STREQ(row.firstLine.GetUtf8(), "");
    EXPECT_STREQ(row.thirdLine.GetUtf8(), "");
    EXPECT_EQ(row.number, 0);
    // Its inherited GetData has nothing to show.
    EXPECT_FALSE(devices.GetData(row));
}

}  // namespace

/*
 * Builds list rows from the Bluetooth manager's call records, which map keys to texts. GetData
 * walks the records in stored order and puts each new row at the front, so the list runs in
 * reverse. Value fetches a record's fields, and the other helpers turn them into the call type,
 * the time and the caller.
 */
#include "app/formatters/status/CRecentCallsFormatter.h"

#include <cwchar>

#include "app/formatters/status/TimeTexts.h"
#include "foundation/components/BluetoothAccess.h"
#include "foundation/settings/SettingsStore.h"
#include "libs/hwabstraction/CNavTime.h"

namespace {

constexpr wchar_t kNumberKey[] = L"PhoneNumber";
constexpr wchar_t kCallTypeKey[] = L"CallType";
constexpr wchar_t kTimeKey[] = L"Time";
constexpr wchar_t k24HourPattern[] = L"%d.%m, %H:%M";
constexpr wchar_t k12HourPattern[] = L"%d.%m, %H:%M %p";
constexpr size_t kNameText = 1;
constexpr size_t kSecondText = 2;

// Null means the key is missing, which differs from an empty value. The pointer is into the record
// and lasts only as long as it does.
const std::wstring* Value(const BluetoothCallRecord& record, const wchar_t* key) {
    const auto found = record.find(key);
    return found == record.end() ? nullptr : &found->second;
}

// 0, 1 or 2 as stored; anything else, a number or not, keeps 0.
int32_t CallTypeOf(const std::wstring& text) {
    wchar_t* end = nullptr;
    const long value = std::wcstol(text.c_str(), &end, 10);
    // The whole text must be a number: "2" gives 2, while "", "x" and "1x" give 0.
    if (end == text.c_str() || *end != L'\0') return 0;
    return value >= 0 && value <= 2 ? static_cast<int32_t>(value) : 0;
}

std::wstring CallTimeText(const std::wstring& stored) {
    bool twentyFour = false;
    if (const CountedPtr<SettingsStore> store = SettingsStore::GetInstance()) {
        if (!store->GetBool(SettingsStore::kUserSettings, L"/Settings/TimeFormat", twentyFour)) twentyFour = false;
    }
    CNavTime time;
    // A damaged stored time shows no time rather than an empty time's garbage.
    if (!time.deserialize(stored.c_str())) return {};
    return FormatNavTime(time, twentyFour ? k24HourPattern : k12HourPattern);
}

// Entries may carry fewer fields than asked for; a missing one reads as empty.
std::wstring Field(const std::vector<std::wstring>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::wstring();
}

void FillCaller(BluetoothAccess& manager, const std::wstring& number, RecentCallRow& row) {
    BluetoothPhoneBookEntry entry;
    if (manager.FindPhoneBookEntry(number, entry)) {
        row.name = WStringToGUIString(Field(entry.texts, kNameText));
        row.secondText = WStringToGUIString(Field(entry.texts, kSecondText));
        // For a known caller the row takes the entry's first number, which need not be the one of
        // the call.
        row.number = Field(entry.numbers, 0);
    } else {
        row.name = WStringToGUIString(number);
        row.number = number;
    }
}

}  // namespace

bool CRecentCallsFormatter::GetData(FormatterRecord& record) {
    auto* list = dynamic_cast<RecentCallList*>(&record);
    if (list == nullptr) return false;
    const CountedPtr<BluetoothAccess> manager = GetBluetoothAccess();
    // Still true: the record was the right one, and its rows are left as they were.
    if (!manager) return true;
    int32_t index = 0;
    for (const BluetoothCallRecord& call : manager->GetRecentCalls()) {
        const std::wstring* callType = Value(call, kCallTypeKey);
        if (callType != nullptr) {
            RecentCallRow row;
            row.callType = CallTypeOf(*callType);
            if (const std::wstring* time = Value(call, kTimeKey)) row.timeText = WStringToGUIString(CallTimeText(*time));
            if (const std::wstring* number = Value(call, kNumberKey)) FillCaller(*manager, *number, row);
            row.index = index;
            // Records A, B, C end up as C, B, A, ahead of any rows the list already held.
            list->rows.PushFront(std::move(row));
        }
        // Counted outside the test, so indexes match the manager's list: if record 1 of 0 to 2 has
        // no call type, the rows carry 2 and 0.
        ++index;
    }
    return true;
}

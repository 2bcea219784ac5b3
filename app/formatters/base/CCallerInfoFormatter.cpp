#include "app/formatters/base/CCallerInfoFormatter.h"

#include "foundation/components/BluetoothAccess.h"
#include "libs/hwabstraction/BluetoothPhone.h"

bool CCallerInfoFormatter::GetData(FormatterRecord& record) {
    auto* data = dynamic_cast<CallerInfoData*>(&record);
    if (data == nullptr) return false;
    if (!IsBluetoothRunning()) return true;
    const CountedPtr<BluetoothAccess> manager = GetBluetoothAccess();
    if (!manager) return true;
    const std::wstring number = manager->GetCallerNumber();
    const std::wstring name = manager->GetCallerName();
    if (!name.empty()) data->name = CGUIString(name.c_str());
    data->number = CGUIString(number.c_str());
    return true;
}

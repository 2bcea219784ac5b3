#pragma once
// One row of the device-search list: the device's name and its address.
#include <cstdint>

#include "app/formatters/base/CListEntryFormatter.h"

class CBluetoothDeviceListFormatter : public CListEntryFormatter {
public:
    // Resets the row, then fills id, name and address of the device under the key; false
    // (the row only reset) when there is none.
    virtual bool GetEntry(SearchListRow& row, int32_t key);
};

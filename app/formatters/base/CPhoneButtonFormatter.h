#pragma once
// The phone button's picture: the state of the link to the phone and of a call, and
// whether the current destination is a POI with a phone number to dial.
#include <cstdint>

#include "app/shell/CFormatter.h"

struct PhoneButtonState : FormatterRecord {
    static constexpr int32_t kCallWithAudio = 0;
    static constexpr int32_t kCallWithoutAudio = 1;
    static constexpr int32_t kConnected = 2;
    static constexpr int32_t kNotConnected = 3;
    // Bluetooth is not running though the manager still has its connected flag set.
    static constexpr int32_t kStoppedConnected = 4;

    int32_t state = kNotConnected;
    // 1 while guidance runs to a POI with a phone number.
    uint8_t hasPhoneNumber = 0;
};

class CPhoneButtonFormatter : public CFormatter {
public:
    // True, except for a record of another kind.
    bool GetData(FormatterRecord& record) override;
};

#pragma once
// The status bar's value formatters: each GetData reads its service afresh and never
// takes the formatter's lock. A record of another kind gives false.
#include <cstdint>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct BatteryState : FormatterRecord {
    int32_t iconState = 0;  // 0..6
};

struct TmcState : FormatterRecord {
    int32_t iconState = 5;  // 1..5
    int32_t messageCount = 0;
};

struct LogbookState : FormatterRecord {
    int32_t notRecording = 1;
};

struct BluetoothState : FormatterRecord {
    int32_t iconState = 0;  // 0..5
};

struct PhoneState : FormatterRecord {
    bool connected = false;
    CGUIString deviceName;
};

struct ClockState : FormatterRecord {
    CGUIString timeText;
    CGUIString amPmText;
};

struct VolumeState : FormatterRecord {
    int16_t volume = 0;
    bool muted = false;
};

struct MapPhoneButtonState : FormatterRecord {
    int32_t state = 1;  // 0 during a hands-free call
};

// False for a percentage above 100 (the record is then not written).
class CStatusBatteryFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

// Without a TMC manager the state is that of state 0 (icon 5, no messages).
class CStatusTMCFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CStatusLogbookFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CStatusBluetoothFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CStatusBluetoothDeviceFormatter : public CFormatter {
public:
    static constexpr int32_t kNoNameTextId = 835;
    bool GetData(FormatterRecord& record) override;
};

class CTimeFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

// False without a controller.
class CVolumeFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CMapPhoneButtonFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

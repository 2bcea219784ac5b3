#pragma once
// The map screen's small status formatters: options menu, sign-post header, speed field,
// zoom indicator, GPS and calculation hints, the target under the map centre, the next
// colliding traffic message and the start-up setting. Each reads its services afresh; a
// record of another kind gives false.
#include <cstdint>
#include <string>

#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct MapOptionsData : FormatterRecord {
    bool hasPosition = false;
    bool routeOptionsOff = false;
    bool routeOptionsOff2 = false;
    bool atLastTarget = false;
    int32_t notBlocked = 0;
    bool routeActive = false;
    bool canStartRoute = false;
    bool hasTrafficMessages = false;
};

struct HeaderData : FormatterRecord {
    uint32_t background = 0;
    uint32_t foreground = 0;
    bool hidden = false;
    CGUIString text;
    CGUIString secondText;
};

struct MapSpeedData : FormatterRecord {
    uint8_t unused = 0;
    bool hidden = false;
    CGUIString value;
    CGUIString unit;
};

struct ZoomLevelData : FormatterRecord {
    int16_t index = 0;
};

struct FlagData : FormatterRecord {
    bool flag = false;
};

struct OnMapTargetData : FormatterRecord {
    bool none = false;
    CGUIString coordinates;
    CGUIString name;
};

struct MessageKeyData : FormatterRecord {
    int32_t key = 0;
};

class CMapOptionsFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

// Colours 0xRRGGBB from the application settings by the sign post's road class; texts that
// are not one hexadecimal number give black on white.
class CHeaderFormatter final : public CFormatter {
public:
    static constexpr uint32_t kDefaultBackground = 0x000000;
    static constexpr uint32_t kDefaultForeground = 0xFFFFFF;
    bool GetData(FormatterRecord& record) override;
};

class CMapSpeedFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CZoomLevelFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

// True while there is no valid fix.
class CCheckGPSSignalFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class CCheckCalculationFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

class COnMapSelectedTargetFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

// Takes the oldest queued key; false when none is queued.
class CTMCNextManualCollisionFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

// Whether the start-up settings were completed; the record is not written.
class CStartupSettingCompleteFormatter final : public CFormatter {
public:
    bool GetData(FormatterRecord& record) override;
};

// One hexadecimal number and nothing else (at most 8 digits); false otherwise.
[[nodiscard]] bool ParseColourText(const std::wstring& text, uint32_t& out);

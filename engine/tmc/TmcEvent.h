#pragma once
// One event of a traffic message: its code in the event table, the icon the map shows for
// it and the event information that routing turns into restrictions.
#include <cstdint>
#include <string>

// first: the block value (not negative: the links are closed with it; negative: they are
// slowed to the middle of low..high, in km/h).
struct TmcEventInfo {
    int16_t first = 0;
    uint16_t low = 0;
    uint16_t high = 0;

    bool operator==(const TmcEventInfo&) const = default;
};

class TmcEvent {
public:
    TmcEvent() = default;
    TmcEvent(uint16_t code, TmcEventInfo info, std::wstring iconName)
        : code_(code), info_(info), iconName_(std::move(iconName)) {}

    uint16_t GetCode() const { return code_; }
    const TmcEventInfo& GetEventInfo() const { return info_; }
    const std::wstring& GetIconName() const { return iconName_; }

    bool operator==(const TmcEvent&) const = default;

private:
    uint16_t code_ = 0;
    TmcEventInfo info_;
    std::wstring iconName_;
};

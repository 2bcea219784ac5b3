#pragma once
// The start-up disclaimer's OK button: closes the disclaimer, installs the map coverage
// watch and then offers, once, the map update reminder or else the navigation that ran
// when the device was switched off.
#include <cstdint>
#include <string>

#include "gui/framework/CGUICommand.h"

class CZorvatDisclaimerOKBtnCommand final : public CGUICommand {
public:
    static constexpr int32_t kDisclaimerPopup = 1128;
    static constexpr int32_t kReminderPopup = 83;
    static constexpr int32_t kReminderParent = 14;
    static constexpr int32_t kOfferObject = 504;
    static constexpr int32_t kOfferOption = 8;
    static constexpr long kReminderDays = 456;
    static constexpr const wchar_t* kLastDestinationKey = L"/Settings/LastNavDestinationPoint";
    static constexpr const wchar_t* kLastGpsPositionKey = L"/Settings/LastGpsPosition";

    CZorvatDisclaimerOKBtnCommand() : CGUICommand(0) {}
    void ReadFromStream() override;
    void Do() override;

private:
    void Run();
};

// "%f|%f" without the locale: both numbers and nothing else; false otherwise.
bool ParseLongitudeLatitude(const std::wstring& text, float& longitude, float& latitude);

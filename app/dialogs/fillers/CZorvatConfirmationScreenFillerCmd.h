#pragma once
// Fills the destination confirmation screen (563): the destination's name and address and,
// for a point of interest, its phone number with the call button. The number is shown as
// the map data has it; the call button dials only its dial string, and a number without
// one leaves the button grayed out.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CGUIObject;
class CGUIString;
struct TargetDetailsData;

class CZorvatConfirmationScreenFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kScreen = 563;
    static constexpr int32_t kName = 576;
    static constexpr int32_t kNameSecond = 569;
    static constexpr int32_t kAddress = 577;
    static constexpr int32_t kAddressSecond = 570;
    static constexpr int32_t kPoiGroup = 564;
    static constexpr int32_t kCallButton = 573;
    static constexpr int32_t kPhoneCaption = 578;
    static constexpr int32_t kPhone = 579;
    static constexpr int32_t kPhoneSecond = 571;
    static constexpr int32_t kKept = 572;
    static constexpr int32_t kPhoneCaptionText = 794;

    CZorvatConfirmationScreenFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

private:
    struct Objects;

    void Fill();
    static void ShowPhone(const Objects& objects, const TargetDetailsData& data);
    // The call command and the five fillers that keep the button in line with the phone.
    static void BindCallButton(CGUIObject& button, const std::wstring& dial, const CGUIString& name);
};

#pragma once
// The traffic messages: the list of the traffic dialog, the detail popup of one message,
// and the map screen's opening of the detail popup for a message that waits for the
// user's decision.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CNavTMCEntryControl;
struct TMCListRow;

namespace tmcrows {

// Image IDs the rows show; 0, negative ones and 1703 on mean none.
inline constexpr int32_t kFirstIcon = 1;
inline constexpr int32_t kLastIcon = 1702;
// The texts, colours and icons of a message on its row control.
void ShowMessage(CNavTMCEntryControl& control, const TMCListRow& message, bool fourthText);

}  // namespace tmcrows

class CZorvatTMCDialogFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kTrafficDialog = 441;
    static constexpr int32_t kNoMessagesObject = 1091;
    static constexpr int32_t kSummaryButton = 1092;
    static constexpr int32_t kList = 446;
    static constexpr int32_t kPlainRowDialog = 149;
    static constexpr int32_t kToggleRowDialog = 148;
    static constexpr int32_t kDetailPopup = 122;

    CZorvatTMCDialogFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

private:
    void Fill();
};

class CTMCDetailFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kPopup = 122;
    static constexpr int32_t kLocationDialog = 146;
    static constexpr int32_t kPlainDialog = 147;
    static constexpr int32_t kDirectionImage = 449;
    static constexpr int32_t kDetailText = 454;
    static constexpr int32_t kConfirmButton = 455;
    static constexpr int32_t kCancelButton = 457;
    static constexpr int32_t kShowInMapButton = 458;
    static constexpr int32_t kEntryControl = 459;
    static constexpr int32_t kRouteNameField = 460;
    static constexpr int32_t kRoutingTypeButton = 991;

    CTMCDetailFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

private:
    void Fill();
};

class CTMCNextManualCollisionFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kDetailPopup = 122;
    static constexpr int32_t kPopupParent = 149;
    // What the detail popup's handler does for a message waiting for a decision.
    static constexpr int32_t kDecisionAction = 1;

    CTMCNextManualCollisionFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

private:
    void Fill();
};

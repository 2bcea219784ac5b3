#pragma once
// Fills the map's target action popup (149): the picked point's address in the title
// button, the main action button's text, look and closing command, and which of the two
// further buttons can be used. Queued once; it opens the popup and leaves after its run.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

struct CTargetActionData;
class CGUICompositeObject;

class CTargetActionDlgFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kPopup = 149;
    static constexpr int32_t kAnimatedPopup = 196;
    static constexpr int32_t kTitle = 203;
    static constexpr int32_t kFirstChoice = 671;
    static constexpr int32_t kSecondChoice = 668;
    static constexpr int32_t kAction = 972;
    // The additional map popup opened behind the popup, and what its close command does by kind.
    static constexpr int32_t kMapPopupAfterOpen = 2;
    static constexpr int32_t kCloseForKind0 = 14;
    static constexpr int32_t kCloseForKind1 = 18;

    CTargetActionDlgFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

private:
    void Fill();
    static void FillPopup(CGUICompositeObject& popup, const CTargetActionData& data);
};

#pragma once
// What the popup commands do to particular popups of the dialog files: the information
// popup 162 swaps its header objects while it moves, and the confirm buttons of popups 303
// and 461 follow the interface language.
#include <cstdint>

class CNavAnimatedPopup;

namespace popupsteps {

constexpr int32_t kInfoPopupId = 162;
constexpr int32_t kInfoMovingObjectId = 809;
constexpr int32_t kInfoRestingObjectId = 152;
constexpr int32_t kInfoFrontObjectId = 153;

// With language 21 the popup's confirm button shows "OK" in the green label colours and no
// images; with any other its label is empty and it shows the images 343/344. Other popups:
// nothing.
void SetConfirmButtonForLanguage(CNavAnimatedPopup& popup, int32_t popupId);

}  // namespace popupsteps

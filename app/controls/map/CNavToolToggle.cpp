/*
 * Draws and handles a two-way button whose state lives in the map control, so drawing and clicking
 * both start by looking that control up and reading its move-tool flag. The images are held as two
 * flat sets, four backgrounds and six icons, filled either by the setters or from the stream.
 * Their order must match the Background and Icon enums, because DoDraw computes its indexes from
 * them. A click changes only the map's flag, and the next draw derives the background and both
 * icons from it.
 */
#include "app/controls/map/CNavToolToggle.h"

#include <array>

#include "app/controls/base/ControlStream.h"
#include "app/controls/base/ControlTexts.h"
#include "app/controls/map/CNavMap.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUI.h"

CNavToolToggle::CNavToolToggle() = default;

CNavToolToggle::CNavToolToggle(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                               CGUICompositeObject* parent, const int32_t& objectId, const int32_t& moveIconX,
                               const int32_t& moveIconY, const int32_t& zoomIconX, const int32_t& zoomIconY)
    : CGUIObject(x, y, width, height, parent, objectId),
      moveIconX_(moveIconX),
      moveIconY_(moveIconY),
      zoomIconX_(zoomIconX),
      zoomIconY_(zoomIconY) {}

CNavToolToggle::~CNavToolToggle() = default;

void CNavToolToggle::SetBackgrounds(const int32_t& zoom, const int32_t& zoomFocused, const int32_t& move,
                                    const int32_t& moveFocused) {
    backgrounds_.Replace({zoom, zoomFocused, move, moveFocused});
}

void CNavToolToggle::SetIcons(const int32_t& moveStandard, const int32_t& moveGrayedOut,
                              const int32_t& movePressed, const int32_t& zoomStandard,
                              const int32_t& zoomGrayedOut, const int32_t& zoomPressed) {
    icons_.Replace({moveStandard, moveGrayedOut, movePressed, zoomStandard, zoomGrayedOut, zoomPressed});
}

void CNavToolToggle::ReadFromStream() {
    ReadControlVersion("CNavToolToggle::ReadFromStream");
    std::array<int32_t, 4> backgrounds{};
    for (int32_t& image : backgrounds) image = ReadControlInt();
    std::array<int32_t, 6> icons{};
    for (int32_t& image : icons) image = ReadControlInt();
    moveIconX_ = ReadControlFixedX();
    moveIconY_ = ReadControlFixedY();
    zoomIconX_ = ReadControlFixedX();
    zoomIconY_ = ReadControlFixedY();
    // The held sets change only after the images and offsets have been read, so a read that throws
    // leaves the former images held.
    backgrounds_.Replace(backgrounds);
    icons_.Replace(icons);
    CGUIObject::ReadFromStream();
}

CNavMap* CNavToolToggle::FindMap() {
    CGUI* root = CGUI::GetInstance();
    // A missing object and an object of another class both end as null here, just like a missing
    // root, so callers need only one test.
    return root ? dynamic_cast<CNavMap*>(root->GetObjectByID(kMapObject)) : nullptr;
}

bool CNavToolToggle::DoDraw() {
    static constexpr const char* kDrawFailure =
        "CNavToolToggle::DoDraw: Maybe the map object is not found or problem with blitting images! Not set or "
        "standard image not loaded.\n";
    const CNavMap* map = FindMap();
    if (map == nullptr) {
        LogControlError(kDrawFailure);
        return true;
    }
    // Pressed is tested first and wins over grayed out. The focused background goes only with the
    // standard state.
    Icon state = kStandardIcon;
    if (IsPressed()) {
        state = kPressedIcon;
    } else if (IsGrayedOut()) {
        state = kGrayedOutIcon;
    }
    const bool focused = state == kStandardIcon && IsFocussed();
    const bool move = map->GetMoveTool();
    const Background background = move ? (focused ? kMoveFocused : kMove) : (focused ? kZoomFocused : kZoom);
    // The active tool's set starts at 0 for move and 3 for zoom. With zoom active and pressed, the
    // indexes are 3 + 2 = 5 for the zoom icon and 0 + 0 = 0 for the plain move icon.
    const int32_t activeIcons = move ? 0 : kZoomIcons;
    const int32_t otherIcons = move ? kZoomIcons : 0;
    try {
        // The background goes first because the icons lie on top of it. An exception skips
        // whatever has not been drawn yet.
        BlitOverObject(backgrounds_[background], *this);
        BlitAtOffset(icons_[activeIcons + state], *this, move ? moveIconX_ : zoomIconX_,
                     move ? moveIconY_ : zoomIconY_);
        BlitAtOffset(icons_[otherIcons + kStandardIcon], *this, move ? zoomIconX_ : moveIconX_,
                     move ? zoomIconY_ : moveIconY_);
    } catch (...) {
        LogControlError(kDrawFailure);
    }
    return true;
}

bool CNavToolToggle::DoClick(const int32_t&, const int32_t&) {
    CNavMap* map = FindMap();
    if (map == nullptr) {
        LogControlError("CNavToolToggle::DoClick: The map pointer is NULL.\n");
        return false;
    }
    map->SetMoveTool(!map->GetMoveTool());
    return true;
}

#pragma once
// One row of the traffic message list: the extended generic button with a road box (the
// button's icon over a filled, outlined rectangle with a fourth text, typically the road
// number) and a row of event images right of the box, centred in the row's height.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/controls/buttons/CNavGenericButtonExt.h"

class CGUIString;
class CGUIText;

class CNavTMCEntryControl : public CNavGenericButtonExt {
public:
    CNavTMCEntryControl();
    ~CNavTMCEntryControl() override;

    // Each invalidates the row. The outline colour is also the fourth text's colour.
    void SetFillColor(uint32_t colour);
    void SetOutlineColor(uint32_t colour);
    // Holds one use of the image; an ID the resource manager refuses throws and is not added.
    void AddImage(int32_t imageId);
    // Made single-line and owned by the row on first use; the text object.
    CGUIText* SetFourthText(const CGUIString& text);
    CGUIText* GetFourthText() const { return fourthText_.get(); }

    // The road box's icon and its offset: the button's state-0 icon.
    int32_t GetIconImage() const { return GetSecondIconImages()[0]; }
    int32_t GetIconX() const { return GetSecondIconXOffset(); }
    int32_t GetIconY() const { return GetSecondIconYOffset(); }
    const std::vector<int32_t>& GetEventImages() const { return events_; }
    uint32_t GetFillColor() const { return fill_; }
    uint32_t GetOutlineColor() const { return outline_; }

    // Version, image gap, outline inset and width, fourth text, then the button's.
    void ReadFromStream() override;
    bool DoDraw() override;

protected:
    // For measuring only: without the row's own use of its icon, taking the icons off for
    // the button's drawing unloads the icon and putting them back loads it again.
    void HoldIconDuringDraw(bool hold) { holdIcon_ = hold; }

private:
    // The button without icons; afterwards every state shows the state-0 icon.
    void DrawButtonWithoutIcons(int32_t icon);

    uint32_t outline_ = 0;
    uint32_t fill_ = 0;
    int32_t gap_ = 0;
    int32_t inset_ = 0;
    int32_t outlineWidth_ = 0;
    std::unique_ptr<CGUIText> fourthText_;
    std::vector<int32_t> events_;
    bool holdIcon_ = true;
};

#pragma once
// A box on the map screen: a header line and up to three info fields stacked one after the
// other on a background picture chosen for the number of visible fields and whether the
// header shows. The box takes the picture's height and hides itself with no field visible.
#include <array>
#include <cstdint>

#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "gui/framework/controls/HeldImages.h"

class CGUIString;
class CGUITextField;

class CNavInfo : public CNavRepositionCompositeObject {
public:
    static constexpr int32_t kMaxChildren = 4;
    static constexpr size_t kBackgroundCount = 6;

    // For the factory: no header, no images until the stream gives them.
    CNavInfo();
    // Stacked from the top without spacing, disabled with its children; a header not shown
    // is invisible.
    CNavInfo(const int32_t& x, const int32_t& y, const int32_t& width, CGUICompositeObject* parent,
             const int32_t& objectId, const int32_t& headerTextId, const int32_t& headerHeight, bool headerShown);
    CNavInfo(const int32_t& x, const int32_t& y, const int32_t& width, CGUICompositeObject* parent,
             const int32_t& objectId, const CGUIString& headerText, const int32_t& headerHeight, bool headerShown);
    ~CNavInfo() override;

    CGUITextField* GetHeader() const { return header_; }
    // One field without and with header, two without and with, three without and with.
    void SetBackgroundImages(const std::array<int32_t, kBackgroundCount>& images);
    const std::array<int32_t, kBackgroundCount>& GetBackgroundImages() const { return images_.Ids(); }
    int32_t GetImageToBeDrawn() const { return imageToBeDrawn_; }

    // A child beyond the fourth is refused: the caller keeps it (a streamed one is deleted).
    void AddObject(CGUIObject* object) override;
    // The header stays; another child goes and the background is chosen again.
    bool RemoveObject(CGUIObject* object) override;
    // The stacking, then the background and height for what is visible.
    void RepositionElements() override;
    // Picks the background for the visible fields and the header, takes its unscaled height
    // and hides the box when no field is visible.
    void SetHeaderHeight();

    // The box never takes the focus.
    void SetFocussable(bool value) override;
    void SetFocussable(bool own, bool children) override;
    bool DoDraw() override;
    // Version, the six images, the stacking composite whose first child must be the header;
    // the invisible flag of the file survives the layout.
    void ReadFromStream() override;

private:
    CNavInfo(const int32_t& x, const int32_t& y, const int32_t& width, CGUICompositeObject* parent,
             const int32_t& objectId, const int32_t& headerHeight);
    void FinishHeader(const int32_t& headerHeight, bool headerShown);

    CGUITextField* header_ = nullptr;
    HeldImages<kBackgroundCount> images_;
    int32_t imageToBeDrawn_ = 0;
    bool reading_ = false;
};

#include "app/controls/fields/CNavInfo.h"

#include <memory>
#include <typeinfo>

#include "app/controls/base/ControlImages.h"
#include "app/controls/base/ControlStream.h"
#include "foundation/errors/CGUIException.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/controls/ChildRole.h"

namespace {

constexpr char kInfoRead[] = "CNavInfo::ReadFromStream";
constexpr int32_t kInfoMaxVisibleFields = 3;

// A child whose destructor is running shows as a plain object by now.
bool InfoChildIsDying(CGUIObject* object) { return typeid(*object) == typeid(CGUIObject); }

}  // namespace

CNavInfo::CNavInfo() = default;

CNavInfo::CNavInfo(const int32_t& x, const int32_t& y, const int32_t& width, CGUICompositeObject* parent,
                   const int32_t& objectId, const int32_t& headerHeight)
    : CNavRepositionCompositeObject(x, y, width, headerHeight, parent, objectId, kDown, 0) {}

CNavInfo::CNavInfo(const int32_t& x, const int32_t& y, const int32_t& width, CGUICompositeObject* parent,
                   const int32_t& objectId, const int32_t& headerTextId, const int32_t& headerHeight,
                   bool headerShown)
    : CNavInfo(x, y, width, parent, objectId, headerHeight) {
    // A child: the box owns it.
    header_ = new CGUITextField(0, 0, width, 0, headerTextId, this, 0, 0);
    FinishHeader(headerHeight, headerShown);
}

CNavInfo::CNavInfo(const int32_t& x, const int32_t& y, const int32_t& width, CGUICompositeObject* parent,
                   const int32_t& objectId, const CGUIString& headerText, const int32_t& headerHeight,
                   bool headerShown)
    : CNavInfo(x, y, width, parent, objectId, headerHeight) {
    header_ = new CGUITextField(0, 0, width, 0, headerText, this, 0, 0);
    FinishHeader(headerHeight, headerShown);
}

void CNavInfo::FinishHeader(const int32_t& headerHeight, bool headerShown) {
    if (CGUIText* label = header_->GetLabel()) label->SetAlignment(CGUIText::kCentred, CGUIText::kLeft);
    if (headerShown) {
        header_->SetHeight(headerHeight);
    } else {
        header_->SetInvisible(true);
    }
    SetDisabled(true, true);
    CGUIObject::SetFocussable(false);
}

CNavInfo::~CNavInfo() = default;

void CNavInfo::SetBackgroundImages(const std::array<int32_t, kBackgroundCount>& images) {
    images_.Replace(images);
    SetHeaderHeight();
}

void CNavInfo::AddObject(CGUIObject* object) {
    // Adding sets the child's parent, which comes back here for a child already held.
    if (!object || GetNumberOfChildren() < kMaxChildren || GetChildIndex(object) >= 0) {
        CNavRepositionCompositeObject::AddObject(object);
        return;
    }
    // The dialog file's extra child has no other owner.
    if (reading_) std::unique_ptr<CGUIObject>{object}.reset();
}

bool CNavInfo::RemoveObject(CGUIObject* object) {
    if (!object) return false;
    if (InfoChildIsDying(object)) {
        // Deleted from outside: the box lets go of it and must not throw into a destructor.
        if (object == header_) header_ = nullptr;
        const bool removed = CNavRepositionCompositeObject::RemoveObject(object);
        try {
            SetHeaderHeight();
        } catch (const CGUIException&) {
        }
        return removed;
    }
    if (object == header_) return false;
    const bool removed = CNavRepositionCompositeObject::RemoveObject(object);
    SetHeaderHeight();
    return removed;
}

void CNavInfo::RepositionElements() {
    CNavRepositionCompositeObject::RepositionElements();
    SetHeaderHeight();
}

void CNavInfo::SetHeaderHeight() {
    const bool headerShown = header_ && !header_->IsInvisible();
    int32_t visible = 0;
    for (int32_t i = 1; CGUIObject* child = GetChild(i); ++i) {
        if (!child->IsInvisible()) ++visible;
    }
    if (visible > kInfoMaxVisibleFields) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", headerShown ? "CNavInfo::SetHeaderHeight: The number of info fields may be larger than 3. \n"
                                   : "CNavInfo::SetHeaderHeight: The number of info fields may be larger than 4. \n");
    }
    // Without a visible field the box shows the one-field picture's size while hidden.
    const int32_t fields = visible == 0 ? 1 : visible;
    imageToBeDrawn_ = images_[static_cast<size_t>((fields - 1) * 2 + (headerShown ? 1 : 0))];
    CGUIObject::SetInvisible(visible == 0);
    // Without a graphics wrapper there is no picture to measure: the same failure.
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    int32_t height = 0;
    try {
        if (!gfx) throw CGUIException();
        height = gfx->GetImgHeight(imageToBeDrawn_);
    } catch (const CGUIException&) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", "CNavInfo::SetHeaderHeight: May the member m_eImgToBeDrawnID is DUMMY_IMAGE, image is not set. \n");
    }
    CGUICompositeObject::SetHeight(height << 16);
}

void CNavInfo::SetFocussable(bool) {}

void CNavInfo::SetFocussable(bool, bool children) { CGUICompositeObject::SetFocussable(false, children); }

bool CNavInfo::DoDraw() {
    try {
        if (!CGfxWrap::GetInstance()) throw CGUIException();
        BlitOverObject(imageToBeDrawn_, *this);
    } catch (const CGUIException&) {
        throw CGUITrace::GetInstance().LogError("ERROR: ", "CNavInfo::DoDraw: The background image does not exists. \n");
    }
    return true;
}

void CNavInfo::ReadFromStream() {
    ReadControlVersion(kInfoRead);
    images_.Replace(ReadImageIds<kBackgroundCount>());
    reading_ = true;
    try {
        CNavRepositionCompositeObject::ReadFromStream();
    } catch (...) {
        reading_ = false;
        throw;
    }
    reading_ = false;
    // Whatever the file says, the box never takes the focus.
    CGUIObject::SetFocussable(false);
    const bool invisible = IsInvisible();
    header_ = TakeChildAs<CGUITextField>(*this, 0, kInfoRead, "CGUITextField");
    SetHeaderHeight();
    CGUIObject::SetInvisible(invisible);
}

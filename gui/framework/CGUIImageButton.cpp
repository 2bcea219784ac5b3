#include "gui/framework/CGUIImageButton.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"

namespace {
constexpr int32_t kImageButtonOpaque = 255;
}

CGUIImageButton::CGUIImageButton() = default;

CGUIImageButton::CGUIImageButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                 const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId,
                                 CGUICommand* command)
    : CGUIButton(x, y, width, height, textId, parent, objectId, command) {}

CGUIImageButton::CGUIImageButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                 const CGUIString& label, CGUICompositeObject* parent, const int32_t& objectId,
                                 CGUICommand* command)
    : CGUIButton(x, y, width, height, label, parent, objectId, command) {}

CGUIImageButton::~CGUIImageButton() {
    for (int32_t image : {pressed_, highlighted_, standard_, grayedOut_, focused_}) CGUIResourceManager::GiveBackImageUse(image);
}

void CGUIImageButton::FreeImages() {
    CGUIResourceManager& resources = *CGUIResourceManager::GetInstance();
    for (int32_t* image : {&pressed_, &highlighted_, &standard_, &grayedOut_, &focused_}) {
        resources.FreeImageResource(*image);
        *image = 0;
    }
}

void CGUIImageButton::SetImages(const int32_t& standard, const int32_t& pressed, const int32_t& highlighted,
                                const int32_t& grayedOut, const int32_t& focused) {
    FreeImages();
    CGUIResourceManager& resources = *CGUIResourceManager::GetInstance();
    // Each ID is stored once its use is held, so a refused ID leaves nothing to free twice.
    const std::pair<int32_t*, int32_t> images[] = {
        {&standard_, standard}, {&pressed_, pressed}, {&highlighted_, highlighted},
        {&grayedOut_, grayedOut}, {&focused_, focused}};
    for (const auto& [field, id] : images) {
        resources.RequestImageResource(id);
        *field = id;
    }
}

void CGUIImageButton::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUIImageButton::ReadFromStream", reader.ReadInt());
    const int32_t standard = reader.ReadInt();
    const int32_t highlighted = reader.ReadInt();
    const int32_t pressed = reader.ReadInt();
    const int32_t grayedOut = reader.ReadInt();
    const int32_t focused = reader.ReadInt();
    SetImages(standard, pressed, highlighted, grayedOut, focused);
    CGUIButton::ReadFromStream();
}

bool CGUIImageButton::DoDraw() {
    int32_t image = standard_;
    try {
        if (IsPressed()) {
            image = pressed_;
        } else if (IsHighlighted()) {
            image = highlighted_;
        } else if (IsGrayedOut()) {
            image = grayedOut_;
        } else if (IsFocussed()) {
            image = focused_;
        }
        CGfxWrap::GetInstance()->BlitImg(image, GetAbsXPos(), GetAbsoluteY(), GetWidth(), GetHeight(), true,
                                         kImageButtonOpaque);
    } catch (...) {
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", "CGUIImageButton::DoDraw(): Problem with button images! Not set or standard image not loaded?\n"));
    }
    DrawLabel();
    return true;
}

#include "gui/framework/controls/CGUITitleBar.h"

#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ControlLabel.h"
#include "gui/framework/controls/FramedPanel.h"
#include "gui/framework/controls/StateColour.h"

namespace {

constexpr int32_t kTitleBarHeight = 25 << 16;
constexpr int32_t kCaptionX = 15 << 16;
constexpr int32_t kCaptionY = 5 << 16;
constexpr int32_t kTitleInset = 2 << 16;
constexpr int32_t kTitleBarVersion = 1;
constexpr int32_t kTitlePlainColour = -17;
constexpr int32_t kCaptionFont = -14;
constexpr int32_t kCaptionSize = -13;
constexpr int32_t kCaptionColour = -16;

int32_t TitleProperty(int32_t id) { return CGUIProperties::GetInstance()->GetGlobalIntegerProperty(id); }

}  // namespace

CGUITitleBar::CGUITitleBar() : CGUICompositeObject(0, 0, 0, 0, nullptr, 0) {}

CGUITitleBar::CGUITitleBar(CGUICompositeObject* window, const CGUIString& caption)
    : CGUICompositeObject(0, 0, window ? window->GetWidth() : 0, kTitleBarHeight, window, 0) {
    caption_ = std::make_unique<CGUIText>(this, caption, kCaptionX, kCaptionY, true);
    SetUpBar();
}

CGUITitleBar::CGUITitleBar(CGUICompositeObject* window, const int32_t& captionTextId)
    : CGUICompositeObject(0, 0, window ? window->GetWidth() : 0, kTitleBarHeight, window, 0) {
    caption_ = std::make_unique<CGUIText>(this, captionTextId, kCaptionX, kCaptionY, true);
    SetUpBar();
}

CGUITitleBar::~CGUITitleBar() = default;

void CGUITitleBar::SetUpBar() {
    CGUIObject::SetDisabled(false);
    CGUIObject::SetFocussable(false);
}

bool CGUITitleBar::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    UsePropertyColour(gfx, kFrameColourProperty);
    FillFramed(gfx, *this, 0);
    UsePropertyColour(gfx, IsHighlighted() ? kFrameColourProperty : kTitlePlainColour);
    FillFramed(gfx, *this, kTitleInset);
    if (caption_) {
        caption_->SetFont(TitleProperty(kCaptionFont));
        caption_->SetFontSize(CGUIProperties::GetInstance()->GetGlobalFloatProperty(kCaptionSize));
        // The text sets its state's colour itself: every state gets the caption colour.
        const auto colour = static_cast<uint32_t>(TitleProperty(kCaptionColour));
        caption_->SetTextColors(colour, colour, colour, colour);
        caption_->Draw();
    }
    return true;
}

bool CGUITitleBar::DoDrag(const int32_t& dx, const int32_t& dy, const int32_t&, const int32_t&) {
    CGUIObject* window = GetParent();
    if (!IsVisible() || !window) return true;
    window->InvalidateArea();
    window->SetRelativeX(FixAdd(window->GetRelativeX(), dx));
    window->SetRelativeY(FixAdd(window->GetRelativeY(), dy));
    window->InvalidateArea();
    return true;
}

void CGUITitleBar::ReadFromStream() {
    const int32_t version = CGUIStreamReader::GetInstance()->ReadInt();
    if (version != kTitleBarVersion) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", "CGUITitleBar::ReadFromStream: Incompatible class version! Current version is " +
                           CGUIString(kTitleBarVersion) + ", read version is " + CGUIString(version) + ".\n");
    }
    caption_ = LoadOwnedLabel(this);
    CGUICompositeObject::ReadFromStream();
}

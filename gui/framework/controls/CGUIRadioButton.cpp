#include "gui/framework/controls/CGUIRadioButton.h"

#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/ControlLabel.h"
#include "gui/framework/controls/CGUIRadioButtonGroup.h"
#include "gui/framework/controls/StateColour.h"

namespace {
constexpr int32_t kRadioLabelSizeProperty = -20;
constexpr int32_t kRadioLabelColourProperty = -29;
constexpr int32_t kRadioPixel = 0x10000;
}  // namespace

CGUIRadioButton::CGUIRadioButton() = default;

CGUIRadioButton::CGUIRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                 CGUIRadioButtonGroup* group, const int32_t& objectId)
    : CGUIObject(x, y, width, height, group, objectId) {}

CGUIRadioButton::CGUIRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                 CGUIRadioButtonGroup* group, const int32_t& objectId, const CGUIString& label)
    : CGUIObject(x, y, width, height, group, objectId) {
    label_ = std::make_unique<CGUIText>(this, label, 0, 0, true);
    StyleLabel();
}

CGUIRadioButton::CGUIRadioButton(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                                 CGUIRadioButtonGroup* group, const int32_t& objectId, const int32_t& labelTextId)
    : CGUIObject(x, y, width, height, group, objectId) {
    label_ = std::make_unique<CGUIText>(this, labelTextId, 0, 0, true);
    StyleLabel();
}

CGUIRadioButton::~CGUIRadioButton() = default;

void CGUIRadioButton::StyleLabel() {
    const CGUIProperties& properties = *CGUIProperties::GetInstance();
    label_->SetFontSize(static_cast<float>(properties.GetGlobalIntegerProperty(kRadioLabelSizeProperty)));
    const auto colour = static_cast<uint32_t>(properties.GetGlobalIntegerProperty(kRadioLabelColourProperty));
    label_->SetTextColors(colour, colour, colour, colour);
}

void CGUIRadioButton::SetSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    InvalidateArea();
}

bool CGUIRadioButton::DoClick(const int32_t&, const int32_t&) {
    SetSelected(true);
    if (auto* group = dynamic_cast<CGUIRadioButtonGroup*>(GetParent())) group->DeselectOthers(this);
    return false;
}

void CGUIRadioButton::Create(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                             bool selected, CGUIRadioButtonGroup* group) {
    CGUIObject::Create(x, y, width, height, group);
    SetSelected(selected);
    if (selected && group) group->DeselectOthers(this);
}

void CGUIRadioButton::ReadFromStream() {
    CGUIStreamReader& reader = *CGUIStreamReader::GetInstance();
    CheckClassVersion("CGUIRadioButton::ReadFromStream", reader.ReadInt());
    label_ = LoadOwnedLabel(this);
    selected_ = reader.ReadBool();
    CGUIObject::ReadFromStream();
}

void CGUIRadioButton::DrawLabel() {
    if (label_) label_->Draw();
}

bool CGUIRadioButton::DoDraw() {
    CGfxWrap& gfx = *CGfxWrap::GetInstance();
    const int32_t x = GetAbsXPos();
    const int32_t y = GetAbsoluteY();
    const int32_t w = GetWidth();
    const int32_t h = GetHeight();
    const int32_t half = h / 2;
    // A bar with a round right end, in the state's colour.
    UseStateColour(gfx, *this);
    gfx.Ellipse(x + w - h, y, x + w, y + h, true);
    gfx.FilledRect(x + half, y, x + w - half, y + h + kRadioPixel);
    // The indicator: ring, dark inside, and the dot when selected.
    UsePropertyColour(gfx, kStandardColourProperty);
    gfx.Ellipse(x, y, x + h, y + h, true);
    gfx.SetForegroundColor(23, 23, 23);
    gfx.Ellipse(x + 3 * kRadioPixel, y + 3 * kRadioPixel, x + h - 2 * kRadioPixel, y + h - 2 * kRadioPixel, true);
    if (selected_) {
        UsePropertyColour(gfx, kFrameColourProperty);
        gfx.Ellipse(x + 5 * kRadioPixel, y + 5 * kRadioPixel, x + h - 4 * kRadioPixel, y + h - 4 * kRadioPixel, true);
    }
    DrawLabel();
    return true;
}

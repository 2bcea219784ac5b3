/*
 * Draws a radio button from a held set of six images, picked by selection and state, with the
 * label on top. The constructors that take a position pass their images, either given or looked up
 * in the global properties, to SetImages, and so does ReadFromStream. DoDraw only reads the held
 * set. The enum's slot order is shared by the property table, the stream and the arithmetic in
 * DoDraw, so a change of order has to be made in all of them.
 */
#include "gui/framework/controls/CGUIImageRadioButton.h"

#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/ClassVersion.h"

CGUIImageRadioButton::CGUIImageRadioButton() = default;

CGUIImageRadioButton::CGUIImageRadioButton(const int32_t& x, const int32_t& y, const int32_t& width,
                                           const int32_t& height, CGUIRadioButtonGroup* group,
                                           const int32_t& objectId, const CGUIString& label)
    : CGUIImageRadioButton(x, y, width, height, group, objectId, label, PropertyImages()) {}

CGUIImageRadioButton::CGUIImageRadioButton(const int32_t& x, const int32_t& y, const int32_t& width,
                                           const int32_t& height, CGUIRadioButtonGroup* group,
                                           const int32_t& objectId, const int32_t& labelTextId)
    : CGUIImageRadioButton(x, y, width, height, group, objectId, labelTextId, PropertyImages()) {}

CGUIImageRadioButton::CGUIImageRadioButton(const int32_t& x, const int32_t& y, const int32_t& width,
                                           const int32_t& height, CGUIRadioButtonGroup* group,
                                           const int32_t& objectId, const CGUIString& label, const Images& images)
    : CGUIRadioButton(x, y, width, height, group, objectId, label) {
    SetImages(images);
}

CGUIImageRadioButton::CGUIImageRadioButton(const int32_t& x, const int32_t& y, const int32_t& width,
                                           const int32_t& height, CGUIRadioButtonGroup* group,
                                           const int32_t& objectId, const int32_t& labelTextId, const Images& images)
    : CGUIRadioButton(x, y, width, height, group, objectId, labelTextId) {
    SetImages(images);
}

CGUIImageRadioButton::Images CGUIImageRadioButton::PropertyImages() {
    // Selected pressed, highlighted, standard; unselected pressed, highlighted, standard.
    constexpr int32_t kProperties[kSlotCount] = {-4, -5, -6, -2, -1, -3};
    // The property singleton is used unchecked, so it must exist before a button is built without
    // explicit images.
    const CGUIProperties& properties = *CGUIProperties::GetInstance();
    Images images{};
    for (size_t i = 0; i < images.size(); ++i) images[i] = properties.GetGlobalIntegerProperty(kProperties[i]);
    return images;
}

void CGUIImageRadioButton::SetImages(const Images& images) { images_.Replace(images); }

void CGUIImageRadioButton::ReadFromStream() {
    CheckClassVersion("CGUIImageRadioButton::ReadFromStream", CGUIStreamReader::GetInstance()->ReadInt());
    // The images come before the base class's data in the stream, so they have to be read first.
    SetImages(ReadImageIds<kSlotCount>());
    CGUIRadioButton::ReadFromStream();
}

bool CGUIImageRadioButton::DoDraw() {
    // Both halves of the enum run pressed, highlighted, standard, so a base slot plus an offset
    // finds the image. An unselected, highlighted button gives 3 + 1 = 4, kUnselectedHighlighted.
    const int32_t first = IsSelected() ? kSelectedPressed : kUnselectedPressed;
    int32_t offset = 2;  // standard
    // Pressed is tested first and wins when the button is also highlighted or focused, which share
    // one image.
    if (IsPressed()) {
        offset = 0;
    } else if (IsHighlighted() || IsFocussed()) {
        offset = 1;
    }
    CGfxWrap::GetInstance()->BlitImg(images_[static_cast<size_t>(first + offset)], GetAbsXPos(), GetAbsoluteY());
    DrawLabel();
    return true;
}

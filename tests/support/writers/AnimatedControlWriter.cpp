/*
 * Writes each animated control as an opening Control tag with ID and version, then its attributes,
 * then the closing tag. The shared object, composite, image and text parts come from the other
 * element writers, and their place among the control's own attributes differs from control to
 * control. Order is what matters here, since the classes read their values in sequence.
 */
#include "tests/support/writers/AnimatedControlWriter.h"

#include "tests/support/writers/GuiControlWriter.h"

namespace testsupport {

namespace {

// Leaves the element open: each caller has to write "/Control" itself after its last attribute.
void Open(GuiStreamWriter& out, int32_t controlId, int32_t version) {
    out.Tag("Control").Int(controlId, "ControlID").Int(version, "Version");
}

}  // namespace

void WriteNavFadeRectangleElement(GuiStreamWriter& out, const NavFadeRectangleDesc& desc) {
    Open(out, kNavFadeRectangleControlId, desc.version);
    out.Short(desc.targetAlpha, "TargetAlpha").Int(desc.fadeDurationMs, "FadeDuration");
    WriteGuiObjectAttributes(out, desc.object);
    out.Tag("/Control");
}

void WriteNavEnlargeMenuElement(GuiStreamWriter& out, const NavEnlargeMenuDesc& desc) {
    Open(out, kNavEnlargeMenuControlId, desc.version);
    // Neighbouring values of one type, such as these two floats, could be swapped without any type
    // error, and the control would simply get the wrong sizes.
    out.Float(desc.fullWidth, "FullWidth").Float(desc.fullHeight, "FullHeight").Int(desc.direction, "Direction");
    out.Float(desc.speed, "Speed").Int(desc.intervalMs, "TimerInterval").Int(desc.background, "BackgroundImage");
    WriteGuiCompositeAttributes(out, desc.composite);
    out.Tag("/Control");
}

void WriteNavHorizontalCyclicElement(GuiStreamWriter& out, const NavHorizontalCyclicDesc& desc) {
    Open(out, kNavHorizontalCyclicControlId, desc.version);
    WriteGuiCompositeAttributes(out, desc.composite);
    // Unlike the enlarge menu and the popup, this control has its own attribute after the
    // composite part.
    out.Bool(desc.singleEntryLayout, "SingleEntryLayout");
    out.Tag("/Control");
}

void WriteNavAnimatedPopupElement(GuiStreamWriter& out, const NavAnimatedPopupDesc& desc) {
    Open(out, kNavAnimatedPopupControlId, desc.version);
    out.Int(desc.image, "Image").Bool(desc.openAtStart, "OpenAtStart");
    out.Float(desc.closingTime, "ClosingTime").Float(desc.openingTime, "OpeningTime");
    out.Bool(desc.moveChildren, "MoveChildren");
    // The final position goes before the start position, and closing time before opening time.
    out.Float(desc.finalX, "FinalX").Float(desc.finalY, "FinalY");
    out.Float(desc.startX, "StartX").Float(desc.startY, "StartY");
    out.Float(desc.finalWidth, "FinalWidth").Float(desc.finalHeight, "FinalHeight");
    WriteGuiCompositeAttributes(out, desc.composite);
    out.Tag("/Control");
}

void WriteNavCountdownElement(GuiStreamWriter& out, const NavCountdownDesc& desc) {
    Open(out, kNavCountdownControlId, desc.version);
    out.Int(desc.prefixTextId, "PrefixText").Int(desc.suffixTextId, "SuffixText").Int(desc.seconds, "Seconds");
    WriteGuiTextElement(out, desc.text);
    WriteGuiIdElement(out, desc.commandId, "Command");
    WriteGuiObjectAttributes(out, desc.object);
    out.Tag("/Control");
}

void WriteNavImageAnimatorElement(GuiStreamWriter& out, const NavImageAnimatorDesc& desc) {
    Open(out, kNavImageAnimatorControlId, desc.version);
    WriteGuiImageAttributes(out, desc.image);
    out.Int(desc.mode, "Mode").Int(desc.intervalMs, "Interval");
    // Any negative frameCount writes the real number: frames {7, 8} with -1 give 2, 7, 8. With
    // frameCount 5 the stream says 5 but still holds two frames, which lets a test write a count
    // that disagrees with the list.
    out.Int(desc.frameCount < 0 ? static_cast<int32_t>(desc.frames.size()) : desc.frameCount, "FrameCount");
    for (int32_t frame : desc.frames) out.Int(frame, "FrameImage");
    out.Tag("/Control");
}

}  // namespace testsupport

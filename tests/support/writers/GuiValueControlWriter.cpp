/*
 * Writes the value and button controls, each as its own fields followed by the body of the class
 * it builds on. Radio button and slider bodies are separate helpers because their image variants
 * embed them whole, after their own version and images. Runs of image IDs share one tag name, so
 * even in tagged text their position alone tells them apart.
 */
#include "tests/support/writers/GuiValueControlWriter.h"

#include <string>
#include <vector>

namespace testsupport {

namespace {

// Leaves the element open: each caller has to write the closing "/Control" tag after its last
// field.
void OpenValueControl(GuiStreamWriter& out, int32_t controlId, int32_t version) {
    out.Tag("Control").Int(controlId, "ControlID").Int(version, "Version");
}

// The radio button's body after its control ID: version, label, selected, the object.
void WriteRadioButtonBody(GuiStreamWriter& out, const GuiRadioButtonDesc& desc) {
    out.Int(desc.version, "Version");
    WriteGuiTextElement(out, desc.label);
    out.Bool(desc.selected, "Selected");
    WriteGuiObjectAttributes(out, desc.object);
}

// Starts with the slider's own version, so an image slider carries two. The value comes before its
// limits and is written as given, with no clamping to them.
void WriteSliderBody(GuiStreamWriter& out, const GuiSliderDesc& desc) {
    out.Int(desc.version, "Version").Int(desc.value, "Value").Int(desc.minimum, "Minimum").Int(desc.maximum, "Maximum");
    WriteGuiObjectAttributes(out, desc.object);
}

}  // namespace

void WriteGuiElementsButtonElement(GuiStreamWriter& out, const GuiElementsButtonDesc& desc) {
    OpenValueControl(out, kGuiElementsButtonControlId, desc.version);
    // Goes state by state: eight pieces for the first state, then eight for the next, 32 IDs in
    // all. The four centres follow as a separate run, not mixed in with their states.
    for (const auto& set : desc.frames) {
        for (int32_t id : set) out.Int(id, "FrameImage");
    }
    for (int32_t id : desc.centres) out.Int(id, "CenterImage");
    WriteGuiButtonAttributes(out, desc.button);
    out.Tag("/Control");
}

void WriteGuiCheckBoxElement(GuiStreamWriter& out, const GuiCheckBoxDesc& desc) {
    OpenValueControl(out, kGuiCheckBoxControlId, desc.version);
    out.Bool(desc.checked, "Checked");
    WriteGuiObjectAttributes(out, desc.object);
    out.Tag("/Control");
}

void WriteGuiImageCheckBoxElement(GuiStreamWriter& out, const GuiImageCheckBoxDesc& desc) {
    OpenValueControl(out, kGuiImageCheckBoxControlId, desc.version);
    // Both sets are always written in full, five checked and then five unchecked, whichever state
    // the flag below selects.
    for (int32_t id : desc.checkedImages) out.Int(id, "CheckedImage");
    for (int32_t id : desc.uncheckedImages) out.Int(id, "UncheckedImage");
    out.Bool(desc.checked, "Checked");
    WriteGuiObjectAttributes(out, desc.object);
    out.Tag("/Control");
}

void WriteGuiNumPadElement(GuiStreamWriter& out, const GuiNumPadDesc& desc) {
    OpenValueControl(out, kGuiNumPadControlId, desc.version);
    out.Int(desc.maxLength, "MaxLength");
    // The buttons are not added here. The caller puts them in the composite's children, for
    // instance from GuiNumPadButtons(); otherwise the child count is 0.
    WriteGuiCompositeAttributes(out, desc.composite);
    out.Tag("/Control");
}

void WriteGuiRadioButtonElement(GuiStreamWriter& out, const GuiRadioButtonDesc& desc) {
    out.Tag("Control").Int(kGuiRadioButtonControlId, "ControlID");
    WriteRadioButtonBody(out, desc);
    out.Tag("/Control");
}

void WriteGuiImageRadioButtonElement(GuiStreamWriter& out, const GuiImageRadioButtonDesc& desc) {
    OpenValueControl(out, kGuiImageRadioButtonControlId, desc.version);
    for (int32_t id : desc.images) out.Int(id, "Image");
    // The embedded body adds the radio button's own version but no second control ID, as the ID
    // was written on opening.
    WriteRadioButtonBody(out, desc.radio);
    out.Tag("/Control");
}

void WriteGuiSliderElement(GuiStreamWriter& out, const GuiSliderDesc& desc) {
    out.Tag("Control").Int(kGuiSliderControlId, "ControlID");
    WriteSliderBody(out, desc);
    out.Tag("/Control");
}

void WriteGuiImageSliderElement(GuiStreamWriter& out, const GuiImageSliderDesc& desc) {
    OpenValueControl(out, kGuiImageSliderControlId, desc.version);
    out.Int(desc.track, "TrackImage").Int(desc.knob, "KnobImage");
    out.Int(desc.knobHighlighted, "KnobHighlightedImage").Int(desc.knobPressed, "KnobPressedImage");
    WriteSliderBody(out, desc.slider);
    out.Tag("/Control");
}

// Builds the buttons as children for a composite description; nothing is written until that
// composite is. All of them keep object ID 0 and command ID 0.
std::vector<GuiObjectDesc> GuiNumPadButtons() {
    const char* labels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "UNDO", "0", "CLEAR"};
    std::vector<GuiObjectDesc> buttons;
    for (int32_t i = 0; i < 12; ++i) {
        GuiButtonDesc button;
        // Three columns and four rows, 50 pixels apart: index 7, labelled "8", lands at x = 7 % 3
        // * 50 = 50 and y = 7 / 3 * 50 = 100. The integer division has to happen before the cast
        // to float.
        button.object = GuiPlain(static_cast<float>(i % 3 * 50), static_cast<float>(i / 3 * 50), 50, 50, 0);
        GuiTextDesc label;
        label.singleLine = true;
        // Needed for the label to appear: with the default ID 0 the literal would not be written.
        label.textId = -1;
        label.literal = labels[i];
        button.label = label;
        buttons.push_back(GuiControlChild(button, &WriteGuiButtonElement));
    }
    return buttons;
}

}  // namespace testsupport

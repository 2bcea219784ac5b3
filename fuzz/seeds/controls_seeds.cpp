// Seeds of the program's controls entry: one element of each control class from its writer,
// in both stream formats, with labels, at another class version and cut short.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/NavControlWriter.h"
#include "tests/support/writers/PictureAnimatorWriter.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

testsupport::GuiTextDesc SeedLabel(const std::string& text) {
    testsupport::GuiTextDesc desc;
    desc.textId = -1;
    desc.literal = text;
    desc.singleLine = true;
    desc.x = 2;
    desc.y = 3;
    return desc;
}

testsupport::GuiObjectDesc SeedPlace() { return testsupport::GuiPlain(30, 10, 40, 20, 77); }

testsupport::NavGenericButtonDesc SeedGeneric(int32_t version, bool labels) {
    testsupport::NavGenericButtonDesc desc;
    desc.version = version;
    desc.icons = {11, 12, 13, 14, 15};
    desc.iconX = 12.5f;
    desc.iconY = 4;
    desc.labelPressedOffset = 2;
    desc.labelShadow = true;
    if (labels) {
        desc.secondLabel = SeedLabel("second");
        desc.imageButton.button.label = SeedLabel("label");
    }
    desc.imageButton.standard = 1, desc.imageButton.pressed = 2, desc.imageButton.highlighted = 3;
    desc.imageButton.grayedOut = 4, desc.imageButton.focused = 5;
    desc.imageButton.button.object = SeedPlace();
    return desc;
}

// One writer per class: the element at a class version, with or without its labels.
using SeedElement = std::function<void(GuiStreamWriter&, int32_t version, bool labels)>;

const std::vector<std::pair<std::string, SeedElement>>& SeedElements() {
    static const std::vector<std::pair<std::string, SeedElement>> elements = {
        {"generic-button",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::WriteNavGenericButtonElement(out, SeedGeneric(v, labels));
         }},
        {"generic-button-ext",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavGenericButtonExtDesc desc;
             desc.version = v;
             desc.secondIcons = {21, 22, 23, 24, 25};
             desc.secondIconX = 8;
             desc.secondIconY = 6;
             if (labels) desc.thirdLabel = SeedLabel("third");
             desc.generic = SeedGeneric(1, labels);
             testsupport::WriteNavGenericButtonExtElement(out, desc);
         }},
        {"generic-button-toggle",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::NavGenericButtonToggleDesc desc;
             desc.version = v;
             desc.backgrounds = {31, 32, 33, 34, 35, 36, 37};
             desc.icons = {41, 42, 43, 44, 45};
             desc.iconX = 3;
             desc.iconY = 5.5f;
             desc.object = SeedPlace();
             testsupport::WriteNavGenericButtonToggleElement(out, desc);
         }},
        {"image",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavImageDesc desc;
             desc.version = v;
             if (labels) desc.text = SeedLabel("image");
             desc.image.imageId = 9;
             desc.image.object = SeedPlace();
             testsupport::WriteNavImageElement(out, desc);
         }},
        {"icon-info",
         [](GuiStreamWriter& out, int32_t v, bool labels) {
             testsupport::NavIconInfoDesc desc;
             desc.version = v;
             desc.background = 51;
             desc.icon = 52;
             desc.iconX = 4;
             desc.iconY = 2;
             if (labels) desc.text = SeedLabel("info");
             desc.object = SeedPlace();
             testsupport::WriteNavIconInfoElement(out, desc);
         }},
        {"map",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::NavMapDesc desc;
             desc.version = v;
             desc.clickCommandId = 0;
             desc.composite = testsupport::GuiComposite(0, 0, 480, 272, 159, {SeedPlace()});
             testsupport::WriteNavMapElement(out, desc);
         }},
        {"picture-animator",
         [](GuiStreamWriter& out, int32_t v, bool) {
             testsupport::PictureAnimatorDesc desc;
             desc.version = v;
             desc.object = SeedPlace();
             desc.mode = 1;
             desc.drawFirst = true;
             desc.pictures = {{51, "a.png"}, {52, "b.png"}, {53, "c.png"}};
             desc.backgroundImage = 54;
             desc.backgroundFile = "back.png";
             testsupport::WritePictureAnimatorElement(out, desc);
         }},
    };
    return elements;
}

std::vector<uint8_t> ControlSeed(GuiStreamFormat format, const SeedElement& write, int32_t version, bool labels) {
    GuiStreamWriter out(format);
    write(out, version, labels);
    std::vector<uint8_t> input{static_cast<uint8_t>(format == GuiStreamFormat::TaggedText ? 1 : 0)};
    const std::vector<uint8_t>& bytes = out.Bytes();
    input.insert(input.end(), bytes.begin(), bytes.end());
    return input;
}

void Controls(seeds::SeedFolder& out) {
    const std::string entry = "app_controls";
    for (const auto& [name, write] : SeedElements()) {
        out.Add(entry, name, ControlSeed(GuiStreamFormat::Binary, write, 1, false));
        out.Add(entry, name + "-tagged", ControlSeed(GuiStreamFormat::TaggedText, write, 1, false));
        out.Add(entry, name + "-labelled", ControlSeed(GuiStreamFormat::Binary, write, 1, true));
        out.Add(entry, name + "-version-2", ControlSeed(GuiStreamFormat::Binary, write, 2, false));
        std::vector<uint8_t> cut = ControlSeed(GuiStreamFormat::Binary, write, 1, false);
        cut.resize(cut.size() / 2);
        out.Add(entry, name + "-cut", cut);
    }
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    Controls(out);
    return out.Finish();
}

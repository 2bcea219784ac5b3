// Seeds of the GUI framework entries: resource containers from the container writer (whole
// and damaged), streams and properties files in both GUI stream formats, and dialogs from
// the element writer.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/GlobalPropertiesWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiStreamWriter.h"
#include "tests/support/writers/ResourceContainerWriter.h"

namespace {

using testsupport::GlobalPropertiesWriter;
using testsupport::GuiComposite;
using testsupport::GuiObjectDesc;
using testsupport::GuiPlain;
using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;
using testsupport::GuiStringEnd;
using testsupport::ResourceContainerWriter;

ResourceContainerWriter SampleContainer() {
    ResourceContainerWriter w;
    w.Add("a.dlg", GuiStreamWriter(GuiStreamFormat::Binary).Int(1).String("dialog").Bytes())
        .Add("b.dlg", std::string(300, 'b'))
        .Add("abc", "three")
        .Add("abcd", "four")
        .Add("abcdefg", "seven")
        .Add("Zed", "upper")
        .Add("e.dlg", "");
    return w;
}

void Containers(seeds::SeedFolder& out) {
    const std::string entry = "gui_resource_container";
    out.Add(entry, "whole", SampleContainer().Build());
    out.Add(entry, "one", ResourceContainerWriter().Add("b.dlg", "b").Build());
    out.Add(entry, "empty-directory", ResourceContainerWriter().Build());
    out.Add(entry, "version-2", SampleContainer().SetVersion(2).Build());
    out.Add(entry, "count-too-big", SampleContainer().SetCount(100).Build());
    out.Add(entry, "loaded-size-cut", SampleContainer().SetLoadedSize(21).Build());
    out.Add(entry, "offset-past-end", SampleContainer().SetEntryOffset(1, 100000).Build());
    out.Add(entry, "size-past-end", SampleContainer().SetEntrySize(2, 100000).Build());
}

std::vector<uint8_t> WithMode(uint8_t mode, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> input{mode};
    input.insert(input.end(), bytes.begin(), bytes.end());
    return input;
}

void Streams(seeds::SeedFolder& out) {
    const std::string entry = "gui_streams";
    const GuiStreamFormat formats[] = {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText};
    for (uint8_t tagged = 0; tagged < 2; ++tagged) {
        const std::string kind = tagged ? "tagged" : "binary";
        GuiStreamWriter values(formats[tagged]);
        values.Tag("Dialog").Int(-5).Hex(0xFF8000).Float(2.5f).String("text", GuiStringEnd::CrLf).Short(-1);
        values.Bool(true).String("", GuiStringEnd::Lf).Tag("/Dialog");
        out.Add(entry, kind + "-values", WithMode(tagged, values.Bytes()));

        GlobalPropertiesWriter properties(formats[tagged]);
        properties.SetFirstID(-21).Integer("font", 3).Integer("size", 14).Float("scale", 1.5f);
        properties.Text("name", "Gr\xC3\xBC\xC3\x9F" "e").Color("frame", 0x00A0B0C0);
        out.Add(entry, kind + "-properties", WithMode(tagged | 2, properties.Build()));
        out.Add(entry, kind + "-properties-version-2",
                WithMode(tagged | 2, GlobalPropertiesWriter(formats[tagged]).SetVersion(2).Build()));
    }
    out.Add(entry, "tagged-overlong", WithMode(1, seeds::Bytes("<a>" + std::string(1100, '7') + "</a>")));
    out.Add(entry, "tagged-cut", seeds::Bytes("\x01<Dialog>\n<Int>12"));
}

GuiObjectDesc Neighboured(GuiObjectDesc desc, int32_t right, int32_t left, int32_t up, int32_t down) {
    desc.hasNeighbours = true;
    desc.right = right, desc.left = left, desc.up = up, desc.down = down;
    return desc;
}

// A form of two columns of three fields whose keys lead from field to field, a hidden and
// a greyed one, beside a nested panel; IDs 1 to 12.
GuiObjectDesc FormDialog() {
    std::vector<GuiObjectDesc> fields;
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t column = 0; column < 2; ++column) {
            const int32_t id = 3 + row * 2 + column;
            GuiObjectDesc field = GuiPlain(10.0f + 150 * column, 10.0f + 40 * row, 140, 30, id);
            fields.push_back(Neighboured(field, column == 0 ? id + 1 : 0, column == 1 ? id - 1 : 0,
                                         row > 0 ? id - 2 : 0, row < 2 ? id + 2 : 9));
        }
    }
    fields[3].grayedOut = true;
    fields[4].invisible = true;
    GuiObjectDesc button = Neighboured(GuiPlain(330, 230, 60, 30, 9), 10, 0, 7, 0);
    GuiObjectDesc cancel = Neighboured(GuiPlain(400, 230, 60, 30, 10), 0, 9, 8, 0);
    cancel.disabled = true;
    GuiObjectDesc panel = GuiComposite(320, 10, 150, 200, 2, {GuiPlain(5, 5, 140, 20, 11), GuiPlain(5, 30, 140.5f, 20, 12)});
    panel.children[0].focussable = false;
    std::vector<GuiObjectDesc> children = fields;
    children.push_back(button);
    children.push_back(cancel);
    children.push_back(panel);
    return GuiComposite(0, 0, 480, 272, 1, children);
}

// Panels inside panels, overlapping, one beyond the screen.
GuiObjectDesc NestedDialog() {
    GuiObjectDesc inner = GuiComposite(10, 10, 100, 60, 4, {GuiPlain(0, 0, 50, 30, 5), GuiPlain(40, 20, 50, 30, 6)});
    GuiObjectDesc middle = GuiComposite(20, 20, 200, 150, 3, {inner, GuiPlain(150, 100, 40, 40, 7)});
    GuiObjectDesc away = GuiComposite(470, 260, 100, 100, 8, {GuiPlain(5, 5, 10, 10, 9)});
    return GuiComposite(0, 0, 480, 272, 1, {middle, GuiComposite(0, 0, 480, 272, 2), away});
}

// Behaviours, layouters and a control that only the entry's user factory knows.
GuiObjectDesc UserPartsDialog() {
    GuiObjectDesc behaving = GuiPlain(10, 10, 100, 40, 2);
    behaving.behaviourId = 5;
    GuiObjectDesc laidOut = GuiPlain(10, 60, 100, 40, 3);
    laidOut.layouterId = 6;
    GuiObjectDesc own = GuiPlain(10, 110, 100, 40, 4);
    own.controlId = 7;
    own.behaviourId = 5;
    own.layouterId = 6;
    GuiObjectDesc panel = GuiComposite(200, 10, 200, 200, 5, {own});
    panel.layouterId = 6;
    return GuiComposite(0, 0, 480, 272, 1, {behaving, laidOut, panel});
}

void Dialogs(seeds::SeedFolder& out) {
    const std::string entry = "gui_dialog";
    struct Dialog {
        const char* name;
        GuiObjectDesc desc;
        bool userFactory;
    };
    GuiObjectDesc newer = FormDialog();
    newer.children.back().compositeVersion = 2;
    GuiObjectDesc olderObject = NestedDialog();
    olderObject.children[0].children[1].version = 0;
    GuiObjectDesc unknown = NestedDialog();
    unknown.children[0].children[0].children[1].controlId = 99;
    GuiObjectDesc moreChildren = FormDialog();
    moreChildren.childCount = 40;
    const Dialog dialogs[] = {
        {"form", FormDialog(), false},
        {"nested", NestedDialog(), false},
        {"plain", Neighboured(GuiPlain(1.5f, 2, 30, 40, 7), 7, 7, 7, 7), false},
        {"user-parts", UserPartsDialog(), true},
        {"user-parts-no-factory", UserPartsDialog(), false},
        {"newer-composite", newer, false},
        {"older-object", olderObject, false},
        {"unknown-control", unknown, true},
        {"more-children-than-written", moreChildren, false},
    };
    const GuiStreamFormat formats[] = {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText};
    for (uint8_t tagged = 0; tagged < 2; ++tagged) {
        const std::string kind = tagged ? "tagged-" : "binary-";
        for (const Dialog& dialog : dialogs) {
            GuiStreamWriter stream(formats[tagged]);
            testsupport::WriteGuiElement(stream, dialog.desc);
            const uint8_t mode = static_cast<uint8_t>(tagged | (dialog.userFactory ? 2 : 0));
            out.Add(entry, kind + dialog.name, WithMode(mode, stream.Bytes()));
        }
        GuiStreamWriter form(formats[tagged]);
        testsupport::WriteGuiElement(form, FormDialog());
        const std::vector<uint8_t>& bytes = form.Bytes();
        out.Add(entry, kind + "form-cut", WithMode(tagged, std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    Containers(out);
    Streams(out);
    Dialogs(out);
    return out.Finish();
}

// Seeds of the GUI framework entries: resource containers from the container writer (whole
// and damaged), streams and properties files in both GUI stream formats, wave files for the
// sound wrapper, language files and resource lists, and dialogs from the element writer.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/writers/GlobalPropertiesWriter.h"
#include "tests/support/writers/GuiCompositeControlWriter.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiStreamWriter.h"
#include "tests/support/writers/GuiValueControlWriter.h"
#include "tests/support/writers/LanguageFileWriter.h"
#include "tests/support/writers/ResourceContainerWriter.h"
#include "tests/support/writers/WaveImageWriter.h"
#include "tests/support/writers/ResourceListWriter.h"

namespace {

using testsupport::GlobalPropertiesWriter;
using testsupport::GuiComposite;
using testsupport::GuiObjectDesc;
using testsupport::GuiPlain;
using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;
using testsupport::GuiStringEnd;
using testsupport::ResourceContainerWriter;

// Returns a fresh writer by value, so each caller can damage its own copy and the seeds never
// share a fault. The names are chosen for lookup: "abc" is a prefix of "abcd" and that of
// "abcdefg", "Zed" starts with a capital, and "e.dlg" has no content at all.
ResourceContainerWriter SampleContainer() {
    ResourceContainerWriter w;
    // The first entry holds a real binary GUI stream; the second is 300 bytes long, more than a
    // single length byte could count.
    w.Add("a.dlg", GuiStreamWriter(GuiStreamFormat::Binary).Int(1).String("dialog").Bytes())
        .Add("b.dlg", std::string(300, 'b'))
        .Add("abc", "three")
        .Add("abcd", "four")
        .Add("abcdefg", "seven")
        .Add("Zed", "upper")
        .Add("e.dlg", "");
    return w;
}

// Writes the sound containers first, then variants that each change one header or directory field
// of the same sample, so a change in behaviour can be traced to that field.
void Containers(seeds::SeedFolder& out) {
    const std::string entry = "gui_resource_container";
    out.Add(entry, "whole", SampleContainer().Build());
    out.Add(entry, "one", ResourceContainerWriter().Add("b.dlg", "b").Build());
    out.Add(entry, "empty-directory", ResourceContainerWriter().Build());
    out.Add(entry, "version-2", SampleContainer().SetVersion(2).Build());
    // The directory claims 100 entries while SampleContainer adds seven.
    out.Add(entry, "count-too-big", SampleContainer().SetCount(100).Build());
    out.Add(entry, "loaded-size-cut", SampleContainer().SetLoadedSize(21).Build());
    // The contents come to little more than 300 bytes, so an offset of 100000, like the size of
    // 100000 below, points far outside the container.
    out.Add(entry, "offset-past-end", SampleContainer().SetEntryOffset(1, 100000).Build());
    out.Add(entry, "size-past-end", SampleContainer().SetEntrySize(2, 100000).Build());
}

// Puts the mode byte in front of the payload, which itself stays unchanged. What the bits mean
// depends on the entry, so each caller builds the mode for its own entry.
std::vector<uint8_t> WithMode(uint8_t mode, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> input{mode};
    input.insert(input.end(), bytes.begin(), bytes.end());
    return input;
}

// Mode byte here: bit 0 tagged text, bit 1 a properties file instead of plain stream values. That
// gives 0 and 1 for the value streams, 2 and 3 for the properties.
void Streams(seeds::SeedFolder& out) {
    const std::string entry = "gui_streams";
    // The order matters: the loop variable is both the index into this array and bit 0 of the
    // mode, so swapping the two would label each stream with the other format.
    const GuiStreamFormat formats[] = {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText};
    for (uint8_t tagged = 0; tagged < 2; ++tagged) {
        const std::string kind = tagged ? "tagged" : "binary";
        GuiStreamWriter values(formats[tagged]);
        // The values mix signs, types and line ends, with an empty string among them, between an
        // opening and a closing tag.
        values.Tag("Dialog").Int(-5).Hex(0xFF8000).Float(2.5f).String("text", GuiStringEnd::CrLf).Short(-1);
        values.Bool(true).String("", GuiStringEnd::Lf).Tag("/Dialog");
        out.Add(entry, kind + "-values", WithMode(tagged, values.Bytes()));

        GlobalPropertiesWriter properties(formats[tagged]);
        properties.SetFirstID(-21).Integer("font", 3).Integer("size", 14).Float("scale", 1.5f);
        // The literal is split before the "e" because a hex escape takes every hex digit that
        // follows; unsplit, \x9Fe would be read as one escape. The bytes are UTF-8, two for each
        // of the two non-ASCII letters.
        properties.Text("name", "Gr\xC3\xBC\xC3\x9F" "e").Color("frame", 0x00A0B0C0);
        out.Add(entry, kind + "-properties", WithMode(tagged | 2, properties.Build()));
        out.Add(entry, kind + "-properties-version-2",
                WithMode(tagged | 2, GlobalPropertiesWriter(formats[tagged]).SetVersion(2).Build()));
    }
    // One value of 1100 digits between its tags, far longer than any number needs; the mode is 1,
    // tagged text without properties.
    out.Add(entry, "tagged-overlong", WithMode(1, seeds::Bytes("<a>" + std::string(1100, '7') + "</a>")));
    // The mode byte is part of the literal here, so WithMode is not used. The escape ends at "<",
    // which is no hex digit. The text stops after the digits, with both tags still open.
    out.Add(entry, "tagged-cut", seeds::Bytes("\x01<Dialog>\n<Int>12"));
}

// Each odd format starts as a copy of a plain one and changes a single field, so the seed differs
// from a playable file in that field only.
void Sounds(seeds::SeedFolder& out) {
    using testsupport::WaveFormatFields;
    using testsupport::WaveImageWriter;
    const std::string entry = "gui_sound";
    WaveFormatFields mono8;
    mono8.bits = 8;
    mono8.rate = 8000;
    WaveFormatFields stereo16;
    stereo16.channels = 2;
    WaveFormatFields tag2 = mono8;
    tag2.tag = 2;
    WaveFormatFields lyingAlign = stereo16;
    // Two channels of 16-bit samples take 4 bytes a frame, so an alignment of 3 contradicts the
    // other fields.
    lyingAlign.blockAlign = 3;
    // Eight samples, or 16 bytes: four stereo frames, with both ends of the 16-bit range among
    // them.
    const std::vector<uint8_t> pcm = WaveImageWriter::Pcm16({0, 1000, -1000, 32767, -32768, 5, 7, 9});
    // 8-bit wave samples are unsigned with silence at 128, so these four are silence, 72 above, 72
    // below, and silence again.
    out.Add(entry, "mono8", WaveImageWriter::Simple(mono8, {128, 200, 56, 128}));
    out.Add(entry, "stereo16", WaveImageWriter::Simple(stereo16, pcm));
    out.Add(entry, "tag-2", WaveImageWriter::Simple(tag2, {1, 2}));
    out.Add(entry, "header-only", WaveImageWriter::Simple(mono8, {}));
    std::vector<uint8_t> cut = WaveImageWriter::Simple(mono8, {1, 2});
    // A canonical header takes 44 bytes, with the format fields from byte 20 to 35, so 30 bytes
    // end in the middle of those fields, before any data chunk.
    cut.resize(30);
    out.Add(entry, "cut-30", cut);
    out.Add(entry, "block-align-lies", WaveImageWriter::Simple(lyingAlign, pcm));
    // Another chunk before the samples: the loader takes the canonical layout only.
    out.Add(entry, "list-before-data",
            WaveImageWriter().Fmt(stereo16).Chunk("LIST", {'I', 'N', 'F', 'O'}).Data(pcm).Image());
}

// Mode byte: bits 0-1 the file (0 language, 1 images, 2 fonts, 3 sounds), bit 2 tagged
// text, bit 3 preloading.
void LanguagesAndLists(seeds::SeedFolder& out) {
    using testsupport::LanguageFileWriter;
    using testsupport::LanguageLineEnd;
    using testsupport::ResourceListKind;
    using testsupport::ResourceListWriter;
    const std::string entry = "gui_language_lists";
    out.Add(entry, "language-crlf", WithMode(0, LanguageFileWriter().NumberedLines("Text ", 10).Build()));
    // Everything the first seed has is varied at once: no byte order mark, bare line feeds, a line
    // feed inside a text, an empty line, and a last line without an end.
    out.Add(entry, "language-lf-no-mark",
            WithMode(0, LanguageFileWriter().SetByteOrderMark(false).SetLineEnd(LanguageLineEnd::Lf)
                            .Line("a\nb").Line("").Line("Gr\xC3\xBC\xC3\x9F" "e").SetLastLineEnded(false).Build()));
    out.Add(entry, "language-1100", WithMode(0, LanguageFileWriter().NumberedLines("L", 1100).Build()));
    // A UTF-8 byte order mark is three bytes long, so files of 0 to 3 bytes cover the lengths at
    // which a check for it could run out of data. The length also makes the seed's name, from
    // "language-0-bytes" to "language-3-bytes".
    for (const char* tiny : {"", "a", "ab", "abc"}) {
        out.Add(entry, "language-" + std::to_string(std::string(tiny).size()) + "-bytes", WithMode(0, seeds::Bytes(tiny)));
    }
    const GuiStreamFormat formats[] = {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText};
    for (uint8_t tagged = 0; tagged < 2; ++tagged) {
        const std::string kind = tagged ? "tagged" : "binary";
        const GuiStreamFormat format = formats[tagged];
        // Builds the mode from the list number in bits 0-1 and the two flags. Sounds as tagged
        // text with preloading give 3 | 4 | 8 = 15; binary images with preloading give 1 | 8 = 9.
        const auto mode = [tagged](uint8_t list, bool preload) {
            return static_cast<uint8_t>(list | (tagged ? 4 : 0) | (preload ? 8 : 0));
        };
        ResourceListWriter images(ResourceListKind::Images, format);
        // The IDs start below zero, and the last image has an empty path, so preloading also meets
        // an entry that names no file.
        images.SetFirstID(-48).Image("edge.png", true, 3).Image("first.png").Image("");
        out.Add(entry, kind + "-images", WithMode(mode(1, true), images.Build()));
        out.Add(entry, kind + "-images-last",
                WithMode(mode(1, false), ResourceListWriter(ResourceListKind::Images, format)
                                             .SetFirstID(1702).Image("a.png").Image("b.png").Image("c.png").Build()));
        // The range covers every 32-bit ID with one image behind it. Last minus first plus one is
        // 4294967296, which does not fit in 32 bits, so a count worked out in that width would
        // wrap to 0.
        out.Add(entry, kind + "-images-every-id",
                WithMode(mode(1, false), ResourceListWriter(ResourceListKind::Images, format)
                                             .SetFirstID(INT32_MIN).SetLastID(INT32_MAX).Image("a.png").Build()));
        ResourceListWriter fonts(ResourceListKind::Fonts, format);
        // SetCount comes after three fonts were added, so the file announces 40 and ends long
        // before that.
        fonts.SetFirstID(-1).Font("small.ttf", 10, 1).Font("", 0).Font("big.ttf", 20).SetCount(40);
        out.Add(entry, kind + "-fonts", WithMode(mode(2, true), fonts.Build()));
        out.Add(entry, kind + "-fonts-empty-path",
                WithMode(mode(2, false),
                         ResourceListWriter(ResourceListKind::Fonts, format).SetFirstID(3).Font("", 9).Build()));
        ResourceListWriter sounds(ResourceListKind::Sounds, format);
        sounds.SetFirstID(1).Sound("click.wav", true).Sound("").Sound("beep.wav");
        out.Add(entry, kind + "-sounds", WithMode(mode(3, true), sounds.Build()));
        out.Add(entry, kind + "-sounds-version-2",
                WithMode(mode(3, false), ResourceListWriter(ResourceListKind::Sounds, format).SetVersion(2).Build()));
    }
}

// Takes the descriptor by value and returns the changed copy, so a call can wrap GuiPlain
// directly. Mind the order, right, left, up, down: four plain integers in a row let a swap compile
// unnoticed.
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
            // IDs run row by row from 3 to 8: row 1, column 1 gives 3 + 2 + 1 = 6.
            const int32_t id = 3 + row * 2 + column;
            GuiObjectDesc field = GuiPlain(10.0f + 150 * column, 10.0f + 40 * row, 140, 30, id);
            // Sideways keys stay within the row, up and down move by one row, which is 2 IDs, and
            // 0 stands at the edges. Field 6 gets right 0, left 5, up 4, down 8. The last row
            // leads down to the button with ID 9.
            fields.push_back(Neighboured(field, column == 0 ? id + 1 : 0, column == 1 ? id - 1 : 0,
                                         row > 0 ? id - 2 : 0, row < 2 ? id + 2 : 9));
        }
    }
    // Index is ID minus 3, so field 6 is greyed and field 7 is hidden. Both stay in the key chain:
    // field 5 leads right to 6, and the button leads up to 7.
    fields[3].grayedOut = true;
    fields[4].invisible = true;
    GuiObjectDesc button = Neighboured(GuiPlain(330, 230, 60, 30, 9), 10, 0, 7, 0);
    GuiObjectDesc cancel = Neighboured(GuiPlain(400, 230, 60, 30, 10), 0, 9, 8, 0);
    // The button's right key leads here, so moving the focus also meets a disabled target.
    cancel.disabled = true;
    GuiObjectDesc panel = GuiComposite(320, 10, 150, 200, 2, {GuiPlain(5, 5, 140, 20, 11), GuiPlain(5, 30, 140.5f, 20, 12)});
    panel.children[0].focussable = false;
    std::vector<GuiObjectDesc> children = fields;
    children.push_back(button);
    children.push_back(cancel);
    // The panel has to stay the last child: Dialogs changes the version of children.back() and
    // means this composite.
    children.push_back(panel);
    return GuiComposite(0, 0, 480, 272, 1, children);
}

// Panels inside panels, overlapping, one beyond the screen.
GuiObjectDesc NestedDialog() {
    // Child positions count from the parent, so control 5 lies at 30,30 on the screen: 0 + 10 +
    // 20. Controls 5 and 6 overlap in a patch of 10 by 10. Dialogs reaches into this tree by
    // index, so the order of the children must hold.
    GuiObjectDesc inner = GuiComposite(10, 10, 100, 60, 4, {GuiPlain(0, 0, 50, 30, 5), GuiPlain(40, 20, 50, 30, 6)});
    GuiObjectDesc middle = GuiComposite(20, 20, 200, 150, 3, {inner, GuiPlain(150, 100, 40, 40, 7)});
    // Starts inside the 480 by 272 screen and ends at 570,360; its child spans 475,265 to 485,275
    // and so crosses the screen's edge too.
    GuiObjectDesc away = GuiComposite(470, 260, 100, 100, 8, {GuiPlain(5, 5, 10, 10, 9)});
    // Control 2 covers the whole screen and comes after the middle panel, so the two compete for
    // the same points.
    return GuiComposite(0, 0, 480, 272, 1, {middle, GuiComposite(0, 0, 480, 272, 2), away});
}

// Behaviours, layouters and a control that only the entry's user factory knows.
GuiObjectDesc UserPartsDialog() {
    GuiObjectDesc behaving = GuiPlain(10, 10, 100, 40, 2);
    behaving.behaviourId = 5;
    GuiObjectDesc laidOut = GuiPlain(10, 60, 100, 40, 3);
    laidOut.layouterId = 6;
    // This control combines all three user-made parts and sits inside a panel that has a user
    // layouter as well, so the factory is also needed below the top level.
    GuiObjectDesc own = GuiPlain(10, 110, 100, 40, 4);
    own.controlId = 7;
    own.behaviourId = 5;
    own.layouterId = 6;
    GuiObjectDesc panel = GuiComposite(200, 10, 200, 200, 5, {own});
    panel.layouterId = 6;
    return GuiComposite(0, 0, 480, 272, 1, {behaving, laidOut, panel});
}

// The composite controls side by side, placed for the entry's fixed input: the message box
// first (its button takes the first focus, Enter closes it; a tap at 479,271 hits the
// button), the pulldown header under 5,5, the window's "X" under 100,60 and a list entry
// under 240,136; a multi-toggle and a radio group beside them. Without texts: the entry
// has no localisation or properties while it loads.
GuiObjectDesc CompositeControlsDialog(float listGap = 5, bool windowOfFour = false) {
    using namespace testsupport;
    GuiMessageBoxDesc box;
    box.text = "Saved";
    GuiButtonDesc ok;
    ok.object = GuiPlain(0, 60, 100, 30, 12);
    // The button ends at 379 + 100 = 479 and spans 260 to 290 downwards, so the tap at 479,271
    // lands right on its edge. Moving the box left or narrowing the button would lose the tap.
    box.composite = GuiComposite(379, 200, 100, 100, 11, {GuiControlChild(ok, &WriteGuiButtonElement)});
    GuiPulldownMenuDesc menu;
    menu.composite = GuiComposite(
        0, 0, 60, 20, 13, {GuiPlain(0, 0, 60, 20, 14), GuiPlain(0, 0, 60, 30, 15), GuiPlain(0, 0, 60, 30, 16)});
    GuiWindowDesc window;
    window.restoredHeight = 150;
    window.composite = GuiComposite(0, 40, 110, 150, 2, GuiStandardWindowChildren(110, 150, false));
    // Drops the last of the standard children, so the window is one child short of its usual set.
    if (windowOfFour) window.composite.children.pop_back();
    GuiScrollableListDesc list;
    // Item height plus gap is the pitch: 20 + 5 = 25. A gap of -20 makes it 0, the case where a
    // division by the pitch has no result.
    list.itemHeight = 20, list.visibleHeight = 100, list.gap = listGap;
    list.open = true, list.scrollToLast = true, list.repeatInterval = 50;
    GuiImageDesc background;
    background.object = GuiPlain(0, 0, 180, 100, 0);
    list.composite = GuiComposite(220, 100, 200, 100, 3,
                                  {GuiControlChild(background, &WriteGuiImageElement),
                                   GuiStandardScrollBarChild(180, 0, 20, 100, 4)});
    // Entries follow the background and the scroll bar. They sit at -25, 0, 25, 50, 75 and 100, so
    // the first lies above the 100 high view and the last below it. The tap at 240,136 is 20,36
    // within the list and meets the third entry, ID 7. These places keep a pitch of 25 whatever
    // listGap is.
    for (int32_t i = 0; i < 6; ++i) {
        list.composite.children.push_back(GuiPlain(0, -25.0f + 25 * static_cast<float>(i), 180, 20, 5 + i));
    }
    GuiVersionedCompositeDesc toggle;
    toggle.controlId = kGuiMultiToggleButtonControlId;
    toggle.composite = GuiComposite(120, 170, 60, 30, 17, {GuiPlain(0, 0, 60, 30, 18), GuiPlain(0, 0, 60, 30, 19)});
    // Unlike the toggle above, this one keeps the descriptor's default control ID, which stands
    // for the radio group.
    GuiVersionedCompositeDesc group;
    group.composite = GuiComposite(120, 210, 90, 30, 20, {GuiPlain(0, 0, 40, 30, 21), GuiPlain(45, 0, 40, 30, 22)});
    return GuiComposite(0, 0, 480, 272, 1,
                        {GuiControlChild(box, &WriteGuiMessageBoxElement),
                         GuiControlChild(menu, &WriteGuiPulldownMenuElement),
                         GuiControlChild(window, &WriteGuiWindowElement),
                         GuiControlChild(list, &WriteGuiScrollableListElement),
                         GuiControlChild(toggle, &WriteGuiVersionedCompositeElement),
                         GuiControlChild(group, &WriteGuiVersionedCompositeElement)});
}

// The value and button controls placed for the entry's fixed input: a slider under 5,5
// (its streamed value outside the range), a check box under 100,60, a num pad whose "1"
// lies under 240,136 and a radio group under 479,271; the image controls, the elements
// button and a blinking cursor beside them. Without labels, as above. A slider of an
// empty range and a pad with a plain child in a key position are the damaged variants.
GuiObjectDesc ValueControlsDialog(bool emptySlider = false, bool padWithPlainChild = false) {
    using namespace testsupport;
    GuiSliderDesc slider;
    // Above the maximum in both variants, 10 or 0, so loading always has a value outside the range
    // to deal with.
    slider.value = 15;
    slider.maximum = emptySlider ? 0 : 10;
    slider.object = GuiPlain(0, 0, 120, 20, 2);
    GuiCheckBoxDesc box;
    box.object = GuiPlain(80, 40, 40, 40, 3);
    GuiNumPadDesc pad;
    pad.maxLength = 3;
    std::vector<GuiObjectDesc> keys;
    // Twelve keys in three columns and four rows of 50 by 50 fill the 150 by 200 pad exactly. i /
    // 3 is an integer division on purpose: key 4 lands at 50,50. Key 0 covers 200,100 to 250,150
    // on the screen, which holds the tap at 240,136.
    for (int32_t i = 0; i < 12; ++i) {
        GuiButtonDesc key;
        key.object = GuiPlain(static_cast<float>(i % 3 * 50), static_cast<float>(i / 3 * 50), 50, 50, 0);
        keys.push_back(GuiControlChild(key, &WriteGuiButtonElement));
    }
    // The plain control takes the exact rectangle of key 4, so only its kind differs from what the
    // pad expects there.
    if (padWithPlainChild) keys[4] = GuiPlain(50, 50, 50, 50, 0);
    pad.composite = GuiComposite(200, 100, 150, 200, 4, keys);
    GuiRadioButtonDesc left, right;
    left.selected = true;
    left.object = GuiPlain(0, 0, 38, 30, 6);
    right.object = GuiPlain(40, 0, 39, 30, 7);
    GuiVersionedCompositeDesc group;
    // The group spans 400,240 to 480,272 and so holds the point 479,271 in its last corner, while
    // its buttons end at 270.
    group.composite = GuiComposite(400, 240, 80, 32, 5,
                                   {GuiControlChild(left, &WriteGuiRadioButtonElement),
                                    GuiControlChild(right, &WriteGuiRadioButtonElement)});
    GuiImageSliderDesc imageSlider;
    imageSlider.track = 1, imageSlider.knob = 2;
    // The empty variant sets both ends to 4, so the range is empty at a value other than zero.
    imageSlider.slider.minimum = 4, imageSlider.slider.maximum = emptySlider ? 4 : 8;
    imageSlider.slider.object = GuiPlain(0, 60, 6, 20, 8);
    GuiImageCheckBoxDesc imageBox;
    imageBox.checkedImages = {1, 2, 3, 4, 5};
    imageBox.object = GuiPlain(0, 100, 30, 30, 9);
    GuiImageRadioButtonDesc imageRadio;
    imageRadio.images = {1, 2, 3, 4, 5, 6};
    imageRadio.radio.object = GuiPlain(40, 100, 30, 30, 10);
    GuiElementsButtonDesc elements;
    // Only one set of frames and one centre are filled; the others keep their defaults, so the
    // button has states with and without pictures.
    elements.frames[0] = {1, 2, 3, 4, 5, 6, 7, 8};
    elements.centres[2] = 9;
    elements.button.object = GuiPlain(0, 140, 60, 30, 11);
    GuiCursorDesc cursor;
    cursor.blinkInterval = 100;
    cursor.onPhase = true;
    cursor.object = GuiPlain(70, 140, 1, 16, 12);
    return GuiComposite(0, 0, 480, 272, 1,
                        {GuiControlChild(slider, &WriteGuiSliderElement), GuiControlChild(box, &WriteGuiCheckBoxElement),
                         GuiControlChild(pad, &WriteGuiNumPadElement),
                         GuiControlChild(group, &WriteGuiVersionedCompositeElement),
                         GuiControlChild(imageSlider, &WriteGuiImageSliderElement),
                         GuiControlChild(imageBox, &WriteGuiImageCheckBoxElement),
                         GuiControlChild(imageRadio, &WriteGuiImageRadioButtonElement),
                         GuiControlChild(elements, &WriteGuiElementsButtonElement),
                         GuiControlChild(cursor, &WriteGuiCursorElement)});
}

// Writes every dialog in both stream formats, plus one cut form per format. Mode byte: bit 0
// tagged text, bit 1 the user factory.
void Dialogs(seeds::SeedFolder& out) {
    const std::string entry = "gui_dialog";
    struct Dialog {
        const char* name;
        GuiObjectDesc desc;
        bool userFactory;
    };
    GuiObjectDesc newer = FormDialog();
    // The last child is the nested panel, so the root still has the usual version and loading gets
    // as far as the ninth child before it meets the newer one.
    newer.children.back().compositeVersion = 2;
    GuiObjectDesc olderObject = NestedDialog();
    // Picks control 7, a plain child of the middle panel, after the inner panel has been written
    // in full.
    olderObject.children[0].children[1].version = 0;
    GuiObjectDesc unknown = NestedDialog();
    // Picks control 6, three levels below the root. Its row turns the user factory on, so the
    // number is met with that factory present.
    unknown.children[0].children[0].children[1].controlId = 99;
    GuiObjectDesc moreChildren = FormDialog();
    // The root announces 40 children and only nine follow, so reading runs into the end of the
    // stream.
    moreChildren.childCount = 40;
    // The two user-parts rows hold the same dialog and differ only in the factory bit, which shows
    // loading with and without the parts being known.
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
        {"composite-controls", CompositeControlsDialog(), false},
        {"composite-controls-zero-pitch", CompositeControlsDialog(-20), false},
        {"composite-controls-window-of-four", CompositeControlsDialog(5, true), false},
        {"value-controls", ValueControlsDialog(), false},
        {"value-controls-empty-slider", ValueControlsDialog(true), false},
        {"value-controls-pad-with-plain-child", ValueControlsDialog(false, true), false},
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
        // Half the bytes of a valid form, so the stream breaks off within the children. The
        // reference stays valid because form lives until the end of the loop body.
        out.Add(entry, kind + "form-cut", WithMode(tagged, std::vector<uint8_t>(bytes.begin(), bytes.begin() + bytes.size() / 2)));
    }
}

}  // namespace

// The groups do not depend on each other, and their order is free; Finish comes last because its
// result becomes the exit code.
int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    Containers(out);
    Streams(out);
    Sounds(out);
    LanguagesAndLists(out);
    Dialogs(out);
    return out.Finish();
}

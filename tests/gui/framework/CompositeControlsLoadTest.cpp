// The factory's composite controls against bad streams: newer class versions and children
// that are missing or of the wrong class fail the load with the class's own message.
#include <gtest/gtest.h>

#include <functional>

#include "tests/gui/framework/CompositeControlsFixture.h"

namespace {

using testsupport::GuiComposite;
using testsupport::GuiObjectDesc;
using testsupport::GuiStreamWriter;

using CompositeControlsLoadTest = CompositeControlsTest;

// One element that must fail to load: name labels the failure output, write produces the stream,
// and logged is the complete text of the first error expected, newline included.
struct BadStream {
    const char* name;
    std::function<void(GuiStreamWriter&)> write;
    std::string logged;
};

// Hides the descriptor type, so that different controls fit in one table. The descriptor is
// captured by value because the tables are returned from functions whose local descriptors are
// gone by the time the stream is written.
template <typename Desc>
std::function<void(GuiStreamWriter&)> Writing(Desc desc, void (*write)(GuiStreamWriter&, const Desc&)) {
    return [desc, write](GuiStreamWriter& out) { write(out, desc); };
}

// An element with a chosen control ID and class version, for the controls that have no descriptor
// of their own here. Without a composite argument it is written from a default description.
testsupport::GuiVersionedCompositeDesc Versioned(int32_t controlId, int32_t version, GuiObjectDesc composite = {}) {
    testsupport::GuiVersionedCompositeDesc desc;
    desc.controlId = controlId;
    desc.version = version;
    desc.composite = std::move(composite);
    return desc;
}

// The argument where holds everything before "Current version", spaces included, since the test
// compares whole messages. VersionText("X: ", 2) gives "X: Current version is 1, read version is
// 2." and a newline.
std::string VersionText(const std::string& where, int32_t read) {
    return where + "Current version is 1, read version is " + std::to_string(read) + ".\n";
}

// Only the version differs from each descriptor's defaults. Version 2 is tried for every control,
// and the title bar also gets 0, which shows that there an older version is refused as well as a
// newer one.
std::vector<BadStream> VersionCases() {
    using namespace testsupport;
    GuiTitleBarDesc title;
    title.version = 0;
    GuiTitleBarDesc title2;
    title2.version = 2;
    GuiWindowDesc window;
    window.version = 2;
    GuiScrollableListDesc list;
    list.version = 2;
    GuiMessageBoxDesc box;
    box.version = 2;
    GuiPulldownMenuDesc menu;
    menu.version = 2;
    // The wording most classes share. The window and the message box have runs of spaces in their
    // messages, so those are spelled out in full below.
    const std::string plain = ": Incompatible class version! ";
    return {
        {"radio group", Writing(Versioned(kGuiRadioButtonGroupControlId, 2), &WriteGuiVersionedCompositeElement),
         VersionText("CGUIRadioButtonGroup::ReadFromStream" + plain, 2)},
        {"multi-toggle", Writing(Versioned(kGuiMultiToggleButtonControlId, 2), &WriteGuiVersionedCompositeElement),
         VersionText("CGUIMultiToggleButton::ReadFromStream" + plain, 2)},
        {"scroll bar", Writing(Versioned(kGuiScrollBarControlId, 2), &WriteGuiVersionedCompositeElement),
         VersionText("CGUIScrollBar::ReadFromStream" + plain, 2)},
        {"title bar 0", Writing(title, &WriteGuiTitleBarElement),
         VersionText("CGUITitleBar::ReadFromStream" + plain, 0)},
        {"title bar 2", Writing(title2, &WriteGuiTitleBarElement),
         VersionText("CGUITitleBar::ReadFromStream" + plain, 2)},
        {"window", Writing(window, &WriteGuiWindowElement),
         VersionText("CGUIWindow::ReadFromStream:             Incompatible class version! ", 2)},
        {"list", Writing(list, &WriteGuiScrollableListElement),
         VersionText("CGUIScrollableList::ReadFromStream" + plain, 2)},
        {"message box", Writing(box, &WriteGuiMessageBoxElement),
         VersionText("CGUIMessageBox::ReadFromStream:             Incompatible class version!             ", 2)},
        {"pulldown", Writing(menu, &WriteGuiPulldownMenuElement),
         VersionText("CGUIPulldownMenu::ReadFromStream" + plain, 2)},
    };
}

// Children are identified by position, and a missing child is reported with the same "is not a"
// wording as one of the wrong class. Each case therefore breaks one position and expects its index
// and role in the message.
std::vector<BadStream> ChildCases() {
    using namespace testsupport;
    GuiWindowDesc fourChildren;
    fourChildren.composite = GuiComposite(0, 0, 200, 150, 1, GuiStandardWindowChildren(200, 150));
    // The standard window has five children; without the last, index 4, the close button, is the
    // first one not found.
    fourChildren.composite.children.pop_back();
    GuiWindowDesc imageAsOK;
    imageAsOK.composite = GuiComposite(0, 0, 200, 150, 1, GuiStandardWindowChildren(200, 150));
    // Replaces the child at index 1, the OK button, with an image; the number of children stays
    // right, so only the class check can catch it.
    imageAsOK.composite.children[1] = ImageChild(0, 0, 10, 10, 0);

    GuiObjectDesc image = ImageChild(0, 0, 20, 100, -3);
    GuiImageButtonDesc upDesc;
    upDesc.button.object = GuiPlain(2, 2, 16, 16, -2);
    GuiObjectDesc up = GuiControlChild(upDesc, &WriteGuiImageButtonElement);
    // A copy of the up button, ID included. That does not matter here: the bar already fails at
    // child 0, which is a button where the background image belongs.
    GuiObjectDesc down = up;
    const GuiVersionedCompositeDesc swapped =
        Versioned(kGuiScrollBarControlId, 1, GuiComposite(0, 0, 20, 100, 9, {up, image, down}));
    // Background and up button are in their places, so the load gets as far as index 2 and fails
    // on the missing down button.
    const GuiVersionedCompositeDesc two =
        Versioned(kGuiScrollBarControlId, 1, GuiComposite(0, 0, 20, 100, 9, {image, up}));

    // Serves as the base for three cases: alone it has no child 1, and the copies below add a
    // child 1 that is wrong in different ways.
    GuiScrollableListDesc onlyBackground;
    onlyBackground.composite = GuiComposite(0, 0, 200, 100, 7, {ImageChild(0, 0, 180, 100, 0)});
    GuiScrollableListDesc compositeAsBar = onlyBackground;
    // A plain composite has the bar's place and size but not its class.
    compositeAsBar.composite.children.push_back(GuiComposite(180, 0, 20, 100, 50));
    // A bar whose down button lost its ID.
    GuiImageButtonDesc strayDesc;
    // The ID is 5 where the list looks for -1. The button has the right class and position, so the
    // bar itself loads; it is the list that refuses it, because it looks up the bar's parts by ID.
    // Hence the expected message comes from the list, not from the bar.
    strayDesc.button.object = GuiPlain(2, 82, 16, 16, 5);
    GuiScrollableListDesc barWithoutDown = onlyBackground;
    barWithoutDown.composite.children.push_back(GuiControlChild(
        Versioned(
            kGuiScrollBarControlId, 1,
            GuiComposite(180, 0, 20, 100, 50, {image, up, GuiControlChild(strayDesc, &WriteGuiImageButtonElement)})),
        &WriteGuiVersionedCompositeElement));

    GuiMessageBoxDesc plainFirst;
    // The message box expects its closing button as child 0, and a plain object there is refused.
    plainFirst.composite = GuiComposite(0, 0, 200, 100, 3, {PlainChild(0, 0, 10, 10, 4)});

    return {
        {"window of four", Writing(fourChildren, &WriteGuiWindowElement),
         "CGUIWindow::ReadFromStream: Child 4 is not a CGUIButton (close button).\n"},
        {"window with an image as OK", Writing(imageAsOK, &WriteGuiWindowElement),
         "CGUIWindow::ReadFromStream: Child 1 is not a CGUIButton (OK button).\n"},
        {"bar in another order", Writing(swapped, &WriteGuiVersionedCompositeElement),
         "CGUIScrollBar::ReadFromStream: Child 0 is not a CGUIImage (background).\n"},
        {"bar of two", Writing(two, &WriteGuiVersionedCompositeElement),
         "CGUIScrollBar::ReadFromStream: Child 2 is not a CGUIImageButton (down button).\n"},
        {"list without bar", Writing(onlyBackground, &WriteGuiScrollableListElement),
         "CGUIScrollableList::ReadFromStream: Child 1 is not a CGUIScrollBar (scroll bar).\n"},
        {"list with a composite as bar", Writing(compositeAsBar, &WriteGuiScrollableListElement),
         "CGUIScrollableList::ReadFromStream: Child 1 is not a CGUIScrollBar (scroll bar).\n"},
        {"list whose bar lacks -1", Writing(barWithoutDown, &WriteGuiScrollableListElement),
         "CGUIScrollableList::ReadFromStream: Child 1 is not a CGUIScrollBar holding its part -1 (down button).\n"},
        {"message box with a plain first child", Writing(plainFirst, &WriteGuiMessageBoxElement),
         "CGUIMessageBox::ReadFromStream: Child 0 is not a CGUIButton (closing button).\n"},
    };
}

TEST_F(CompositeControlsLoadTest, BadStreamsFailTheLoadWithTheClassMessage) {
    for (const std::vector<BadStream>& group : {VersionCases(), ChildCases()}) {
        for (const BadStream& bad : group) {
            // Cleared for each case, so that the first error below belongs to this stream.
            errors.Clear();
            GuiObjectDesc element;
            // The stream writer becomes the element of an otherwise default description, so
            // WriteGuiElement can write any control in the table.
            element.element = bad.write;
            // The load must throw as well as log. A miss here is recorded but does not stop the
            // loop.
            EXPECT_NE(ThrownText([&] { Load(element, &testsupport::WriteGuiElement); }), "") << bad.name;
            // An assertion that stops the test, because front() on an empty list would be
            // undefined.
            ASSERT_FALSE(errors.Errors().empty()) << bad.name;
            // The first error is compared, not the last, so that anything logged later while the
            // failure travels outwards cannot hide the class's own message.
            EXPECT_EQ(errors.Errors().front(), bad.logged) << bad.name;
        }
    }
}

// The counterpart to the bad streams: valid descriptions of the same composite kinds, apart from
// the title bar and a scroll bar on its own, load without a logged error in binary and in tagged
// text.
TEST_F(CompositeControlsLoadTest, EveryControlLoadsInBothFormats) {
    using namespace testsupport;
    GuiWindowDesc window;
    window.composite = GuiComposite(0, 0, 200, 150, 1, GuiStandardWindowChildren(200, 150));
    GuiScrollableListDesc list;
    list.itemHeight = 20, list.visibleHeight = 100, list.gap = 5, list.open = true;
    // The order matters: background first, scroll bar second, then the item. The background and
    // the item are 180 wide and the bar takes the remaining 20 of the list's 200.
    list.composite = GuiComposite(
        0, 0, 200, 100, 7,
        {ImageChild(0, 0, 180, 100, 0), GuiStandardScrollBarChild(180, 0, 20, 100, 50), PlainChild(0, 0, 180, 20, 8)});
    GuiMessageBoxDesc box;
    box.text = "Hi";
    box.composite = GuiComposite(0, 0, 200, 100, 3, {ButtonChild(50, 60, 100, 30, 4)});
    GuiPulldownMenuDesc menu;
    menu.composite = GuiComposite(0, 0, 100, 20, 5, {PlainChild(0, 0, 100, 20, 6)});
    // The radio group has no children and still has to load; the multi-toggle is given one.
    const std::function<void(GuiStreamWriter&)> writes[] = {
        Writing(window, &WriteGuiWindowElement),
        Writing(list, &WriteGuiScrollableListElement),
        Writing(box, &WriteGuiMessageBoxElement),
        Writing(menu, &WriteGuiPulldownMenuElement),
        Writing(Versioned(kGuiRadioButtonGroupControlId, 1, GuiComposite(0, 0, 10, 10, 2)),
                &WriteGuiVersionedCompositeElement),
        Writing(
            Versioned(kGuiMultiToggleButtonControlId, 1, GuiComposite(0, 0, 10, 10, 2, {PlainChild(0, 0, 5, 5, 3)})),
            &WriteGuiVersionedCompositeElement)};
    for (GuiStreamFormat format : {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText}) {
        for (const auto& write : writes) {
            GuiObjectDesc element;
            element.element = write;
            EXPECT_NE(Load(element, &testsupport::WriteGuiElement, format), nullptr);
        }
    }
    // Checked once after both formats, so one error from any of the loads fails the test, and the
    // last one is printed.
    EXPECT_TRUE(errors.Errors().empty()) << errors.Last();
}

}  // namespace

// The control frame as the factories see it: identifiers, class versions in both stream
// formats, cut streams, fixed values and screen scaling.
#include <gtest/gtest.h>

#include <functional>

#include "app/controls/base/CNavIconInfo.h"
#include "app/controls/base/CNavImage.h"
#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/buttons/CNavGenericButtonExt.h"
#include "app/controls/buttons/CNavGenericButtonToggle.h"
#include "app/controls/containers/CNavRepositionCompositeObject.h"
#include "app/controls/containers/CNavRollMenu.h"
#include "app/controls/fields/CNavTextField.h"
#include "app/controls/fields/CNavTextField3.h"
#include "app/controls/fields/CNavTextFieldAndImageButton.h"
#include "app/controls/fields/CNavTextFieldAutoFontSize.h"
#include "app/controls/fields/CNavTextInfo.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/NavFieldWriter.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

// Written with the plain object's attributes at the end of an element. Reading it back shows that
// the reader took exactly as many values as were written before it.
constexpr int32_t kStreamedId = 77;

// A text ID of -1 makes the label carry its own string.
testsupport::GuiTextDesc LiteralText(const std::string& text) {
    testsupport::GuiTextDesc desc;
    desc.textId = -1;
    desc.literal = text;
    desc.singleLine = true;
    return desc;
}

// The same rectangle and ID as in PlacedComposite, so one set of checks works for classes with and
// without children.
testsupport::GuiObjectDesc Placed() { return testsupport::GuiPlain(30, 10, 40, 20, kStreamedId); }

// The version applies to the generic button's own part. 12.5 is used for both offsets so that the
// fraction shows in fixed-point form and each axis can be scaled apart. Highlighted is image 3 and
// pressed is image 2, so a reader that mixed up the two would be noticed.
testsupport::NavGenericButtonDesc GenericDesc(int32_t version) {
    testsupport::NavGenericButtonDesc desc;
    desc.version = version;
    desc.icons = {11, 12, 13, 14, 15};
    desc.iconX = 12.5f;
    desc.iconY = 12.5f;
    desc.labelPressedOffset = 2;
    desc.labelShadow = true;
    desc.secondLabel = LiteralText("second");
    desc.imageButton.standard = 1, desc.imageButton.highlighted = 3, desc.imageButton.pressed = 2;
    desc.imageButton.grayedOut = 4, desc.imageButton.focused = 5;
    desc.imageButton.button.label = LiteralText("label");
    desc.imageButton.button.object = Placed();
    return desc;
}

// Takes the children by value and moves them on, so callers can pass a braced list.
testsupport::GuiObjectDesc PlacedComposite(std::vector<testsupport::GuiObjectDesc> children) {
    return testsupport::GuiComposite(30, 10, 40, 20, kStreamedId, std::move(children));
}

// A line with a label and, for a number other than 0, a background image whose use can be counted
// after a failed read.
testsupport::GuiObjectDesc TextFieldChild(int32_t image) {
    testsupport::GuiTextFieldDesc field;
    field.label = LiteralText("line");
    field.backgroundImage = image;
    field.object = testsupport::GuiPlain(0, 0, 40, 10, 0);
    return testsupport::GuiControlChild(field, &testsupport::WriteGuiTextFieldElement);
}

// Image 21 gives the child something to hold, so a cut stream has to release images of children
// too.
testsupport::GuiObjectDesc ImageButtonChild() {
    testsupport::GuiImageButtonDesc button;
    button.standard = 21;
    button.button.object = testsupport::GuiPlain(0, 0, 10, 10, 0);
    return testsupport::GuiControlChild(button, &testsupport::WriteGuiImageButtonElement);
}

testsupport::GuiTextFieldDesc PlacedTextField(int32_t image) {
    testsupport::GuiTextFieldDesc field;
    field.label = LiteralText("field");
    field.backgroundImage = image;
    field.object = Placed();
    return field;
}

// One row per class: its element at a version, and whether an object is of the class.
struct ClassRow {
    const char* className;
    // Writes one whole element at the given version, also at one the class refuses.
    std::function<void(GuiStreamWriter&, int32_t version)> write;
    // Compares the exact type. A dynamic_cast would also accept a derived class, and the factory
    // could then return the wrong one unnoticed.
    std::function<bool(CGUIObject*)> isClass;
};

// Built once, at the first call, and shared by the tests that run over all rows. A new row should
// keep its image numbers within 1 to 25, the range in which those tests look for images still in
// use. Rows may repeat numbers, because each control is gone before the next is loaded.
const std::vector<ClassRow>& ClassRows() {
    static const std::vector<ClassRow> rows = {
        {"CNavGenericButton",
         [](GuiStreamWriter& out, int32_t v) { testsupport::WriteNavGenericButtonElement(out, GenericDesc(v)); },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavGenericButton); }},
        {"CNavIconInfo",
         [](GuiStreamWriter& out, int32_t v) {
             testsupport::NavIconInfoDesc desc;
             desc.version = v, desc.background = 1, desc.icon = 2, desc.iconX = 4, desc.iconY = 2;
             desc.text = LiteralText("12 m");
             desc.object = Placed();
             testsupport::WriteNavIconInfoElement(out, desc);
         },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavIconInfo); }},
        {"CNavGenericButtonExt",
         [](GuiStreamWriter& out, int32_t v) {
             testsupport::NavGenericButtonExtDesc desc;
             desc.version = v, desc.secondIcons = {21, 22, 23, 24, 25}, desc.secondIconX = 6, desc.secondIconY = 7;
             desc.thirdLabel = LiteralText("third");
             // The inner part stays at version 1 while the outer one varies. With version 2 the
             // error must then come from this class and not from the generic button inside it.
             desc.generic = GenericDesc(1);
             testsupport::WriteNavGenericButtonExtElement(out, desc);
         },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavGenericButtonExt); }},
        {"CNavImage",
         [](GuiStreamWriter& out, int32_t v) {
             testsupport::NavImageDesc desc;
             desc.version = v, desc.text = LiteralText("over"), desc.image.imageId = 3;
             desc.image.object = Placed();
             testsupport::WriteNavImageElement(out, desc);
         },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavImage); }},
        {"CNavGenericButtonToggle",
         [](GuiStreamWriter& out, int32_t v) {
             testsupport::NavGenericButtonToggleDesc desc;
             desc.version = v, desc.backgrounds = {1, 2, 3, 4, 5, 6, 7}, desc.icons = {8, 9, 10, 11, 12};
             desc.iconX = 10, desc.iconY = 4;
             desc.object = Placed();
             testsupport::WriteNavGenericButtonToggleElement(out, desc);
         },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavGenericButtonToggle); }},
        {"CNavRepositionCompositeObject",
         [](GuiStreamWriter& out, int32_t v) {
             testsupport::NavRepositionCompositeDesc desc;
             desc.version = v, desc.direction = 1, desc.spacing = 2.5f;
             // One child is enough to have the class read its composite part with an image inside.
             desc.composite = PlacedComposite({TextFieldChild(16)});
             testsupport::WriteNavRepositionCompositeElement(out, desc);
         },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavRepositionCompositeObject); }},
        {"CNavRollMenu",
         [](GuiStreamWriter& out, int32_t v) {
             testsupport::NavRollMenuDesc desc;
             desc.version = v, desc.direction = 3, desc.duration = 600, desc.background = 17;
             // The menu has an image of its own and one in each child, so a late cut leaves three
             // to give back.
             desc.composite = PlacedComposite({TextFieldChild(18), TextFieldChild(19)});
             testsupport::WriteNavRollMenuElement(out, desc);
         },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavRollMenu); }},
        {"CNavTextField",
         [](GuiStreamWriter& out, int32_t v) {
             testsupport::NavTextFieldDesc desc;
             desc.version = v, desc.frameInset = 2, desc.frameWidth = 1.5f, desc.field = PlacedTextField(20);
             testsupport::WriteNavTextFieldElement(out, desc);
         },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavTextField); }},
        {"CNavTextFieldAutoFontSize",
         [](GuiStreamWriter& out, int32_t v) {
             testsupport::NavTextFieldAutoFontSizeDesc desc;
             // Both font IDs lie in the accepted range of -1 to 35; others would fail the read
             // with another message.
             desc.version = v, desc.fonts = {-1, 0}, desc.field = PlacedTextField(22);
             testsupport::WriteNavTextFieldAutoFontSizeElement(out, desc);
         },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavTextFieldAutoFontSize); }},
        {"CNavTextInfo",
         [](GuiStreamWriter& out, int32_t v) {
             testsupport::NavTextInfoDesc desc;
             desc.version = v, desc.image = 23, desc.first = LiteralText("12"), desc.second = LiteralText("km");
             desc.object = Placed();
             testsupport::WriteNavTextInfoElement(out, desc);
         },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavTextInfo); }},
        {"CNavTextField3",
         [](GuiStreamWriter& out, int32_t v) {
             testsupport::NavTextField3Desc desc;
             desc.version = v, desc.background = 24;
             // The class needs three text fields as its first children, otherwise the read fails
             // even at a valid version.
             desc.composite = PlacedComposite({TextFieldChild(0), TextFieldChild(25), TextFieldChild(0)});
             testsupport::WriteNavTextField3Element(out, desc);
         },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavTextField3); }},
        {"CNavTextFieldAndImageButton",
         [](GuiStreamWriter& out, int32_t v) {
             testsupport::NavTextFieldAndImageButtonDesc desc;
             desc.version = v, desc.buttonSide = 0;
             // The order is fixed: the button first, then the two text fields.
             desc.composite = PlacedComposite({ImageButtonChild(), TextFieldChild(0), TextFieldChild(0)});
             testsupport::WriteNavTextFieldAndImageButtonElement(out, desc);
         },
         [](CGUIObject* o) { return typeid(*o) == typeid(CNavTextFieldAndImageButton); }},
    };
    return rows;
}

// Checks the writer's own error too, so that a badly built element is not taken for a fault in
// reading. The version is passed through unchecked, which the test with version 2 relies on.
std::vector<uint8_t> ElementBytes(const ClassRow& row, GuiStreamFormat format, int32_t version) {
    GuiStreamWriter out(format);
    row.write(out, version);
    EXPECT_EQ(out.Error(), "");
    return out.Bytes();
}

using ControlStreamTest = NavControlsTest;

TEST_F(ControlStreamTest, IdentifiersWithoutClassLogAndThrow) {
    for (int32_t id : {13, 23, 45, 47}) {
        const std::string message = "CMyFactory::LoadControl: Invalid control ID " + std::to_string(id) + ".\n";
        // The delete frees a control if one were returned after all; the comparison then fails
        // because no text was thrown.
        EXPECT_EQ(ThrownText([&] { delete CGUIFactory::GetUserFactory()->LoadControl(id); }), message);
        EXPECT_EQ(errors.Last(), message);
    }
}

// Each class is read in both formats at versions 0 and 1, and the checks on ID, position and size
// are the same for all of them because every row uses the same placement.
TEST_F(ControlStreamTest, VersionsZeroAndOneAreReadInBothFormats) {
    for (const ClassRow& row : ClassRows()) {
        for (GuiStreamFormat format : {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText}) {
            for (int32_t version : {0, 1}) {
                SCOPED_TRACE(std::string(row.className) + " version " + std::to_string(version));
                std::unique_ptr<CGUIObject> control = LoadElementFromBytes(format, ElementBytes(row, format, version));
                ASSERT_NE(control, nullptr);
                EXPECT_TRUE(row.isClass(control.get()));
                // The plain object's attributes come last: all before them were read.
                EXPECT_EQ(control->GetID(), kStreamedId);
                EXPECT_EQ(control->GetRelativeX(), Px(30));
                EXPECT_EQ(control->GetHeight(), Px(20));
            }
        }
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ControlStreamTest, VersionTwoGivesTheClassMessageAndNoControl) {
    for (const ClassRow& row : ClassRows()) {
        for (GuiStreamFormat format : {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText}) {
            SCOPED_TRACE(row.className);
            const std::string message = std::string(row.className) +
                                        "::ReadFromStream: Incompatible class version! Current version is 1, read "
                                        "version is 2.\n";
            // Needed in each round, as the check below looks at the first error and would
            // otherwise see that of an earlier class.
            errors.Clear();
            std::unique_ptr<CGUIObject> control;
            // The assignment stands inside the macro: when the load throws, it does not take place
            // and the pointer stays null.
            EXPECT_THROW(control = LoadElementFromBytes(format, ElementBytes(row, format, 2)), CGUIException);
            EXPECT_EQ(control, nullptr);
            // The dialog loader wraps it in a message of its own, after the class's.
            ASSERT_FALSE(errors.Errors().empty());
            EXPECT_EQ(errors.Errors().front(), message);
        }
    }
    // Refused elements must leave no image in use, whichever class they belong to.
    for (int32_t image = 1; image <= 25; ++image) EXPECT_EQ(Resources().GetImageUseCount(image), 0) << image;
}

// Each element is cut after 1, 4, 7 and so on bytes, always short of its full length. Every such
// part has to throw, since the attributes at the end are needed as well. The step of 3 lets the
// cuts fall inside values as well as between them.
TEST_F(ControlStreamTest, CutStreamsGiveTheReadersErrorAndHoldNothing) {
    for (const ClassRow& row : ClassRows()) {
        const std::vector<uint8_t> whole = ElementBytes(row, GuiStreamFormat::Binary, 1);
        for (size_t cut = 1; cut < whole.size(); cut += 3) {
            SCOPED_TRACE(std::string(row.className) + " cut at " + std::to_string(cut));
            // Copies the first bytes up to the cut; the whole element stays intact for the next
            // round.
            const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
            std::unique_ptr<CGUIObject> control;
            EXPECT_THROW(control = LoadElementFromBytes(GuiStreamFormat::Binary, part), CGUIException);
            EXPECT_EQ(control, nullptr);
        }
    }
    // Every image a cut control requested went back with it.
    for (int32_t image = 1; image <= 25; ++image) EXPECT_EQ(Resources().GetImageUseCount(image), 0) << image;
}

TEST_F(ControlStreamTest, FixedValuesAreTruncatedAndScaledByTheirAxis) {
    // Without scaling 12.5 becomes 12.5 * 65536 = 0xC8000 on both axes, and the pressed offset of
    // 2 becomes 0x20000.
    auto button = LoadAs<CNavGenericButton>(GenericDesc(1), &testsupport::WriteNavGenericButtonElement);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetIconXOffset(), 0xC8000);
    EXPECT_EQ(button->GetIconYOffset(), 0xC8000);
    EXPECT_EQ(button->GetLabelPressedOffset(), 0x20000);
    EXPECT_TRUE(button->HasLabelShadow());
    // The description sets the shadow of the first label only, and the two flags must not be mixed
    // up.
    EXPECT_FALSE(button->HasSecondLabelShadow());

    // Half width and full height: x becomes 6.25, which is 0x64000, and y keeps 12.5. The factors
    // apply to controls loaded after this call, so the button is loaded again.
    Configure(0.5f, 1.0f);
    button = LoadAs<CNavGenericButton>(GenericDesc(1), &testsupport::WriteNavGenericButtonElement);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetIconXOffset(), 0x64000);
    EXPECT_EQ(button->GetIconYOffset(), 0xC8000);
    // The setter scales as the stream does; the pressed offset setter does not.
    button->SetIconOffset(Px(10), Px(10));
    EXPECT_EQ(button->GetIconXOffset(), Px(5));
    EXPECT_EQ(button->GetIconYOffset(), Px(10));
    button->SetSecondLabelPressedOffset(Px(3));
    EXPECT_EQ(button->GetSecondLabelPressedOffset(), Px(3));
}

// With factors 0.5 and 2 the streamed rectangle 30, 10, 40, 20 becomes x 15, y 20, width 20 and
// height 40. Position and size on one axis share its factor.
TEST_F(ControlStreamTest, ScaledFactoryStretchesGeometryAfterReading) {
    Configure(0.5f, 2.0f);
    auto button = LoadAs<CNavGenericButton>(GenericDesc(1), &testsupport::WriteNavGenericButtonElement);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetRelativeX(), Px(15));
    EXPECT_EQ(button->GetWidth(), Px(20));
    EXPECT_EQ(button->GetRelativeY(), Px(20));
    EXPECT_EQ(button->GetHeight(), Px(40));
}

TEST_F(ControlStreamTest, ToggleAndIconInfoOffsets) {
    auto toggle = LoadAs<CNavGenericButtonToggle>(
        [] {
            testsupport::NavGenericButtonToggleDesc desc;
            desc.iconX = 10, desc.iconY = 4;
            return desc;
        }(),
        &testsupport::WriteNavGenericButtonToggleElement);
    ASSERT_NE(toggle, nullptr);
    // 10 and 4 pixels as fixed-point values, with no scaling set yet.
    EXPECT_EQ(toggle->GetToggleIconXOffset(), 0xA0000);
    EXPECT_EQ(toggle->GetToggleIconYOffset(), 0x40000);

    Configure(0.5f, 1.0f);
    testsupport::NavIconInfoDesc info;
    // The x of 4 is halved and the y of 2 is kept, so both end at 2 pixels, 0x20000. With the
    // factors exchanged they would be 4 and 1.
    info.iconX = 4, info.iconY = 2;
    auto field = LoadAs<CNavIconInfo>(info, &testsupport::WriteNavIconInfoElement);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetIconXOffset(), 0x20000);
    EXPECT_EQ(field->GetIconYOffset(), 0x20000);
}

// Nothing is drawn here, so the counts show that reading alone takes the images, and takes each of
// them once.
TEST_F(ControlStreamTest, StreamedImagesAreRequestedWhileReading) {
    auto button = LoadAs<CNavGenericButton>(GenericDesc(1), &testsupport::WriteNavGenericButtonElement);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetIconImages(), (std::array<int32_t, 5>{11, 12, 13, 14, 15}));
    // Streamed standard, highlighted, pressed, grayed out, focused.
    EXPECT_EQ(button->GetHighlightedImage(), 3);
    EXPECT_EQ(button->GetPressedImage(), 2);
    for (int32_t image : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) EXPECT_EQ(Resources().GetImageUseCount(image), 1);
    ASSERT_NE(button->GetSecondLabel(), nullptr);
    // Labels read from the stream belong to the button, the second one as well as the one
    // inherited from the inner button part.
    EXPECT_EQ(button->GetSecondLabel()->GetOwner(), button.get());
    EXPECT_EQ(button->GetLabel()->GetOwner(), button.get());
    // Destroying the button gives back the five state images and the five icons.
    button.reset();
    for (int32_t image : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) EXPECT_EQ(Resources().GetImageUseCount(image), 0);
}

}  // namespace

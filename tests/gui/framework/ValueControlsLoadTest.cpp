// The factory builds each value and button control from its element in both stream
// formats, and each class refuses a newer class version with its own message.
#include <gtest/gtest.h>

#include <functional>

#include "gui/framework/controls/CGUICheckBox.h"
#include "gui/framework/controls/CGUICursor.h"
#include "gui/framework/controls/CGUIElementsButton.h"
#include "gui/framework/controls/CGUIImageCheckBox.h"
#include "gui/framework/controls/CGUIImageRadioButton.h"
#include "gui/framework/controls/CGUIImageSlider.h"
#include "gui/framework/controls/CGUINumPad.h"
#include "gui/framework/controls/CGUISlider.h"
#include "tests/gui/framework/ValueControlsFixture.h"

namespace {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

struct ValueControl {
    const char* name;
    // Writes the element; version is the class's own (the inner class of an image
    // control keeps version 1).
    std::function<void(GuiStreamWriter&, int32_t version)> write;
    std::function<bool(CGUIObject*)> isIt;
    const char* versionText;  // up to the current version; none: the class's usual text
};

template <typename T>
bool Is(CGUIObject* object) {
    return dynamic_cast<T*>(object) != nullptr;
}

// A row whose element is the writer's with the class version given and the object part
// filled in by place.
template <typename Desc>
ValueControl Row(const char* name, void (*write)(GuiStreamWriter&, const Desc&),
                 std::function<testsupport::GuiObjectDesc&(Desc&)> place, std::function<bool(CGUIObject*)> isIt,
                 const char* versionText = nullptr) {
    return {name,
            [write, place](GuiStreamWriter& out, int32_t version) {
                Desc desc;
                desc.version = version;
                place(desc) = testsupport::GuiPlain(1, 2, 40, 30, 6);
                write(out, desc);
            },
            std::move(isIt), versionText};
}

std::vector<ValueControl> ValueControls() {
    using namespace testsupport;
    return {
        Row<GuiElementsButtonDesc>("CGUIElementsButton", &WriteGuiElementsButtonElement,
                                   [](auto& d) -> GuiObjectDesc& { return d.button.object; }, &Is<CGUIElementsButton>),
        Row<GuiCursorDesc>("CGUICursor", &WriteGuiCursorElement, [](auto& d) -> GuiObjectDesc& { return d.object; },
                           &Is<CGUICursor>),
        Row<GuiCheckBoxDesc>("CGUICheckBox", &WriteGuiCheckBoxElement,
                             [](auto& d) -> GuiObjectDesc& { return d.object; }, &Is<CGUICheckBox>),
        Row<GuiImageCheckBoxDesc>("CGUIImageCheckBox", &WriteGuiImageCheckBoxElement,
                                  [](auto& d) -> GuiObjectDesc& { return d.object; }, &Is<CGUIImageCheckBox>),
        Row<GuiNumPadDesc>(
            "CGUINumPad", &WriteGuiNumPadElement,
            [](auto& d) -> GuiObjectDesc& { return d.composite; },
            &Is<CGUINumPad>,
            "CGUINumPad::ReadFromStream:             Incompatible class version!             Current version is "),
        Row<GuiRadioButtonDesc>("CGUIRadioButton", &WriteGuiRadioButtonElement,
                                [](auto& d) -> GuiObjectDesc& { return d.object; },
                                [](CGUIObject* o) { return Is<CGUIRadioButton>(o) && !Is<CGUIImageRadioButton>(o); }),
        Row<GuiImageRadioButtonDesc>("CGUIImageRadioButton", &WriteGuiImageRadioButtonElement,
                                     [](auto& d) -> GuiObjectDesc& { return d.radio.object; },
                                     &Is<CGUIImageRadioButton>),
        Row<GuiSliderDesc>("CGUISlider", &WriteGuiSliderElement, [](auto& d) -> GuiObjectDesc& { return d.object; },
                           [](CGUIObject* o) { return Is<CGUISlider>(o) && !Is<CGUIImageSlider>(o); }),
        Row<GuiImageSliderDesc>("CGUIImageSlider", &WriteGuiImageSliderElement,
                                [](auto& d) -> GuiObjectDesc& { return d.slider.object; }, &Is<CGUIImageSlider>),
    };
}

using ValueControlsLoadTest = ValueControlsTest;

TEST_F(ValueControlsLoadTest, TheFactoryBuildsEachControlInBothFormats) {
    for (const ValueControl& control : ValueControls()) {
        for (GuiStreamFormat format : {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText}) {
            GuiStreamWriter out(format);
            control.write(out, 1);
            ASSERT_EQ(out.Error(), "");
            std::unique_ptr<CGUIObject> loaded = LoadElementFromBytes(format, out.Bytes());
            ASSERT_NE(loaded, nullptr) << control.name;
            EXPECT_TRUE(control.isIt(loaded.get())) << control.name;
            EXPECT_EQ(loaded->GetID(), 6) << control.name;
        }
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(ValueControlsLoadTest, ANewerClassVersionIsRefusedWithTheClassMessage) {
    for (const ValueControl& control : ValueControls()) {
        GuiStreamWriter out(GuiStreamFormat::Binary);
        control.write(out, 2);
        errors.Clear();
        EXPECT_THROW(LoadElementFromBytes(GuiStreamFormat::Binary, out.Bytes()), CGUIException) << control.name;
        const std::string before = control.versionText
                                       ? control.versionText
                                       : std::string(control.name) +
                                             "::ReadFromStream: Incompatible class version! Current version is ";
        ASSERT_FALSE(errors.Errors().empty()) << control.name;
        EXPECT_EQ(errors.Errors().front(), before + "1, read version is 2.\n");
    }
}

}  // namespace

namespace {

TEST_F(ValueControlsLoadTest, AnImageOutsideTheTableFailsTheLoadAndTheHeldImagesGoBack) {
    using namespace testsupport;
    RegisterImageRange(1, 1);
    constexpr int32_t kBeyond = 1704;
    std::vector<std::function<void(GuiStreamWriter&)>> writes;
    writes.push_back([](GuiStreamWriter& out) {
        GuiElementsButtonDesc desc;
        desc.frames[0][0] = 1;
        desc.frames[2][3] = kBeyond;
        WriteGuiElementsButtonElement(out, desc);
    });
    writes.push_back([](GuiStreamWriter& out) {
        GuiImageCheckBoxDesc desc;
        desc.checkedImages = {1, 1, 0, 0, 0};
        desc.uncheckedImages = {0, 0, 0, kBeyond, 0};
        WriteGuiImageCheckBoxElement(out, desc);
    });
    writes.push_back([](GuiStreamWriter& out) {
        GuiImageRadioButtonDesc desc;
        desc.images = {1, 0, -48, 0, 0, 0};
        WriteGuiImageRadioButtonElement(out, desc);
    });
    writes.push_back([](GuiStreamWriter& out) {
        GuiImageSliderDesc desc;
        desc.track = 1;
        desc.knobPressed = kBeyond;
        WriteGuiImageSliderElement(out, desc);
    });
    for (size_t i = 0; i < writes.size(); ++i) {
        GuiStreamWriter out(GuiStreamFormat::Binary);
        writes[i](out);
        errors.Clear();
        EXPECT_THROW(LoadElementFromBytes(GuiStreamFormat::Binary, out.Bytes()), CGUIException) << i;
        ASSERT_FALSE(errors.Errors().empty()) << i;
        EXPECT_EQ(errors.Errors().front().rfind("CGUIResourceManager::RequestImageResource: Invalid image ID ", 0), 0u)
            << errors.Errors().front();
        EXPECT_EQ(Resources().GetImageUseCount(1), 0) << i;
    }
}

}  // namespace

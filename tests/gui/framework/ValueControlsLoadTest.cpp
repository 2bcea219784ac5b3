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

std::vector<ValueControl> ValueControls() {
    using namespace testsupport;
    const GuiObjectDesc object = GuiPlain(1, 2, 40, 30, 6);
    std::vector<ValueControl> controls;
    controls.push_back({"CGUIElementsButton",
                        [object](GuiStreamWriter& out, int32_t version) {
                            GuiElementsButtonDesc desc;
                            desc.version = version;
                            desc.button.object = object;
                            WriteGuiElementsButtonElement(out, desc);
                        },
                        &Is<CGUIElementsButton>, nullptr});
    controls.push_back({"CGUICursor",
                        [object](GuiStreamWriter& out, int32_t version) {
                            GuiCursorDesc desc;
                            desc.version = version;
                            desc.object = object;
                            WriteGuiCursorElement(out, desc);
                        },
                        &Is<CGUICursor>, nullptr});
    controls.push_back({"CGUICheckBox",
                        [object](GuiStreamWriter& out, int32_t version) {
                            GuiCheckBoxDesc desc;
                            desc.version = version;
                            desc.object = object;
                            WriteGuiCheckBoxElement(out, desc);
                        },
                        &Is<CGUICheckBox>, nullptr});
    controls.push_back({"CGUIImageCheckBox",
                        [object](GuiStreamWriter& out, int32_t version) {
                            GuiImageCheckBoxDesc desc;
                            desc.version = version;
                            desc.object = object;
                            WriteGuiImageCheckBoxElement(out, desc);
                        },
                        &Is<CGUIImageCheckBox>, nullptr});
    controls.push_back({"CGUINumPad",
                        [object](GuiStreamWriter& out, int32_t version) {
                            GuiNumPadDesc desc;
                            desc.version = version;
                            desc.composite = GuiComposite(0, 0, 150, 200, 6, GuiNumPadButtons());
                            WriteGuiNumPadElement(out, desc);
                        },
                        &Is<CGUINumPad>,
                        "CGUINumPad::ReadFromStream:             Incompatible class version!             Current "
                        "version is "});
    controls.push_back({"CGUIRadioButton",
                        [object](GuiStreamWriter& out, int32_t version) {
                            GuiRadioButtonDesc desc;
                            desc.version = version;
                            desc.object = object;
                            WriteGuiRadioButtonElement(out, desc);
                        },
                        [](CGUIObject* o) { return Is<CGUIRadioButton>(o) && !Is<CGUIImageRadioButton>(o); },
                        nullptr});
    controls.push_back({"CGUIImageRadioButton",
                        [object](GuiStreamWriter& out, int32_t version) {
                            GuiImageRadioButtonDesc desc;
                            desc.version = version;
                            desc.radio.object = object;
                            WriteGuiImageRadioButtonElement(out, desc);
                        },
                        &Is<CGUIImageRadioButton>, nullptr});
    controls.push_back({"CGUISlider",
                        [object](GuiStreamWriter& out, int32_t version) {
                            GuiSliderDesc desc;
                            desc.version = version;
                            desc.object = object;
                            WriteGuiSliderElement(out, desc);
                        },
                        [](CGUIObject* o) { return Is<CGUISlider>(o) && !Is<CGUIImageSlider>(o); }, nullptr});
    controls.push_back({"CGUIImageSlider",
                        [object](GuiStreamWriter& out, int32_t version) {
                            GuiImageSliderDesc desc;
                            desc.version = version;
                            desc.slider.object = object;
                            WriteGuiImageSliderElement(out, desc);
                        },
                        &Is<CGUIImageSlider>, nullptr});
    return controls;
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

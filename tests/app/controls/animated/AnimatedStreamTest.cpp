// The animated controls as the device factory reads them: both stream formats, and streams
// cut short anywhere.
#include <functional>

#include "app/controls/animated/CNavAnimatedPopup.h"
#include "app/controls/animated/CNavCountdown.h"
#include "app/controls/animated/CNavEnlargeMenu.h"
#include "app/controls/animated/CNavFadeRectangle.h"
#include "app/controls/animated/CNavHorizontalCyclicControl.h"
#include "app/controls/animated/CNavImageAnimator.h"
#include "tests/app/controls/animated/AnimatedFixture.h"
#include "tests/support/writers/GuiControlWriter.h"

namespace animated_stream {

using testsupport::GuiStreamFormat;
using testsupport::GuiStreamWriter;

testsupport::GuiObjectDesc Placed() { return testsupport::GuiPlain(30, 10, 40, 20, 77); }

testsupport::GuiObjectDesc CyclicLayout(int32_t id, bool arrows) {
    std::vector<testsupport::GuiObjectDesc> parts;
    testsupport::GuiImageDesc icon;
    parts.push_back(testsupport::GuiControlChild(icon, &testsupport::WriteGuiImageElement));
    for (int i = 0; i < 2; ++i) {
        parts.push_back(testsupport::GuiControlChild(testsupport::GuiTextFieldDesc{},
                                                     &testsupport::WriteGuiTextFieldElement));
    }
    for (int i = 0; arrows && i < 2; ++i) {
        parts.push_back(testsupport::GuiControlChild(testsupport::GuiButtonDesc{}, &testsupport::WriteGuiButtonElement));
    }
    return testsupport::GuiComposite(0, 0, 40, 20, id, std::move(parts));
}

struct ClassRow {
    const char* name;
    std::function<void(GuiStreamWriter&)> write;
    std::function<bool(CGUIObject*)> isClass;
};

template <class Control>
bool Is(CGUIObject* object) {
    return dynamic_cast<Control*>(object) != nullptr;
}

const std::vector<ClassRow>& Rows() {
    static const std::vector<ClassRow> rows = {
        {"fade",
         [](GuiStreamWriter& out) {
             testsupport::NavFadeRectangleDesc desc;
             desc.object = Placed();
             testsupport::WriteNavFadeRectangleElement(out, desc);
         },
         &Is<CNavFadeRectangle>},
        {"menu",
         [](GuiStreamWriter& out) {
             testsupport::NavEnlargeMenuDesc desc;
             desc.background = 9;
             desc.composite = Placed();
             testsupport::WriteNavEnlargeMenuElement(out, desc);
         },
         &Is<CNavEnlargeMenu>},
        {"popup",
         [](GuiStreamWriter& out) {
             testsupport::NavAnimatedPopupDesc desc;
             desc.composite = Placed();
             testsupport::WriteNavAnimatedPopupElement(out, desc);
         },
         &Is<CNavAnimatedPopup>},
        {"countdown",
         [](GuiStreamWriter& out) {
             testsupport::NavCountdownDesc desc;
             desc.object = Placed();
             testsupport::WriteNavCountdownElement(out, desc);
         },
         &Is<CNavCountdown>},
        {"animator",
         [](GuiStreamWriter& out) {
             testsupport::NavImageAnimatorDesc desc;
             desc.image.imageId = 14;
             desc.image.object = Placed();
             desc.frames = {11, 12, 13};
             testsupport::WriteNavImageAnimatorElement(out, desc);
         },
         &Is<CNavImageAnimator>},
        {"cyclic",
         [](GuiStreamWriter& out) {
             testsupport::NavHorizontalCyclicDesc desc;
             desc.composite = Placed();
             desc.composite.children = {CyclicLayout(1, false), CyclicLayout(2, true)};
             desc.singleEntryLayout = true;
             testsupport::WriteNavHorizontalCyclicElement(out, desc);
         },
         &Is<CNavHorizontalCyclicControl>},
    };
    return rows;
}

class AnimatedStreamTest : public AnimatedControlsTest {
protected:
    void SetUp() override {
        AnimatedControlsTest::SetUp();
        ConfigureScale(1.0f, 1.0f);
        RemoveFactories();
        InstallFactories(FactoryEdition::Device);
    }
    static std::vector<uint8_t> Bytes(const ClassRow& row, GuiStreamFormat format) {
        GuiStreamWriter out(format);
        row.write(out);
        EXPECT_EQ(out.Error(), "");
        return out.Bytes();
    }
};

TEST_F(AnimatedStreamTest, EveryClassReadsInBothFormats) {
    for (const ClassRow& row : Rows()) {
        for (GuiStreamFormat format : {GuiStreamFormat::Binary, GuiStreamFormat::TaggedText}) {
            SCOPED_TRACE(row.name);
            std::unique_ptr<CGUIObject> control = LoadElementFromBytes(format, Bytes(row, format));
            ASSERT_NE(control, nullptr);
            EXPECT_TRUE(row.isClass(control.get()));
            EXPECT_EQ(control->GetID(), 77);
            EXPECT_EQ(control->GetRelativeX(), Px(30));
        }
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(AnimatedStreamTest, CutStreamsThrowAndGiveTheirImagesBack) {
    for (const ClassRow& row : Rows()) {
        const std::vector<uint8_t> whole = Bytes(row, GuiStreamFormat::Binary);
        for (size_t cut = 1; cut < whole.size(); cut += 3) {
            SCOPED_TRACE(std::string(row.name) + " cut at " + std::to_string(cut));
            const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
            std::unique_ptr<CGUIObject> control;
            EXPECT_THROW(control = LoadElementFromBytes(GuiStreamFormat::Binary, part), CGUIException);
            EXPECT_EQ(control, nullptr);
        }
    }
    for (int32_t image : {9, 11, 12, 13, 14, CNavFadeRectangle::kOverlayImage}) {
        EXPECT_EQ(Resources().GetImageUseCount(image), 0) << image;
    }
}

}  // namespace animated_stream

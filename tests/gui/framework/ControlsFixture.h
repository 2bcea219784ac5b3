#pragma once
// What the control and dialog-file tests share: the root fixture with the framework
// factory, a language whose texts 1 and 2 are "Start" and "Stop", the button and cursor
// colours, and dialog files written to the disk and loaded in either stream format.
#include <memory>
#include <string>
#include <vector>

#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIFactory.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/gui/framework/RootFixture.h"
#include "tests/support/gui/framework/CommandProbe.h"
#include "tests/support/gui/framework/InputKit.h"
#include "tests/support/gui/framework/TestUserFactory.h"
#include "tests/support/writers/GuiControlWriter.h"

class ControlsTest : public RootTest {
protected:
    // The button colours: frame, pressed, standard (also the cursor's).
    static constexpr int32_t kFrameColour = 0x112233;
    static constexpr int32_t kPressedColour = 0x445566;
    static constexpr int32_t kStandardColour = 0x778899;

    void SetUp() override {
        RootTest::SetUp();
        CGUIProperties& properties = *CGUIProperties::GetInstance();
        properties.SetGlobalIntegerProperty(-24, kFrameColour);
        properties.SetGlobalIntegerProperty(-25, kPressedColour);
        properties.SetGlobalIntegerProperty(-26, kStandardColour);
        CGUIFactory::CreateInstance();
        LoadLanguage(testsupport::LanguageFileWriter().Line("Start").Line("Stop"));
        errors.Clear();
    }
    void TearDown() override {
        root.reset();
        CGUIFactory::DeleteUserFactory();
        CGUIFactory::DeleteInstance();
        RootTest::TearDown();
    }

    // The user factory, installed; commands are made on the probe.
    testsupport::TestUserFactory& InstallUserFactory() {
        auto* factory = new testsupport::TestUserFactory(&probe);
        CGUIFactory::SetUserFactory(factory);
        return *factory;
    }
    static std::vector<uint8_t> DialogBytes(testsupport::GuiStreamFormat format,
                                            const testsupport::GuiObjectDesc& rootDesc, int32_t version = 1) {
        testsupport::GuiStreamWriter out(format);
        testsupport::WriteGuiDialogFile(out, rootDesc, version);
        EXPECT_EQ(out.Error(), "");
        return out.Bytes();
    }
    // Writes the bytes as the file and loads it with the format's reader.
    std::unique_ptr<CGUIObject> LoadDialog(testsupport::GuiStreamFormat format, const std::vector<uint8_t>& bytes,
                                           const std::string& name = "dialog.dlg") {
        WriteDisk(name, bytes);
        UseReader(format);
        return std::unique_ptr<CGUIObject>(CGUIFactory::GetInstance()->LoadDialogFromFile(CGUIString(name.c_str())));
    }
    CGUIRect Invalidated() const { return gfx->GetInvalidatedRect(); }
    static void Send(std::unique_ptr<CGUIEvent> event) { CGUIEventHandler::GetInstance()->HandleEvent(event.get()); }
    static bool Offer(CGUIBehaviour& target, std::unique_ptr<CGUIEvent> event) {
        return target.DoUserEvent(event.get());
    }

    testsupport::CommandProbe probe;
};

// A literal single-line label text for stream descriptions.
inline testsupport::GuiTextDesc LiteralText(const std::string& text) {
    testsupport::GuiTextDesc desc;
    desc.singleLine = true;
    desc.textId = -1;
    desc.literal = text;
    return desc;
}

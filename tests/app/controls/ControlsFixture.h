#pragma once
// What the control tests share: the shell fixture with this library's creators registered,
// the factories installed for a resolution configuration with the scale factors asked for,
// a language with texts 1 to 1046 ("T1" ...), elements written by the control writers and
// loaded through the factories, and the image IDs each blit drew.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ControlRegistration.h"
#include "app/shell/factories/FactoryInstallation.h"
#include "gui/framework/CGUIEventHandler.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/shell/ShellFixture.h"
#include "tests/gui/framework/GuiFilesFixture.h"
#include "tests/support/writers/NavControlWriter.h"
#include "tests/support/gui/framework/CommandProbe.h"
#include "tests/support/gui/framework/InputKit.h"

class NavControlsTest : public ShellTest {
protected:
    static constexpr int32_t kShadowColour = 0x0A0B0C;

    void SetUp() override {
        ShellTest::SetUp();
        RegisterControls();
        Configure(1.0f, 1.0f);
        CGUIProperties::GetInstance()->SetGlobalColorProperty(1, kShadowColour);
        LoadLanguage(testsupport::LanguageFileWriter().NumberedLines("T", 1046));
        errors.Clear();
    }
    void TearDown() override {
        Localisation().FreeTexts();
        ShellTest::TearDown();
        UnregisterControls();
    }

    // Reads the configuration with the factors and installs the factories it asks for.
    void Configure(float scaleX, float scaleY) {
        ConfigureScale(scaleX, scaleY);
        RemoveFactories();
        InstallFactories(FactoryEdition::General);
    }

    // One element written by the builder, loaded through the factories.
    template <class Desc>
    static std::unique_ptr<CGUIObject> Load(const Desc& desc,
                                            void (*write)(testsupport::GuiStreamWriter&, const Desc&),
                                            testsupport::GuiStreamFormat format = testsupport::GuiStreamFormat::Binary) {
        testsupport::GuiStreamWriter out(format);
        write(out, desc);
        EXPECT_EQ(out.Error(), "");
        return LoadElementFromBytes(format, out.Bytes());
    }
    template <class Control, class Desc>
    static std::unique_ptr<Control> LoadAs(const Desc& desc, void (*write)(testsupport::GuiStreamWriter&, const Desc&)) {
        std::unique_ptr<CGUIObject> loaded = Load(desc, write);
        auto* control = dynamic_cast<Control*>(loaded.get());
        EXPECT_NE(control, nullptr);
        if (control) loaded.release();
        return std::unique_ptr<Control>(control);
    }

    static void Send(std::unique_ptr<CGUIEvent> event) { CGUIEventHandler::GetInstance()->HandleEvent(event.get()); }
    static CGUIEventHandler& Events() { return *CGUIEventHandler::GetInstance(); }

    // The image IDs of the blits since the last call, in order.
    std::vector<int32_t> Blits() {
        std::vector<int32_t> ids;
        for (const std::string& call : gfx->CallsStartingWith("BlitImgExt ")) {
            ids.push_back(std::stoi(call.substr(11, call.find(',') - 11)));
        }
        gfx->ClearCalls();
        return ids;
    }
    // The full blit lines since the last call.
    std::vector<std::string> BlitLines() {
        std::vector<std::string> lines = gfx->CallsStartingWith("BlitImgExt ");
        gfx->ClearCalls();
        return lines;
    }
    bool Logged(const std::string& message) const {
        for (const std::string& error : errors.Errors()) {
            if (error == message) return true;
        }
        return false;
    }

    testsupport::CommandProbe probe;
};

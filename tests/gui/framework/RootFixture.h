#pragma once
// A GUI root with its services over a recording graphics wrapper (480 x 272) and a
// recording sound wrapper, the text defaults in the global properties, the binary stream
// reader, and GUI files on the disk folder "\gui\" of a device root of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/errors/CGUIException.h"
#include "foundation/localisation/CGUILocalisationHandler.h"
#include "gui/framework/CGUI.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUIProperties.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUIResourceManager.h"
#include "gui/framework/CGUITaggedTextStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/CSndWrap.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"
#include "tests/support/gui/framework/RecordingSndWrap.h"
#include "tests/support/writers/LanguageFileWriter.h"

class RootTest : public ::testing::Test {
protected:
    static constexpr int32_t kTextColour = 0x102030;
    static constexpr int32_t Px(int32_t pixels) { return pixels << 16; }

    void SetUp() override {
        gfx = testsupport::RecordingGfxWrap::CreateInstance();
        ASSERT_NE(gfx, nullptr);
        snd = testsupport::RecordingSndWrap::CreateInstance();
        ASSERT_NE(snd, nullptr);
        root = std::make_unique<CGUI>(0, 0, Px(480), Px(272), 1);
        CGUIProperties& properties = *CGUIProperties::GetInstance();
        properties.SetGlobalIntegerProperty(-21, 2);
        properties.SetGlobalIntegerProperty(-20, 14);
        properties.SetGlobalIntegerProperty(-29, kTextColour);
        properties.SetGlobalFloatProperty(-19, 1.5f);
        CGUIResourceFileHandler::GetInstance()->SetResourcePath(CGUIString("\\gui\\"));
        CGUIBinaryStreamReader::CreateInstance();
        CGUIBinaryStreamReader::SetAsCurrent();
    }
    void TearDown() override {
        root.reset();
        CGUIBinaryStreamReader::DeleteInstance();
        CGUITaggedTextStreamReader::DeleteInstance();
        CSndWrap::DeleteInstance();
        CGfxWrap::DeleteInstance();
    }

    void WriteDisk(const std::string& name, const std::vector<uint8_t>& bytes) {
        device.WriteFile(L"\\gui\\" + std::wstring(name.begin(), name.end()), bytes);
    }
    // Writes the file and loads it as the language.
    void LoadLanguage(const testsupport::LanguageFileWriter& file, const std::string& name = "lang.lng") {
        WriteDisk(name, file.Build());
        Localisation().LoadTexts(CGUIString(name.c_str()));
    }
    static CGUILocalisationHandler& Localisation() { return *CGUILocalisationHandler::GetInstance(); }
    static CGUIResourceManager& Resources() { return *CGUIResourceManager::GetInstance(); }
    static std::string Text(int id) { return Localisation().GetText(id).GetUtf8(); }

    TempDeviceRoot device;
    testsupport::ErrorCapture errors;
    testsupport::RecordingGfxWrap* gfx = nullptr;
    testsupport::RecordingSndWrap* snd = nullptr;
    std::unique_ptr<CGUI> root;
};

// The message of the exception a call throws without the "ERROR: " prefix, or "" when it
// throws none.
template <typename Call>
std::string ThrownText(Call call) {
    try {
        call();
    } catch (const CGUIException& e) {
        const std::string text = e.GetReason().GetUtf8();
        return text.rfind("ERROR: ", 0) == 0 ? text.substr(7) : text;
    }
    return "";
}

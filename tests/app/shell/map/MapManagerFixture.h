#pragma once
// What the map control manager's tests share: a device root with the settings documents
// under "\Qelmo\Settings" (base path "\Qelmo\"), the graphics wrapper and resource manager
// that dynamic images need, the command handler with probe commands, the fake core, and a
// manager over it. PNG pictures are written through the PNG writer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/shell/map/CMapControlManager.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICommandHandler.h"
#include "gui/framework/CGUIResourceManager.h"
#include "tests/app/shell/map/FakeMapCore.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/gui/framework/CommandProbe.h"
#include "tests/support/gui/framework/HeadlessGfxWrap.h"
#include "tests/support/writers/ImageWriters.h"

namespace maptest {

inline constexpr wchar_t kBase[] = L"\\Qelmo\\";

// A PNG of the size, opaque grey (colour type 2, 8 bits).
inline std::vector<uint8_t> GreyPng(int width, int height) {
    imagetest::PngPicture picture;
    picture.width = width;
    picture.height = height;
    picture.rows.assign(static_cast<size_t>(width * height * 3), 0x80);
    return imagetest::EncodePng(picture);
}

class MapManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CGUIResourceManager::CreateInstance();
        CGUICommandHandler::CreateInstance();
        SettingsStore::ResetInstanceForTesting();
        store = SettingsStore::GetInstance();
        store->SetBasePath(kBase);
        LoadSettings({});
    }
    void TearDown() override {
        manager.reset();
        CMapControlManager::ResetForTesting();
        CMapControlManager::SetCore(nullptr);
        CGUICommandHandler::DeleteInstance();
        CGUIResourceManager::DeleteInstance();
        store = nullptr;
        SettingsStore::ResetInstanceForTesting();
    }

    void LoadSettings(const SettingsDocumentBodies& bodies) {
        WriteSettingsDocuments(root, L"\\Qelmo\\Settings", bodies);
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    // A picture file below the base path.
    void WritePicture(const std::wstring& name, int width, int height) const {
        root.WriteFile(std::wstring(kBase) + name, GreyPng(width, height));
    }
    // The manager over the fake core, its map view created at 480 x 272.
    void MakeManager(bool createView = true) {
        manager = std::make_unique<CMapControlManager>(core);
        if (createView) {
            ASSERT_TRUE(manager->SetMapRect(0, 0, 480, 272));
        }
    }
    // One pass of the command handler; the names of the commands that ran.
    std::vector<std::string> RunQueued() {
        probe.ClearRunLog();
        CGUICommandHandler::GetInstance()->Process();
        return probe.RunLog();
    }

    TempDeviceRoot root;
    testsupport::HeadlessGfxWrap gfx;
    testsupport::ErrorCapture errors;
    testsupport::CommandProbe probe;
    CountedPtr<SettingsStore> store;
    std::shared_ptr<FakeMapCore> core = std::make_shared<FakeMapCore>();
    std::unique_ptr<CMapControlManager> manager;
};

}  // namespace maptest

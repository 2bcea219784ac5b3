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

inline std::wstring PictureName(const std::wstring& stem, int index) {
    return L"pics\\" + stem + std::to_wstring(index) + L".png";
}

inline std::string NarrowName(const std::wstring& text) { return std::string(text.begin(), text.end()); }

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
    // 24 arrows of width 40 + k and height 16, a 3-D arrow of width 99, 20 lane pictures
    // (0: 10, 1: 12, k >= 2: 18 + k wide, 8 high) and three flags (30, 31, 32 wide).
    void WriteOverlayPictures(bool withFlags = true) {
        std::string application = "<PositionArrow><Pictures><Pic3D>pics\\a3d.png</Pic3D>";
        for (int k = 0; k < 24; ++k) {
            WritePicture(PictureName(L"a", k), 40 + k, 16);
            application += "<Pic2D>" + NarrowName(PictureName(L"a", k)) + "</Pic2D>";
        }
        WritePicture(L"pics\\a3d.png", 99, 16);
        application += "</Pictures></PositionArrow>\n<LaneInfo>";
        for (int k = 0; k < 20; ++k) {
            WritePicture(PictureName(L"l", k), k == 0 ? 10 : k == 1 ? 12 : 18 + k, 8);
            application += "<Pic>" + NarrowName(PictureName(L"l", k)) + "</Pic>";
        }
        application += "</LaneInfo>\n";
        if (withFlags) {
            WritePicture(L"pics\\start.png", 30, 20);
            WritePicture(L"pics\\over.png", 31, 20);
            WritePicture(L"pics\\end.png", 32, 20);
            application += "<TargetFlag><Pic>pics\\start.png</Pic><PicOver>pics\\over.png</PicOver>"
                           "<PicEnd>pics\\end.png</PicEnd></TargetFlag>\n";
        }
        LoadSettings({.application = application});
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

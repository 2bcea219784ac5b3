#pragma once
// The device edition's control tests: the animated-control fixture (GUI timer on the
// virtual clock) with the device factories installed, images with sizes, and controls read
// from their stream into the root.
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/factories/FactoryInstallation.h"
#include "libs/hwabstraction/LibraryLifetime.h"
#include "tests/app/controls/animated/AnimatedFixture.h"
#include "tests/support/writers/DeviceControlWriter.h"

class DeviceControlsTest : public AnimatedControlsTest {
protected:
    void SetUp() override {
        AnimatedControlsTest::SetUp();
        UseDeviceFactories();
        // The call volume asks the hardware library: each test reads its own device.
        FreeDLL();
    }
    void TearDown() override {
        FreeDLL();
        AnimatedControlsTest::TearDown();
    }

    // After a new configuration (Configure installs the general edition's).
    static void UseDeviceFactories() {
        RemoveFactories();
        InstallFactories(FactoryEdition::Device);
    }
    void AddImage(int32_t id, int32_t width, int32_t height) { Images({{id, {width, height}}}); }
    static std::map<int32_t, int32_t> UseCounts(std::initializer_list<int32_t> ids) {
        std::map<int32_t, int32_t> uses;
        for (int32_t id : ids) uses[id] = Resources().GetImageUseCount(id);
        return uses;
    }

    // A file and a size for each image, so that requests load it.
    void Images(const std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>>& sizes) {
        for (const auto& [id, size] : sizes) {
            Resources().SetImageFile(CGUIString("device.png"), id, false);
            gfx->SetImageSize(id, size.first, size.second);
        }
    }

    // Read from its stream and put into the root; null (the error logged) when refused.
    template <class Control, class Desc>
    Control* LoadInto(const Desc& desc, void (*write)(testsupport::GuiStreamWriter&, const Desc&)) {
        std::unique_ptr<CGUIObject> loaded;
        try {
            loaded = Load(desc, write);
        } catch (const CGUIException&) {
            return nullptr;
        }
        auto* control = dynamic_cast<Control*>(loaded.get());
        if (control) root->AddObject(loaded.release());
        return control;
    }
    // One draw of the root places the children on the screen, where touches find them.
    void Place() {
        gfx->SetInvalidatedRect(0, 0, Px(480), Px(272));
        root->HandleDraw(root->GetAbsoluteRect());
        gfx->ClearCalls();
    }
    // "id@x,y" of each blit since the last call, in whole pixels.
    std::vector<std::string> Placed() {
        std::vector<std::string> placed;
        for (const std::string& line : BlitLines()) {
            std::vector<std::string> fields;
            size_t start = std::string("BlitImgExt ").size();
            for (size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
                fields.push_back(line.substr(start, comma - start));
            }
            fields.push_back(line.substr(start));
            placed.push_back(fields[0] + "@" + fields[5] + "," + fields[6]);
        }
        return placed;
    }
};

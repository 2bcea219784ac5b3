#pragma once
// The control fixture with the device edition's factories, the GUI timer on the virtual
// clock, and helpers for the images the device controls hold.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "gui/framework/CGUITimer.h"
#include "platform/time/Clock.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/ZorvatControlWriter.h"

class DeviceControlsTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        UseDeviceFactories();
    }
    static void UseDeviceFactories() {
        RemoveFactories();
        InstallFactories(FactoryEdition::Device);
    }
    // Images known to the resource manager, with their pixel sizes.
    void AddImage(int32_t id, int32_t width, int32_t height) {
        Resources().SetImageFile(CGUIString("device.png"), id, false);
        gfx->SetImageSize(id, width, height);
    }
    static std::map<int32_t, int32_t> UseCounts(std::initializer_list<int32_t> ids) {
        std::map<int32_t, int32_t> uses;
        for (int32_t id : ids) uses[id] = Resources().GetImageUseCount(id);
        return uses;
    }
    // Advances the clock and runs one timer pass.
    void Pass(uint64_t ms) {
        clock.Advance(ms);
        CGUITimer::GetInstance()->Process();
    }
    static int32_t Registrations() { return CGUITimer::GetInstance()->GetCallbackCount(); }
    // The first message logged while loading the element, which must throw.
    template <class Desc>
    std::string LoadError(const Desc& desc, void (*write)(testsupport::GuiStreamWriter&, const Desc&)) {
        errors.Clear();
        try {
            static_cast<void>(Load(desc, write));
        } catch (const CGUIException&) {
            return errors.Errors().empty() ? "" : errors.Errors().front();
        }
        return "no error";
    }

    platform::VirtualClock clock;
};

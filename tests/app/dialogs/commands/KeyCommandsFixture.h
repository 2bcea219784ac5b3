#pragma once
// The map screen (MapCommandsTest) for the key and volume commands: the volume control 144
// rebuilt as the dialog has it (volume bar 301 with its parts 145, 146 and 147, countdown 302),
// or with plain buttons 145 and 146 whose clicks run probes, and the commands a run left
// waiting, of one class.
#include <string>
#include <vector>

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/animated/CNavCountdown.h"
#include "app/controls/volume/CNavVolume.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/dialogs/commands/MapCommandsFixture.h"

namespace mapcommandstest {

class KeyCommandsTest : public MapCommandsTest {
protected:
    static constexpr int32_t kVolumeControl = 144;
    static constexpr int32_t kVolumeBarObject = 301;
    static constexpr int32_t kCountdown = 302;
    static constexpr int32_t kCountdownSeconds = 5;

    void SetUp() override {
        MapCommandsTest::SetUp();
        // The guidance screen's own bar carries parts 145 to 147 as well.
        Remove(kVolumeBar);
        for (int32_t id : {144, 145, 146, 147, 301, 302}) {
            while (Object(id) != nullptr) Remove(id);
        }
        ControlCommandMaker::showMapAreaCmd.Fill([this](int32_t l, int32_t t, int32_t r, int32_t b) -> CGUICommand* {
            return probe.Make("CShowMapAreaCmd(" + std::to_string(l) + "," + std::to_string(t) + "," +
                              std::to_string(r) + "," + std::to_string(b) + ")");
        });
        errors.Clear();
    }
    void TearDown() override {
        ControlCommandMaker::showMapAreaCmd.Clear();
        MapCommandsTest::TearDown();
    }

    CGUICompositeObject& AddVolumeControl() {
        auto* control = new CGUICompositeObject(0, 0, Px(100), Px(200), root.get(), kVolumeControl);
        control->SetInvisible(true);
        return *control;
    }
    // The bar of the dialog: its parts are 145, 146 and 147; steps 0 gives a bar without
    // steps and a plain mute button.
    CNavVolume& BuildVolumeControl(int32_t steps) {
        CGUICompositeObject& control = AddVolumeControl();
        CNavVolume* bar = nullptr;
        if (steps > 0) {
            bar = new CNavVolume(0, 0, steps, 1, CNavVolume::Images{}, CNavVolume::MuteImages{}, &control,
                                 kVolumeBarObject);
        } else {
            bar = new CNavVolume();
            bar->SetID(kVolumeBarObject);
            control.AddObject(bar);
            AddPlain(147, &control);
        }
        countdown_ = new CNavCountdown(0, 0, Px(50), Px(20), &control, kCountdown, 0, 0, kCountdownSeconds, nullptr);
        return *bar;
    }
    // 145 and 146 as buttons whose clicks run "louder clicked" and "softer clicked".
    void BuildVolumeButtons() {
        AddVolumeControl();
        auto& control = static_cast<CGUICompositeObject&>(Obj(kVolumeControl));
        new CGUIButton(0, 0, Px(40), Px(40), CGUIString("+"), &control, 145, probe.Make("louder clicked"));
        new CGUIButton(0, Px(40), Px(40), Px(40), CGUIString("-"), &control, 146, probe.Make("softer clicked"));
        control.SetDisabled(false, false);
    }
    CNavCountdown& Countdown() { return *countdown_; }

    template <class Command>
    std::vector<Command*> Waiting() {
        std::vector<Command*> found;
        for (CGUICommand* command : Handler().GetCommands(CGUICommandHandler::Queue::Waiting)) {
            if (auto* match = dynamic_cast<Command*>(command)) found.push_back(match);
        }
        return found;
    }

private:
    CNavCountdown* countdown_ = nullptr;
};

}  // namespace mapcommandstest

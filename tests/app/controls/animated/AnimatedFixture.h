#pragma once
// The control fixture with the GUI timer on the virtual clock and animations switched on
// (global integer property 2).
#include "gui/framework/CGUITimer.h"
#include "platform/time/Clock.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/support/writers/AnimatedControlWriter.h"

class AnimatedControlsTest : public NavControlsTest {
protected:
    static constexpr int32_t kOne = 1 << 16;

    void SetUp() override {
        NavControlsTest::SetUp();
        CGUIProperties::GetInstance()->SetGlobalIntegerProperty(2, 1);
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
            Load(desc, write);
        } catch (const CGUIException&) {
            return errors.Errors().empty() ? "" : errors.Errors().front();
        }
        return "no error";
    }
    static void AnimationsOff() { CGUIProperties::GetInstance()->SetGlobalIntegerProperty(2, 0); }

    platform::VirtualClock clock;
};

#pragma once
// What the value and button control tests share: the knob and radio image properties, 8 x 8
// images registered under any ID range, the calls one DoDraw makes, and the virtual clock
// that the GUI timer reads.
#include <string>
#include <vector>

#include "platform/time/Clock.h"
#include "tests/gui/framework/CompositeControlsFixture.h"
#include "tests/support/writers/GuiValueControlWriter.h"

class ValueControlsTest : public CompositeControlsTest {
protected:
    static constexpr int32_t kKnobRadius = 5;
    static constexpr int32_t kKnobInset = 2;
    // The radio images of properties -6..-1: selected standard 36, highlighted 35, pressed
    // 34; unselected standard 33, highlighted 32, pressed 31.
    static constexpr int32_t kRadioImageBase = 30;

    void SetUp() override {
        CompositeControlsTest::SetUp();
        CGUIProperties& properties = *CGUIProperties::GetInstance();
        properties.SetGlobalIntegerProperty(-11, kKnobRadius);
        properties.SetGlobalIntegerProperty(-12, kKnobInset);
        for (int32_t id = -6; id <= -1; ++id) properties.SetGlobalIntegerProperty(id, kRadioImageBase - id);
    }

    // Registers images first..first+count-1 of that size (pixels).
    void RegisterImageRange(int32_t first, int32_t count, int32_t width = 8, int32_t height = 8) {
        testsupport::ResourceListWriter list(testsupport::ResourceListKind::Images);
        list.SetFirstID(first);
        for (int32_t i = 0; i < count; ++i) {
            list.Image("img" + std::to_string(first + i) + ".png");
            gfx->SetImageSize(first + i, width, height);
        }
        const std::string name = "images" + std::to_string(++lists_) + ".res";
        WriteDisk(name, list.Build());
        Resources().RegisterImageResourcesFromFile(CGUIString(name.c_str()));
    }
    // The calls of one DoDraw, which must answer true.
    std::vector<std::string> Drawn(CGUIObject& object) {
        gfx->ClearCalls();
        EXPECT_TRUE(object.DoDraw());
        return gfx->Calls();
    }
    // The image IDs of the blits among calls, in order.
    static std::vector<int32_t> BlitIds(const std::vector<std::string>& calls) {
        std::vector<int32_t> ids;
        for (const std::string& call : calls) {
            if (call.rfind("BlitImgExt ", 0) == 0) ids.push_back(std::stoi(call.substr(11)));
        }
        return ids;
    }
    static std::string Colour(uint32_t rgb) {
        return "SetForegroundColor " + std::to_string(rgb >> 16) + "," + std::to_string((rgb >> 8) & 0xFF) + "," +
               std::to_string(rgb & 0xFF);
    }
    // The message of loading the element, without "ERROR: ", or "" when it loads.
    template <typename Desc>
    std::string LoadFailure(const Desc& desc, void (*write)(testsupport::GuiStreamWriter&, const Desc&)) {
        errors.Clear();
        try {
            Load(desc, write);
        } catch (const CGUIException&) {
            return errors.Errors().empty() ? "(nothing logged)" : errors.Errors().front();
        }
        return "";
    }
    // Releases the pointer away from everything, so nothing stays pressed.
    void Release() { Send(testsupport::ReleaseEvent(479, 271)); }

    platform::VirtualClock clock;

private:
    int lists_ = 0;
};

/*
 * Moves the clock forward step by step and checks that a time field read from a file has a filler
 * run every 5000 ms until it is destroyed. The fixture fills two static slots, one for the
 * formatter and one for the filler; the field's timer queues the filler, and the handler runs it,
 * which adds a line to runs. Step joins the two halves.
 */
#include "app/controls/fields/CTimeTextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/UpperClasses.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUICommandHandler.h"
#include "tests/app/controls/device/DeviceControlsFixture.h"

namespace timefieldtest {

// Supplies no data. The tests ask whether a formatter reached the filler, not what it delivers.
class NamedFormatter : public CFormatter {
public:
    bool GetData(FormatterRecord&) override { return false; }
};

// Logs "<object ID>" at each run; retired after it like any filler without updates.
class LoggingFiller : public CBaseFillerCmd {
public:
    LoggingFiller(int32_t objectId, std::unique_ptr<CFormatter> formatter, std::vector<std::string>& log)
        : CBaseFillerCmd(objectId, std::move(formatter)), log_(log) {}
    void Do() override {
        log_.push_back(std::to_string(GetTargetID()) + (GetFormatter() ? " with formatter" : ""));
        Finish();
    }

private:
    std::vector<std::string>& log_;
};

class TimeTextFieldTest : public DeviceControlsTest {
protected:
    void SetUp() override {
        DeviceControlsTest::SetUp();
        upper::timeFormatter.Fill([]() -> CFormatter* { return new NamedFormatter(); });
        upper::zorvatTimeFillerCmd.Fill(
            [this](int32_t objectId, std::unique_ptr<CFormatter> formatter) -> CBaseFillerCmd* {
                return new LoggingFiller(objectId, std::move(formatter), runs);
            });
    }
    // The filler maker captures this fixture, so the static slots must not stay filled after the
    // test.
    void TearDown() override {
        upper::timeFormatter.Clear();
        upper::zorvatTimeFillerCmd.Clear();
        DeviceControlsTest::TearDown();
    }
    // The caller owns the returned field and deletes it, which is how the tests choose the moment
    // the timer ends.
    CTimeTextField* LoadField() {
        testsupport::DeviceTextFieldDesc desc;
        desc.controlId = testsupport::kTimeTextFieldControlId;
        desc.field.object = testsupport::GuiPlain(400, 0, 80, 20, 640);
        return LoadInto<CTimeTextField>(desc, &testsupport::WriteDeviceTextFieldElement);
    }
    // Advances and runs what the pass queued.
    void Step(uint64_t ms) {
        // The pass just queues the filler; without the handler's Process after it, runs would stay
        // empty.
        Pass(ms);
        CGUICommandHandler::GetInstance()->Process();
    }

    std::vector<std::string> runs;
};

TEST_F(TimeTextFieldTest, QueuesTheTimeFillerForTheClockEveryFiveSecondsUntilDestroyed) {
    CTimeTextField* field = LoadField();
    ASSERT_NE(field, nullptr);
    // Whether or not object 640 is shown.
    field->SetInvisible(true);
    Step(4999);
    EXPECT_TRUE(runs.empty());
    // Completes 4999 + 1 = 5000 ms, so the filler is due exactly on the period and not before.
    Step(1);
    EXPECT_EQ(runs, (std::vector<std::string>{"640 with formatter"}));
    Step(5000);
    Step(5000);
    EXPECT_EQ(runs.size(), 3u);
    delete field;
    EXPECT_EQ(Registrations(), 0);
    // Four full periods without a new run show that the destroyed field's timer is gone.
    Step(20000);
    EXPECT_EQ(runs.size(), 3u);
}

TEST_F(TimeTextFieldTest, BuiltInCodeItHasNoTimer) {
    CTimeTextField field(0, 0, Px(80), Px(20), 0, nullptr, 640, 0);
    EXPECT_EQ(Registrations(), 0);
}

TEST_F(TimeTextFieldTest, AFailingFillerIsLoggedAndTheTimerGoesOn) {
    CTimeTextField* field = LoadField();
    ASSERT_NE(field, nullptr);
    // Replaces the maker after the field was loaded, so the slot has to be looked up when the
    // timer fires.
    upper::zorvatTimeFillerCmd.Fill([](int32_t, std::unique_ptr<CFormatter>) -> CBaseFillerCmd* {
        throw CGUITrace::GetInstance().LogError("ERROR: ", "no filler\n");
    });
    errors.Clear();
    Step(5000);
    EXPECT_TRUE(Logged("CTimeTextField::Do: An exception was caught. Something bad happened.\n"));
    // The exception is caught inside the field, so the timer is still registered.
    EXPECT_EQ(Registrations(), 1);
    delete field;
}

}  // namespace timefieldtest

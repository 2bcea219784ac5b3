/*
 * Opens handles to an installed gesture simulator, scripts its failures and result code, and
 * checks what callers get back through IoControl. The simulator keeps a count of open handles and
 * a log of request codes, which the tests compare at the end.
 */
#include "platform/drivers/GestureSimulator.h"

#include <gtest/gtest.h>

#include "platform/ErrorCodes.h"
#include "platform/files/File.h"

namespace platform {
namespace {

class GestureSimulatorTest : public testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the driver is removed while
    // gestures still holds the simulator.
    ~GestureSimulatorTest() override { GestureSimulator::Uninstall(); }
    std::shared_ptr<GestureSimulator> gestures = GestureSimulator::Install();
};

TEST_F(GestureSimulatorTest, HandlesAreCountedUntilTheyClose) {
    auto first = StreamDriverHandle::Open(L"ges1:");
    auto second = StreamDriverHandle::Open(kGestureDriverName);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // This count falls again when a handle closes, so it gives the handles open now and not the
    // opens made so far.
    EXPECT_EQ(gestures->OpenCount(), 2);
    first.reset();
    EXPECT_EQ(gestures->OpenCount(), 1);
    gestures->SetOpenFails(true);
    EXPECT_EQ(StreamDriverHandle::Open(kGestureDriverName), nullptr);
    EXPECT_EQ(GetLastError(), kErrorGenFailure);
    EXPECT_EQ(gestures->OpenCount(), 1) << "a refused open is never closed";
    second.reset();
    EXPECT_EQ(gestures->OpenCount(), 0);
}

TEST_F(GestureSimulatorTest, RequestsAnswerAsScripted) {
    auto handle = StreamDriverHandle::Open(kGestureDriverName);
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->IoControl(kGestureStart, nullptr, 0, nullptr, 0));
    gestures->SetResultCode(2005);
    int32_t code = -1;
    uint32_t returned = 0;
    ASSERT_TRUE(handle->IoControl(kGestureResult, nullptr, 0, &code, sizeof code, &returned));
    EXPECT_EQ(code, 2005);
    EXPECT_EQ(returned, 4u);

    gestures->SetStartFails(true);
    gestures->SetResultFails(true);
    EXPECT_FALSE(handle->IoControl(kGestureStart, nullptr, 0, nullptr, 0));
    code = -1;
    EXPECT_FALSE(handle->IoControl(kGestureResult, nullptr, 0, &code, sizeof code));
    EXPECT_EQ(code, -1) << "a failed result writes nothing";
    // The scripted failure has to be lifted first, or the next call would fail for that reason and
    // not for its 2-byte buffer, which is too small for the 4-byte code.
    gestures->SetResultFails(false);
    int16_t shortBuffer = 0;
    EXPECT_FALSE(handle->IoControl(kGestureResult, nullptr, 0, &shortBuffer, sizeof shortBuffer));
    EXPECT_EQ(GetLastError(), kErrorInsufficientBuffer);
    EXPECT_FALSE(handle->IoControl(7, nullptr, 0, nullptr, 0));
    EXPECT_EQ(GetLastError(), kErrorNotSupported);
    // Failed requests are logged too, in call order: start, result, refused start, refused result,
    // short buffer, then the unknown code 7.
    EXPECT_EQ(gestures->Requests(), (std::vector<uint32_t>{0, 1, 0, 1, 1, 7}));
}

}  // namespace
}  // namespace platform

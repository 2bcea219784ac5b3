/*
 * Puts the real logbook into the core in place of the fixture's fake and checks that events raised
 * on the GPS and routing fakes reach it through the core's connections. It also checks that
 * registration fills the logbook's place in the process-wide creators.
 */
#include <gtest/gtest.h>

#include "navcore/core/CoreCreators.h"
#include "navcore/logbook/LogFacilityImpl.h"
#include "tests/navcore/core/CoreFixture.h"
#include "tests/navcore/logbook/LogbookFakes.h"

namespace {

class LogFacilityCreatorTest : public navcoretest::CoreFixture {
protected:
    void OpenWithLogbook() {
        CoreCreators creators = fakes_.Creators();
        creators.logFacility = CreateLogFacility;
        // Only the logbook's creator is exchanged, so the other components are still the fakes the
        // test raises events on.
        core_ = RariDidCoreImpl::Ptr(new RariDidCoreImpl(RariDidCoreImpl::kCacheKilobytes, L"", L"", L"", creators));
        ASSERT_TRUE(core_->Open());
    }
};

TEST_F(LogFacilityCreatorTest, TheFacadeMakesTheLogbookAndFeedsItsHandlers) {
    OpenWithLogbook();
    ASSERT_TRUE(core_->GetGPSManager(true));
    ASSERT_TRUE(core_->GetRouting(true));
    const quor::IntfPtr<ILogFacility> made = core_->GetLogFacility(true);
    auto* logbook = dynamic_cast<LogFacilityImpl*>(made.Get());
    ASSERT_NE(logbook, nullptr);
    EXPECT_FALSE(logbook->HasPositionFix());

    fakes_.gps->GetPositionListeners().Raise(logbooktest::Position(IGPSPosition::kFix));
    EXPECT_TRUE(logbook->HasPositionFix());
    // A deferred start is dropped unless a listener approves it.
    ASSERT_TRUE(logbook->StartApprovalList().AddCall(this, [](bool* approve) { *approve = true; }));
    root_.MakeDirectory(L"\\Log");
    // False here means deferred, not failed: the trip starts when the route event arrives below.
    EXPECT_FALSE(logbook->StartTrip(L"\\Log\\t.xls", L"c", 0, L"p", LogFacilityImpl::kStartWithRoute, true, 0));
    fakes_.routing->active = true;
    fakes_.routing->routeCalculated.Raise(true);  // through the link: routing exists and has its route
    EXPECT_TRUE(logbook->IsRecording());
    fakes_.routing->destinationReached.Raise(true);
    EXPECT_TRUE(logbook->EndTrip(L"e", L"f"));
    logbook->StartApprovalList().RemoveTarget(this);
}

TEST_F(LogFacilityCreatorTest, RegisteringSetsTheFacadesCreator) {
    const CoreCreators before = GetCoreCreators();
    RegisterLogFacilityCreator();
    EXPECT_TRUE(static_cast<bool>(GetCoreCreators().logFacility));
    // The creators are process-wide, so the former set is put back for later tests.
    SetCoreCreators(before);
}

}  // namespace

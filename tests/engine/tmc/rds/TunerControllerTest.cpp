/*
 * Runs a TunerController on its own thread against a fake tuner and a virtual clock, and compares
 * the tunes, evaluations and quality reports that come out. A test changes what the tuner reports,
 * then moves time with Tick or raises an event, and waits in Settled before it looks at results.
 * The tuner's evaluation count is the link between the two threads: it is read before the action
 * and has to grow after it. Time may move only when the worker waits on the clock, since an
 * earlier advance could be missed.
 */
#include "engine/tmc/rds/TunerController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/pointers/RefCntPtr.h"
#include "platform/time/Clock.h"
#include "tests/engine/tmc/rds/FakeTuner.h"
#include "tests/engine/tmc/rds/RdsTestListeners.h"

namespace {

using rdstest::FakeTuner;
using rdstest::MakeDelegate;
using rdstest::WaitUntil;
using rdstest::Worker;
using Tuned = FakeTuner::Tuned;

quor::IntfPtr<ITmcTuner> AsTuner(const quor::RefCntPtr<FakeTuner>& tuner) { return quor::MakeIntfPtr<ITmcTuner>(tuner); }

class TunerControllerTest : public ::testing::Test {
protected:
    // The listener is in place before Start, so the report of the first evaluation, {10, 2}, is
    // collected too. The lock guards the list against a test that reads it through Qualities while
    // reports still come in.
    void SetUp() override {
        controller.QualityListeners().Add(MakeDelegate<TunerQuality>(this, [this](TunerQuality q) {
            std::lock_guard lock(mutex);
            qualities.push_back(q);
        }));
    }

    // Gives the controller the tuner and starts the worker, whose first pass runs at once.
    void Start() {
        controller.SetTuner(AsTuner(tuner));
        worker = std::make_unique<Worker>(controller);
        // A fresh tuner has no evaluations, so any count above 0 means that the first pass has
        // been made.
        Settled(0);
    }
    // Waits for an evaluation after `before`; then, unless the controller now sleeps
    // without a time-out, until the worker waits on the clock again.
    void Settled(int before, bool timed = true) {
        // Growth of the count alone is not enough for a timed wait: the worker may have evaluated
        // and not yet be back on the clock, and the next advance needs it there.
        ASSERT_TRUE(WaitUntil([&] { return tuner->Evaluations() > before; }));
        if (timed) {
            ASSERT_TRUE(clock.WaitForWaiters(1));
        }
    }
    // Lets `ms` of virtual time pass, which must end the worker's wait.
    void Tick(uint64_t ms = TunerController::kEvaluateMs) {
        // The count must be read before the clock moves. Read afterwards, it could already include
        // the evaluation that this tick causes, and Settled would wait for one more that never
        // comes.
        const int before = tuner->Evaluations();
        rdstest::Step(clock, ms);
        Settled(before);
    }
    // The event lives on this stack frame and is passed by pointer, so it is valid only during the
    // Notify call.
    void ReportStation(int32_t frequency, int32_t pi) {
        const TmcStationEvent station{frequency, pi, L"STATION"};
        tuner->StationListeners().Notify(&station);
    }
    void ReportAlternatives(std::vector<int32_t> frequencies) { tuner->AlternativeFrequencyListeners().Notify(&frequencies); }
    std::vector<TunerQuality> Qualities() {
        std::lock_guard lock(mutex);
        return qualities;
    }

    // The clock is declared before the tuner because the tuner is constructed with it; members are
    // built in order of declaration and destroyed in reverse.
    platform::VirtualClock clock;
    quor::RefCntPtr<FakeTuner> tuner{new FakeTuner(clock)};
    TunerController controller;
    std::mutex mutex;
    std::vector<TunerQuality> qualities;
    // Last, so the worker stops before the controller and the collected qualities go.
    std::unique_ptr<Worker> worker;
};

// The parameter tells whether the tuner has reported alternative frequencies before reception
// turns poor.
class PoorHealthTest : public TunerControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PoorHealthTest, ThirtyPoorSamplesSearchOrTryTheFirstAlternative) {
    const bool alternatives = GetParam();
    Start();  // good reception: the station is held
    if (alternatives) ReportAlternatives({954, 1012});
    tuner->SetHealth(2);
    // This makes 29 poor evaluations. The one made in Start does not count, since health was still
    // good then; the Tick after the loop is the thirtieth and the first that may tune.
    for (int i = 1; i < 30; ++i) Tick();
    EXPECT_TRUE(tuner->Tunes().empty());
    Tick();
    if (alternatives) {
        // A Tuned pair is the mode and the frequency: 1 goes with a given frequency, 48 with a
        // search and frequency 0.
        EXPECT_EQ(tuner->Tunes(), (std::vector<Tuned>{{1, 954}}));
        EXPECT_EQ(Qualities(), (std::vector<TunerQuality>{{10, 2}, {2, 2}}));
    } else {
        EXPECT_EQ(tuner->Tunes(), (std::vector<Tuned>{{48, 0}}));
        // An accepted search adds {0, 0} to the reports, while the move to an alternative adds
        // nothing. Thirty equal poor samples give a single {2, 2}.
        EXPECT_EQ(Qualities(), (std::vector<TunerQuality>{{10, 2}, {2, 2}, {0, 0}}));
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAlternatives, PoorHealthTest, ::testing::Bool());

// Status 1 is tolerated for six evaluations in a row; the seventh gives the station up and
// searches.
TEST_F(TunerControllerTest, BusyTunerIsKeptSixTimesAndLeftTheSeventh) {
    Start();
    tuner->SetStatus(1);
    for (int i = 0; i < 6; ++i) Tick();
    EXPECT_TRUE(tuner->Tunes().empty());
    Tick();
    EXPECT_EQ(tuner->Tunes(), (std::vector<Tuned>{{48, 0}}));
}

TEST_F(TunerControllerTest, AlternativesAreTriedInTurnAndDroppedAfterFiveRounds) {
    Start();
    ReportAlternatives({954, 1012});  // while holding on 1043
    tuner->SetStatus(0);
    // One round takes four ticks: 954, 1012, back to 1043, and one evaluation that tunes nothing.
    // Five rounds are 20 ticks with 15 tunes, and the tick after them searches because the
    // alternatives are used up.
    for (int i = 0; i < 5 * 4; ++i) Tick();  // three tunes and the turn back, five times
    std::vector<Tuned> expected;
    for (int round = 0; round < 5; ++round) expected.insert(expected.end(), {{1, 954}, {1, 1012}, {1, 1043}});
    EXPECT_EQ(tuner->Tunes(), expected);
    Tick();
    expected.push_back({48, 0});
    EXPECT_EQ(tuner->Tunes(), expected);
}

TEST_F(TunerControllerTest, AlternativesAreTakenOnlyWhileHolding) {
    Start();
    tuner->SetStatus(0);
    Tick();  // searches; nothing is held now
    ReportAlternatives({954});
    // A pending search is waited for with kSearchWaitMs instead of the usual interval. The second
    // entry is again a search; had 954 been taken while searching, {1, 954} would stand there.
    Tick(TunerController::kSearchWaitMs);
    EXPECT_EQ(tuner->Tunes(), (std::vector<Tuned>{{48, 0}, {48, 0}}));
}

TEST_F(TunerControllerTest, StationWithoutPiAboveTheSearchRangeEndsAPendingSearch) {
    Start();
    tuner->SetStatus(0);
    Tick();
    const uint64_t searchedAt = tuner->EvaluationTimes().back();
    ReportStation(954, 0);  // no PI inside the range: the search goes on
    Tick(TunerController::kSearchWaitMs);
    EXPECT_EQ(tuner->Retunes(), 1);
    // The exact time shows that the report on 954 did not wake the worker. If it had, the
    // evaluation would carry the time of the search itself, as the clock had not moved.
    EXPECT_EQ(tuner->EvaluationTimes().back(), searchedAt + TunerController::kSearchWaitMs);
    EXPECT_EQ(tuner->Tunes().size(), 2u);

    // Status goes back to good before the report, as the evaluation it triggers would otherwise
    // find status 0 and search again.
    tuner->SetStatus(2);
    const int before = tuner->Evaluations();
    ReportStation(1080, 0);  // wakes the worker at once
    Settled(before);
    EXPECT_EQ(tuner->Retunes(), 1);  // evaluated on reception, not as a pending search
    EXPECT_EQ(tuner->Tunes().size(), 2u);
}

TEST_F(TunerControllerTest, RefusedSearchWaitsThreeMinutes) {
    Start();
    tuner->SetAcceptsTune(false);
    tuner->SetStatus(0);
    Tick();
    EXPECT_EQ(tuner->Tunes(), (std::vector<Tuned>{{48, 0}}));
    const int before = tuner->Evaluations();
    // The wait is split to test its end: one millisecond short must leave the worker waiting,
    // which the second Step relies on, and the last millisecond must wake it. An early evaluation
    // would show as a smaller difference between the last two times.
    rdstest::Step(clock, TunerController::kRefusedSearchWaitMs - 1);
    rdstest::Step(clock, 1);
    Settled(before);
    const std::vector<uint64_t> times = tuner->EvaluationTimes();
    EXPECT_EQ(times.back() - times[times.size() - 2], TunerController::kRefusedSearchWaitMs);
    // A refused search tells the quality listeners nothing.
    EXPECT_EQ(Qualities(), (std::vector<TunerQuality>{{10, 2}, {10, 0}}));
}

// No fixture and no worker: without a tuner a command is turned down and the getters answer 0 or
// false.
TEST(TunerControllerCommandTest, RefusedWithoutTuner) {
    TunerController controller;
    EXPECT_FALSE(controller.Command(TunerController::kModeSearch, true, 0));
    EXPECT_EQ(controller.GetStatus(), 0);
    EXPECT_EQ(controller.GetHealth(), 0);
    EXPECT_FALSE(controller.IsTunerReady());
}

TEST_F(TunerControllerTest, TuneCommandTunesAtOnceAndHolds) {
    Start();
    const int before = tuner->Evaluations();
    ASSERT_TRUE(controller.Command(TunerController::kModeTune, true, 1043));
    // Checked before any waiting, so Command has to hand the tune to the tuner before it returns;
    // the evaluation by the worker comes later.
    EXPECT_EQ(tuner->Tunes(), (std::vector<Tuned>{{1, 1043}}));
    Settled(before);
    EXPECT_EQ(tuner->Retunes(), 1);
    ReportAlternatives({954});  // held: taken
    tuner->SetStatus(0);
    Tick();
    EXPECT_EQ(tuner->Tunes(), (std::vector<Tuned>{{1, 1043}, {1, 954}}));
}

class HoldPiTest : public TunerControllerTest, public ::testing::WithParamInterface<bool> {};

// 80 holds the current PI when one is known, else the value given; another PI searches.
TEST_P(HoldPiTest, WantedPiIsTheCurrentOneWhenKnown) {
    // With the station known, the wanted PI becomes 0xD31A and the 0xD249 in the command is
    // ignored, so the later report of 0xD31A matches. Without it, 0xD249 is wanted and the same
    // report leads to a search.
    const bool stationKnown = GetParam();
    Start();
    int before = tuner->Evaluations();
    if (stationKnown) {
        ReportStation(1043, 0xD31A);
        Settled(before);
    }
    // The count is taken anew before each event, because the station report, the command and the
    // second report each cause an evaluation of their own.
    before = tuner->Evaluations();
    ASSERT_TRUE(controller.Command(TunerController::kModeHoldPi, true, 0xD249));
    Settled(before);
    EXPECT_TRUE(tuner->Tunes().empty());
    before = tuner->Evaluations();
    ReportStation(1043, 0xD31A);
    Settled(before);
    if (stationKnown) {
        EXPECT_TRUE(tuner->Tunes().empty());
    } else {
        EXPECT_EQ(tuner->Tunes(), (std::vector<Tuned>{{48, 0}}));
    }
}

INSTANTIATE_TEST_SUITE_P(StationKnownOrNot, HoldPiTest, ::testing::Bool());

TEST_F(TunerControllerTest, StayCommandSwitchesAutomaticOffAtTheNextEvaluation) {
    Start();
    int before = tuner->Evaluations();
    ASSERT_TRUE(controller.Command(TunerController::kModeStay, true, 0));
    Settled(before, false);  // no automatic: the worker sleeps until woken
    before = tuner->Evaluations();
    controller.RequestSearch();  // not acted on without automatic
    ReportStation(1043, 0xD31A);
    // The clock is advanced directly: Step would first wait for a worker on the clock, and this
    // one sleeps without a time-out.
    clock.Advance(10 * TunerController::kEvaluateMs);
    ASSERT_TRUE(controller.Command(TunerController::kModeSearch, true, 0));
    Settled(before);
    // Just one evaluation, the one from the search command. The search request, the station report
    // and ten intervals of time have therefore caused none.
    EXPECT_EQ(tuner->Evaluations(), before + 1);
    EXPECT_EQ(tuner->Tunes(), (std::vector<Tuned>{{48, 0}}));
}

TEST_F(TunerControllerTest, KeepCommandDropsTheAlternatives) {
    Start();
    ReportAlternatives({954});
    const int before = tuner->Evaluations();
    ASSERT_TRUE(controller.Command(TunerController::kModeKeep, true, 0));
    Settled(before);
    EXPECT_TRUE(tuner->Tunes().empty());
    // Losing reception shows whether 954 is still known: it would be tuned first, so a search
    // proves that the list is empty.
    tuner->SetStatus(0);
    Tick();
    EXPECT_EQ(tuner->Tunes(), (std::vector<Tuned>{{48, 0}}));
}

TEST_F(TunerControllerTest, RequestSearchWhileASearchIsPendingChangesNothing) {
    Start();
    int before = tuner->Evaluations();
    controller.RequestSearch();
    Settled(before);
    EXPECT_EQ(tuner->Tunes(), (std::vector<Tuned>{{48, 0}}));
    const uint64_t searchedAt = tuner->EvaluationTimes().back();
    before = tuner->Evaluations();
    controller.RequestSearch();
    Tick(TunerController::kSearchWaitMs);
    // The second request neither causes an evaluation of its own nor restarts the wait, which
    // still ends kSearchWaitMs after the first search.
    EXPECT_EQ(tuner->Evaluations(), before + 1);
    EXPECT_EQ(tuner->EvaluationTimes().back(), searchedAt + TunerController::kSearchWaitMs);
    EXPECT_EQ(tuner->Tunes().size(), 2u);
}

TEST_F(TunerControllerTest, SecondTunerTakesOverTheFiveSubscriptions) {
    auto counts = [](FakeTuner& t) {
        return std::vector<size_t>{t.StationListeners().Count(), t.AlternativeFrequencyListeners().Count(),
                                   t.TextListeners().Count(), t.FrequencyListeners().Count(),
                                   t.ReceptionFlagListeners().Count()};
    };
    quor::RefCntPtr<FakeTuner> second(new FakeTuner(clock));
    controller.SetTuner(AsTuner(tuner));
    // Five elements of value 1, one for each list. Exactly 1 also rules out a double subscription.
    EXPECT_EQ(counts(*tuner), std::vector<size_t>(5, 1));
    controller.SetTuner(AsTuner(second));
    EXPECT_EQ(counts(*tuner), std::vector<size_t>(5, 0));
    EXPECT_EQ(counts(*second), std::vector<size_t>(5, 1));
    controller.SetTuner(nullptr);
    EXPECT_EQ(counts(*second), std::vector<size_t>(5, 0));
}

// The worker is not started here, so the events have to be passed on without it, and the log needs
// no lock.
TEST_F(TunerControllerTest, TunerEventsReachTheControllersListsInOrder) {
    std::vector<std::wstring> log;
    controller.StationListeners().Add(MakeDelegate<const TmcStationEvent*>(&log, [&](const TmcStationEvent* s) {
        log.push_back(L"station " + std::to_wstring(s->frequency) + L" " + std::to_wstring(s->piCode) + L" " + s->name);
    }));
    controller.TextListeners().Add(MakeDelegate<const wchar_t*>(&log, [&](const wchar_t* t) { log.push_back(L"text " + std::wstring(t)); }));
    controller.FrequencyListeners().Add(
        MakeDelegate<int32_t>(&log, [&](int32_t f) { log.push_back(L"frequency " + std::to_wstring(f)); }));
    controller.ReceptionFlagListeners().Add(
        MakeDelegate<uint8_t>(&log, [&](uint8_t f) { log.push_back(L"flag " + std::to_wstring(f)); }));
    controller.SetTuner(AsTuner(tuner));

    const TmcStationEvent first{1015, 0xD249, L"TEST FM"};
    tuner->FrequencyListeners().Notify(1015);
    tuner->StationListeners().Notify(&first);
    tuner->TextListeners().Notify(L"Traffic");
    tuner->ReceptionFlagListeners().Notify(1);
    // 0x10000 is one more than 16 bits can hold. The log must show no entry for it, while the
    // 0xD249 of the first station appears as decimal 53833.
    const TmcStationEvent ignored{1043, 0x10000, L"BAD"};  // not a PI code
    tuner->StationListeners().Notify(&ignored);
    tuner->ReceptionFlagListeners().Notify(0);
    EXPECT_EQ(log, (std::vector<std::wstring>{L"frequency 1015", L"station 1015 53833 TEST FM", L"text Traffic",
                                              L"flag 1", L"flag 0"}));
}

// Of the five evaluations, the second and the fourth see unchanged values and add no report.
TEST_F(TunerControllerTest, QualityListenersHearEachChangeOnly) {
    Start();
    Tick();
    tuner->SetHealth(5);
    Tick();
    Tick();
    tuner->SetStatus(1);
    Tick();
    EXPECT_EQ(Qualities(), (std::vector<TunerQuality>{{10, 2}, {5, 2}, {5, 1}}));
}

TEST_F(TunerControllerTest, StationListenerMayCommandTheController) {
    // The listener calls back into the controller while the report is still being delivered. That
    // can return only if delivery holds no lock that Command or GetStatus would wait for.
    controller.StationListeners().Add(MakeDelegate<const TmcStationEvent*>(this, [this](const TmcStationEvent* s) {
        EXPECT_TRUE(controller.Command(TunerController::kModeHoldPi, true, s->piCode));
        (void)controller.GetStatus();
    }));
    Start();
    auto reports = std::async(std::launch::async, [this] {
        // The PI alternates between 0xD31A and 0xD31B, so each report differs from the one before
        // it.
        for (int i = 0; i < 200; ++i) ReportStation(1043, 0xD31A + (i % 2));
    });
    ASSERT_EQ(reports.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(WaitUntil([&] { return tuner->Retunes() > 0; }));
}

}  // namespace

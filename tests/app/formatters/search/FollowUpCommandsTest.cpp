/*
 * Runs the small commands that follow a search through the command queue and looks at their
 * effects. Each test queues a command, pumps the queue, then asks the probe which follow-up
 * commands ran or were deleted, and IsHeld whether the queued command is still there. The check
 * for intermediate results is first tested as a plain function over many result chains and then
 * through the command that applies it to the manager's selection.
 */
#include "app/formatters/search/CConditionalCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/formatters/search/CRemoveCommandCmd.h"
#include "app/formatters/search/CSetUseReferencePositionCmd.h"
#include "app/formatters/search/CValidateIntermediateSearchResultCmd.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"
#include "tests/app/formatters/search/SearchTestKit.h"

namespace {

using searchtest::Chain;
using searchtest::SetNumber;

// Replaces Test with a fixed answer, so that the choice of branch and the removal can be checked
// without a real condition.
class ScriptedCondition : public CConditionalCommand {
public:
    ScriptedCondition(bool outcome, CGUICommand* ifTrue, CGUICommand* ifFalse, bool remove)
        : CConditionalCommand(ifTrue, ifFalse, remove), outcome_(outcome) {}
    bool Test() override { return outcome_; }

private:
    bool outcome_;
};

class FollowUpCommandsTest : public searchtest::SearchTest {};

TEST_F(FollowUpCommandsTest, TheConditionQueuesItsBranchAndStaysUnlessAskedToGo) {
    // The last two cases lack the branch that the outcome picks. Nothing runs then: the branch
    // that is present does not stand in for the missing one.
    const struct {
        bool outcome;
        bool withTrue;
        bool withFalse;
        bool remove;
        int yesRuns;
        int noRuns;
    } cases[] = {
        {true, true, true, true, 1, 0},
        {false, true, true, true, 0, 1},
        {true, false, true, false, 0, 0},
        {false, true, false, false, 0, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Only the second name advances n, so both names of a case carry the same number while no
        // name is used twice across cases.
        const std::string yesName = "yes" + std::to_string(n), noName = "no" + std::to_string(n++);
        CGUICommand* yes = c.withTrue ? probe.Make(yesName) : nullptr;
        CGUICommand* no = c.withFalse ? probe.Make(noName) : nullptr;
        auto* condition = new ScriptedCondition(c.outcome, yes, no, c.remove);
        Queue(condition);
        Pump();
        EXPECT_EQ(probe.Runs(yesName), c.yesRuns) << yesName;
        EXPECT_EQ(probe.Runs(noName), c.noRuns) << noName;
        // Held is the opposite of the remove flag, also when no branch was there to queue. The n
        // printed here is already one past the number in the names.
        EXPECT_EQ(IsHeld(condition), !c.remove) << n;
    }
    // The base condition holds.
    Queue(new CConditionalCommand(probe.Make("base yes"), probe.Make("base no"), true));
    Pump();
    EXPECT_EQ(probe.Runs("base yes"), 1);
    EXPECT_EQ(probe.Runs("base no"), 0);
}

TEST_F(FollowUpCommandsTest, RemoveCommandDisposesOfTheOtherAndItself) {
    CGUICommand* victim = probe.Make("victim");
    // The victim is never queued by the test; the remover alone gets it, so its deletion without a
    // run must come from the remover.
    auto* remover = new CRemoveCommandCmd(victim);
    Queue(remover);
    Pump();
    EXPECT_TRUE(probe.Deleted("victim"));
    EXPECT_EQ(probe.Runs("victim"), 0);
    EXPECT_FALSE(IsHeld(remover));
}

TEST_F(FollowUpCommandsTest, IntermediateResultsByKindAndDetail) {
    // The last kind in a chain is the one judged, and its parents matter only for some kinds: a
    // place of kind 6 above makes kind 8 valid, but not kind 9.
    const struct {
        const char* label;
        GeoResultPtr result;
        bool valid;
    } cases[] = {
        {"none", nullptr, false},
        {"kind 4", Chain({{4}}), false},
        {"kind 18", GeoResultPtr(new GeoResult(18)), false},
        {"kind 5", Chain({{5}}), true},
        {"kind 6", Chain({{6}}), true},
        {"kind 10", Chain({{10}}), true},
        {"kind 12", Chain({{12}}), true},
        {"kind 15", Chain({{15}}), true},
        {"kind 17", Chain({{17}}), true},
        {"kind 7", Chain({{6}, {7}}), false},
        {"kind 13", Chain({{13}}), false},
        {"kind 14", Chain({{14}}), false},
        {"kind 16", Chain({{16}}), false},
        {"kind 9 without detail", Chain({{6}, {9}}), false},
        {"kind 8 below a place", Chain({{6}, {8}}), true},
        {"kind 11 below a street", Chain({{5}, {11}}), true},
        {"kind 8 alone", Chain({{8}}), false},
    };
    for (const auto& c : cases) {
        quor::IntfPtr<ISearchResult> held;
        MakeSearchResultIntfPtr(held, c.result);
        EXPECT_EQ(IsValidIntermediateResult(held.Get()), c.valid) << c.label;
    }
    // Kind 9, and 8 and 11 without a place, hang on detail 11 being 1.
    for (int kind : {8, 9, 11}) {
        for (int32_t detail : {0, 1, 2}) {
            // The chain has only kind 0 above the tested kind, so no place or street can make it
            // valid and the detail decides. A detail of 2 fails just as 0 does; it is not a test
            // for nonzero.
            GeoResultPtr street = Chain({{0}, {kind}});
            SetNumber(street, ResultAttributes::kSingleElement, detail);
            EXPECT_EQ(IsValidIntermediateResult(street.Get()), detail == 1) << kind << " " << detail;
        }
    }
}

TEST_F(FollowUpCommandsTest, TheValidationCommandChecksTheSelectedResult) {
    for (bool place : {true, false}) {
        quor::IntfPtr<ISearchResult> held;
        MakeSearchResultIntfPtr(held, place ? Chain({{6}}) : Chain({{7}}));
        // The command is given no result, so the selection has to be set before the queue is
        // pumped.
        manager->SetSelectedResult(held);
        const std::string valid = place ? "valid place" : "valid part",
                          invalid = place ? "invalid place" : "invalid part";
        Queue(new CValidateIntermediateSearchResultCmd(probe.Make(valid), probe.Make(invalid), true));
        Pump();
        EXPECT_EQ(probe.Runs(valid), place ? 1 : 0);
        EXPECT_EQ(probe.Runs(invalid), place ? 0 : 1);
    }
}

TEST_F(FollowUpCommandsTest, ReferencePositionSwitchTakesZeroOrOne) {
    // The value is reduced to 0 or 1 by its sign: 7 is read back as 1, and -1 as 0 although it is
    // not zero.
    for (const auto& [value, expected] : {std::pair{1, 1}, {7, 1}, {0, 0}, {-1, 0}}) {
        auto* command = new CSetUseReferencePositionCmd(value);
        Queue(command);
        Pump();
        EXPECT_EQ(manager->GetUseSearchCentre(), expected) << value;
        EXPECT_FALSE(IsHeld(command));
    }
}

}  // namespace

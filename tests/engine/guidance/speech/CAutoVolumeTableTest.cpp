/*
 * Checks the table that turns a speed into a volume step: a text is read into steps, and a lookup
 * walks them in order. The tests cover the search order, malformed items, copying and the trace a
 * match leaves.
 */
#include "engine/guidance/speech/CAutoVolumeTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/gui/DebugTraceCapture.h"

namespace {

using StepList = std::vector<std::pair<int, int>>;

// Flattens the steps into pairs, which can be compared and printed by the test macros.
StepList StepsOf(const CAutoVolumeTable& table) {
    StepList steps;
    for (const CAutoVolumeStep& step : table.Steps()) steps.emplace_back(step.speed, step.volume);
    return steps;
}

CAutoVolumeTable TableOf(const wchar_t* text) {
    CAutoVolumeTable table;
    table.SetSteps(text);
    return table;
}

TEST(CAutoVolumeTableTest, TheFirstStepAtOrBelowTheSpeedGivesTheVolume) {
    const CAutoVolumeTable descending = TableOf(L"120-30,80-20,50-10,0-0");
    // Speeds are cut to 16 bits: 65536 + 100 becomes 100 and finds 80-20. At 49 only 0-0 matches,
    // and -5 matches nothing, which also gives 0.
    const std::vector<std::pair<int, int>> cases = {{100, 20}, {120, 30}, {500, 30}, {80, 20}, {49, 0},
                                                     {0, 0},    {-5, 0},   {65536 + 100, 20}};
    for (const auto& [speed, volume] : cases) EXPECT_EQ(descending.GetVolumeForSpeed(speed), volume) << speed;

    // The text's order is the search order: an ascending text stops at its first step.
    const CAutoVolumeTable ascending = TableOf(L"0-0,50-10");
    // 60 is already above the first step's 0, so 50-10 is never looked at.
    EXPECT_EQ(ascending.GetVolumeForSpeed(60), 0);
    EXPECT_EQ(ascending.GetVolumeForSpeed(-1), 0);
    EXPECT_EQ(CAutoVolumeTable().GetVolumeForSpeed(100), 0);
}

TEST(CAutoVolumeTableTest, ItemsThatDoNotReadAsTwoNumbersAreSkipped) {
    // 70000 - 65536 leaves 4464. The long number first becomes 2147483647, whose low 16 bits are
    // all set and read as -1.
    const std::vector<std::pair<const wchar_t*, StepList>> cases = {
        {L",,80-20,,", {{80, 20}}},
        {L"", {}},
        {L",,", {}},
        {L"a-b,5-,-,7", {}},
        {L"80 - 20", {}},  // the hyphen must follow the first number
        {L"80- 20", {{80, 20}}},
        {L" 80-20", {{80, 20}}},
        {L"80-20km/h", {{80, 20}}},
        {L"-10--5,+3-+4", {{-10, -5}, {3, 4}}},
        {L"70000-5", {{4464, 5}}},  // kept in 16 bits
        {L"99999999999999-1", {{-1, 1}}},  // saturates at the int range before that
        {L"120-30,x,50-10", {{120, 30}, {50, 10}}},
    };
    for (const auto& [text, steps] : cases) EXPECT_EQ(StepsOf(TableOf(text)), steps) << std::wstring(text).c_str();
}

TEST(CAutoVolumeTableTest, SetStepsReplacesAndCopiesDuplicate) {
    CAutoVolumeTable table = TableOf(L"120-30,80-20");
    // The copy owns its steps, so replacing those of the source leaves it unchanged.
    const CAutoVolumeTable copy = table;
    table.SetSteps(L"10-1");
    EXPECT_EQ(StepsOf(table), (StepList{{10, 1}}));
    EXPECT_EQ(StepsOf(copy), (StepList{{120, 30}, {80, 20}}));
    EXPECT_EQ(CAutoVolumeStep().volume, 100);
}

TEST(CAutoVolumeTableTest, OnlyAMatchingStepIsTraced) {
    const CAutoVolumeTable table = TableOf(L"120-30,80-20,50-10");
    testsupport::DebugTraceCapture trace;
    EXPECT_EQ(table.GetVolumeForSpeed(49), 0);
    EXPECT_TRUE(trace.Lines().empty());
    EXPECT_EQ(table.GetVolumeForSpeed(100), 20);
    // The captured line is the unfilled format string.
    EXPECT_EQ(trace.Lines(), (std::vector<std::wstring>{L"AutoVolume: %d km/h -> %d %% volume\n"}));
}

}  // namespace

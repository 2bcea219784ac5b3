/*
 * Checks how zoom step texts become table rows and which resolutions the table reports for its
 * ends. A text holds six numbers joined by minus signs, and Parse skips a text that does not fit
 * and replaces the earlier rows. FirstValue and LastValue then read the first and last row kept.
 */
#include "search/autozoom/ZoomStepTable.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomStepTableTest, StepTextFieldsLandInTheirPlaces) {
    ZoomStepTable table;
    table.Parse({L"30-0.5-1-2-3-0.25"});
    ASSERT_EQ(table.Steps().size(), 1u);
    const ZoomStep& step = table.Steps()[0];
    EXPECT_EQ(step.speed, 30);
    EXPECT_DOUBLE_EQ(step.smoothResolution, 0.5);
    EXPECT_DOUBLE_EQ(step.stepResolution, 0.25);
    // The third number of the text goes to the last place: 1-2-3 becomes {2, 3, 1}.
    EXPECT_EQ(step.viewParameters, (PerspectiveParams{2, 3, 1}));
    EXPECT_NE(step.viewParameters, (PerspectiveParams{2, 3, 2}));
    EXPECT_DOUBLE_EQ(step.reservedScale, 1.0);
    EXPECT_DOUBLE_EQ(step.reservedBlend, 0.5);
}

TEST(ZoomStepTableTest, MalformedTextsAreSkipped) {
    struct Case {
        const wchar_t* text;
        bool kept;
    };
    // A minus sign is both separator and sign, so in 30--0.5 the first one separates and the
    // second belongs to the number. The count must be exactly six, and values that are not finite
    // or do not fit their field drop the whole text. A blank at the end passes, a line break or a
    // no-break space does not.
    const Case cases[] = {
        {L"30-0.5-1-2-3-0.25", true},
        {L" 30- 0.5-1-2-3-0.25 ", true},  // blanks before numbers, as the device read them
        {L"30--0.5-1-2-3-0.25", true},     // a negative value after its separator
        {L"30-0.5-1-2-3", false},          // five numbers
        {L"30-0.5-1-2-3-0.25-7", false},   // seven numbers
        {L"30-0.5-x-2-3-0.25", false},
        {L"30-0.5-1-2-3-0.25km", false},
        {L"", false},
        {L"40000-0.5-1-2-3-0.25", false},        // speed beyond 16 bits
        {L"30-0.5-99999999999-2-3-0.25", false}, // view parameter beyond 32 bits
        {L"30-1e999-1-2-3-0.25", false},
        {L"30-inf-1-2-3-0.25", false},
        {L"30-0.5-1-2-3-nan", false},
        {L"30\u00A0-0.5-1-2-3-0.25", false},
        {L"30-0.5-1-2-3-0.25\n", false},
    };
    for (const Case& c : cases) {
        ZoomStepTable table;
        table.Parse({c.text});
        // The message gives the row's index, since wide texts do not print readably.
        EXPECT_EQ(table.Steps().size(), c.kept ? 1u : 0u) << "case " << (&c - cases);
    }
}

TEST(ZoomStepTableTest, ParseKeepsTextOrderAndReplacesOldSteps) {
    ZoomStepTable table;
    table.Parse({L"10-1.5-0-0-0-2.5", L"bad", L"90-7.5-0-0-0-8.5"});
    ASSERT_EQ(table.Steps().size(), 2u);
    EXPECT_EQ(table.Steps()[0].speed, 10);
    EXPECT_EQ(table.Steps()[1].speed, 90);
    // The flag selects the column: false reads the smooth resolution, the second number, and true
    // the step resolution, the sixth.
    EXPECT_DOUBLE_EQ(table.FirstValue(false), 1.5);
    EXPECT_DOUBLE_EQ(table.FirstValue(true), 2.5);
    EXPECT_DOUBLE_EQ(table.LastValue(false), 7.5);
    EXPECT_DOUBLE_EQ(table.LastValue(true), 8.5);

    table.Parse({L"50-3-0-0-0-4"});
    ASSERT_EQ(table.Steps().size(), 1u);
    EXPECT_DOUBLE_EQ(table.FirstValue(false), 3.0);
    EXPECT_DOUBLE_EQ(table.LastValue(true), 4.0);
}

TEST(ZoomStepTableTest, EmptyTableGivesZeroValues) {
    ZoomStepTable table;
    table.Parse({L"30-0.5-1-2-3-0.25"});
    // An empty list still clears the earlier row, and the values then fall back to 0 instead of
    // reading a row that is not there.
    table.Parse({});
    EXPECT_TRUE(table.Steps().empty());
    for (bool second : {false, true}) {
        EXPECT_EQ(table.FirstValue(second), 0.0);
        EXPECT_EQ(table.LastValue(second), 0.0);
    }
}

}  // namespace

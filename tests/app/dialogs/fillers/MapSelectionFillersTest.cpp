/*
 * Runs the fillers for the map image and the selected-target button once each against the
 * fixture's map screen, then reads back labels, flags, invalidated objects and the error log. The
 * map mode set before a run decides whether the target filler acts: mode 1 lets it write, while
 * modes 0 and 2 leave the screen as it was. Scripted formatters supply the target record, so a
 * test controls both its content and its absence. The failure cases take away or replace one
 * object and compare what is logged.
 */
#include "app/dialogs/fillers/MapSelectionFillers.h"

#include <gtest/gtest.h>

#include "app/formatters/map/MapStatusFormatters.h"
#include "tests/app/dialogs/fillers/MapScreenFixture.h"

namespace {

using mapscreentest::MapScreenTest;

OnMapTargetData SelectedTarget(bool none, const char* coordinates, const char* name) {
    OnMapTargetData data;
    data.none = none;
    data.coordinates = CGUIString(coordinates);
    data.name = CGUIString(name);
    return data;
}

class MapSelectionFillersTest : public MapScreenTest {};

TEST_F(MapSelectionFillersTest, MapFillerFlagsTheNewImageAndInvalidatesTheMapInEveryMode) {
    for (int32_t mode : {0, 1, 2}) {
        SetMapMode(mode);
        // Both marks are reset in each round; otherwise the result for mode 0 would still satisfy
        // the checks for modes 1 and 2.
        Map().SetDrawMapImage(false);
        ClearInvalidated();
        RunOnce(new CMapCtrlFillerCmd(kMap));
        EXPECT_TRUE(Map().IsDrawMapImage()) << mode;
        EXPECT_TRUE(IsInvalidated(kMap)) << mode;
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(MapSelectionFillersTest, SelectedTargetFillsBothLabelsOfTheButton) {
    SetMapMode(1);
    RunOnce(new COnMapSelectedTargetFillerCmd(
        kBottomField, Scripted(SelectedTarget(false, "11.500000 / 48.100000", "Marienplatz"))));
    EXPECT_EQ(LabelOf(kSelectedButton), "11.500000 / 48.100000");
    EXPECT_EQ(SecondLabelOf(kSelectedButton), "Marienplatz");
    EXPECT_EQ(Flags(kBottomField), "-");
    EXPECT_EQ(Flags(195), "-");
}

TEST_F(MapSelectionFillersTest, NoTargetGraysTheFieldWithItsChildrenAndEmptiesTheLabels) {
    SetMapMode(1);
    RunOnce(new COnMapSelectedTargetFillerCmd(kBottomField, Scripted(SelectedTarget(true, "", ""))));
    EXPECT_EQ(Flags(kBottomField), "g");
    EXPECT_EQ(Flags(kSelectedButton), "g");
    EXPECT_EQ(Flags(195), "g");
    EXPECT_EQ(LabelOf(kSelectedButton), "");
    EXPECT_EQ(SecondLabelOf(kSelectedButton), "");
}

TEST_F(MapSelectionFillersTest, SelectedTargetIsLeftAloneOutsideTheScrollingModeOrWithoutData) {
    for (int32_t mode : {0, 2}) {
        SetMapMode(mode);
        // The record says there is no target, which in mode 1 would gray the field and empty the
        // labels. The old texts checked below therefore prove that the filler did nothing.
        RunOnce(new COnMapSelectedTargetFillerCmd(kBottomField, Scripted(SelectedTarget(true, "", ""))));
    }
    SetMapMode(1);
    // Scripted without an argument holds no record, so this run has the right mode but nothing to
    // show.
    RunOnce(new COnMapSelectedTargetFillerCmd(kBottomField, Scripted<OnMapTargetData>()));
    EXPECT_EQ(Flags(kBottomField), "-");
    EXPECT_EQ(LabelOf(kSelectedButton), "old coordinates");
    EXPECT_EQ(SecondLabelOf(kSelectedButton), "old name");
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(MapSelectionFillersTest, MissingButtonOrMapIsLoggedAndCaughtWithTheFieldUnchanged) {
    SetMapMode(1);
    const char* const caught = "An Exception is caught in COnMapSelectedTargetFillerCmd::Do: Something bad happened.\n";
    Remove(kSelectedButton);
    RunOnce(new COnMapSelectedTargetFillerCmd(kBottomField, Scripted(SelectedTarget(true, "", ""))));
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                   "COnMapSelectedTargetFillerCmd::Do: The target button does not exist.\n", caught}));
    EXPECT_EQ(Flags(kBottomField), "-");
    errors.Clear();
    // The button is still missing from the first half, yet just the map's message is expected, so
    // a missing map is reported ahead of a missing button.
    Remove(kMap);
    RunOnce(new COnMapSelectedTargetFillerCmd(kBottomField, Scripted(SelectedTarget(true, "", ""))));
    EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                   "COnMapSelectedTargetFillerCmd::Do: The map object pointer is NULL.\n", caught}));
    EXPECT_EQ(Flags(kBottomField), "-");
}

TEST_F(MapSelectionFillersTest, BottomFieldThatIsNoCompositeIsRefused) {
    SetMapMode(1);
    Remove(kBottomField);
    // The plain object takes over the field's id, so the lookup finds something and it is the
    // check for a composite that fails.
    AddPlain(kBottomField);
    RunOnce(new COnMapSelectedTargetFillerCmd(kBottomField, Scripted(SelectedTarget(true, "", ""))));
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Errors().front(),
              "COnMapSelectedTargetFillerCmd::Do: Bottom field wrap is not a composite object.\n");
    EXPECT_EQ(Flags(kBottomField), "-");
}

}  // namespace

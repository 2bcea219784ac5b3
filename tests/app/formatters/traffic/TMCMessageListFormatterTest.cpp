/*
 * Checks the rows, title and subtitle of the traffic message list. The list mode comes from the
 * application controller, the messages from a fake manager and the pictures from a fake image
 * source. The fakes record what they were asked, so the tests can also prove that something was
 * not looked up. Each call of List runs the formatter on a fresh record and copies the result into
 * the fixture, where the test reads it.
 */
#include "app/formatters/traffic/CTMCMessageListFormatter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/text/UnitSettings.h"
#include "tests/app/formatters/traffic/TrafficFixture.h"

namespace traffictest {
namespace {

class TMCMessageListTest : public TrafficTest {
protected:
    // GetData's answer; the rows go to rows.
    bool List() {
        TMCListData data;
        // A title set beforehand shows whether a refused call left the record alone.
        data.title = CGUIString("keep");
        const bool filled = formatter.GetData(data);
        title = data.title.GetUtf8();
        subtitle = data.subtitle.GetUtf8();
        noMessages = data.noMessages;
        modeTwo = data.modeTwo;
        // List may run several times in one test, so rows of the previous call must not pile up.
        // The rows are copied because data ends with this function.
        rows.clear();
        for (auto row = data.rows.Begin(); row.IsValid(); row.Next()) rows.push_back(row.Get());
        return filled;
    }
    CTMCMessageListFormatter formatter;
    std::string title, subtitle;
    bool noMessages = false, modeTwo = false;
    std::vector<TMCListRow> rows;
};

TEST_F(TMCMessageListTest, TheTitleCountsTheListedMessages) {
    // With no receiver and a count of zero the list stays empty although a message exists. The
    // empty masks show that the manager was not even asked for it.
    tmc->status = {0, 0};
    tmc->Add(1);
    ASSERT_TRUE(List());
    EXPECT_TRUE(noMessages);
    EXPECT_EQ(title, "T837");
    EXPECT_EQ(subtitle, " ");
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(tmc->masks.empty());

    // A receiver that is up lists even without messages; so does a count without receiver.
    for (const TmcStatus status : {TmcStatus{3, 0}, TmcStatus{0, 2}}) {
        tmc->status = status;
        // The manager now returns no list at all. This counts as zero messages and not as a
        // failure.
        tmc->noList = true;
        ASSERT_TRUE(List());
        EXPECT_FALSE(noMessages);
        EXPECT_EQ(title, "0 T248");
        tmc->noList = false;
        ASSERT_TRUE(List());
        EXPECT_EQ(title, "1 T248");
    }
    tmc->Add(2);
    tmc->Add(3);
    ASSERT_TRUE(List());
    EXPECT_EQ(title, "3 T248");
    EXPECT_EQ(rows.size(), 3u);
}

TEST_F(TMCMessageListTest, EachListModeHasItsFilterAndSubtitle) {
    // Mode 1 asks for mask 6, which joins the masks 2 and 4 of the modes 2 and 3.
    const struct {
        int32_t mode;
        int mask;
        const char* subtitle;
    } cases[] = {{0, 1, "T249"}, {1, 6, "T955"}, {2, 2, "T956"}, {3, 4, "T957"}, {4, 8, "T958"}};
    for (const auto& c : cases) {
        controller->SetTMCListMode(c.mode);
        tmc->masks.clear();
        ASSERT_TRUE(List()) << c.mode;
        EXPECT_EQ(tmc->masks, std::vector<int>{c.mask}) << c.mode;
        EXPECT_EQ(subtitle, c.subtitle) << c.mode;
    }
    // A mode outside 0 to 4 is refused before the title is written or the manager is asked.
    for (const int32_t mode : {5, -1}) {
        controller->SetTMCListMode(mode);
        tmc->masks.clear();
        EXPECT_FALSE(List()) << mode;
        EXPECT_EQ(title, "keep");
        EXPECT_TRUE(tmc->masks.empty());
    }
}

TEST_F(TMCMessageListTest, ModeZeroShowsTheDistanceAlongTheRouteInTheUnitSystem) {
    // The unit follows the metres: 1500 m are 1640.4 yd and stay below a mile, 5000 m are 3.1
    // miles. Without a distance both texts are empty in either system.
    const struct {
        int metres;  // -1: none
        bool imperial;
        const char* value;
        const char* unit;
    } cases[] = {{1500, false, "1.5", "km"}, {1500, true, "1640.4", "yd"}, {5000, true, "3.1", "mi"},
                 {-1, false, "", ""},        {-1, true, "", ""}};
    tmc->Add(7);
    for (const auto& c : cases) {
        tmc->distances[7] = c.metres;
        OverrideUnitSettingsForTesting(UnitSettings{c.imperial, 0});
        ASSERT_TRUE(List());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(std::string(rows[0].valueText.GetUtf8()), c.value) << c.metres << "," << c.imperial;
        EXPECT_EQ(std::string(rows[0].unitText.GetUtf8()), c.unit) << c.metres << "," << c.imperial;
    }
}

TEST_F(TMCMessageListTest, EachRowStartsFromAnEmptyRecord) {
    WriteSign("a.png");
    WriteSign("b.png");
    TmcMessageEntry& first = tmc->Add(1);
    // The first row gets a distance and two pictures and the second has neither. Anything carried
    // over from one row to the next would show up in the second.
    first.textMap = {{L"a.png", 0}, {L"b.png", 0}};
    tmc->distances[1] = 1500;
    tmc->Add(2).headline.clear();
    ASSERT_TRUE(List());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::string(rows[0].valueText.GetUtf8()), "1.5");
    EXPECT_NE(rows[0].images[1], 0u);
    EXPECT_TRUE(rows[1].valueText.IsEmpty());
    EXPECT_TRUE(rows[1].unitText.IsEmpty());
    EXPECT_TRUE(rows[1].firstText.IsEmpty());
    EXPECT_EQ(rows[1].images, (SignPictureSlots{0, 0, 0, 0}));
}

TEST_F(TMCMessageListTest, OtherModesNumberTheRowsInListOrder) {
    controller->SetTMCListMode(2);
    // The keys are not in ascending order, so the test can tell list order from sorted order.
    for (const int32_t key : {30, 10, 20}) {
        tmc->Add(key).group = TmcMessageEntry::kGroupJam;
        // A distance is set, yet outside mode 0 the value text holds the row number, starting at
        // 1, and the unit stays empty.
        tmc->distances[key] = 1500;
    }
    tmc->Add(40);  // on the route only: not in this list
    ASSERT_TRUE(List());
    ASSERT_EQ(rows.size(), 3u);
    const uint32_t keys[] = {30, 10, 20};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].key, keys[i]);
        EXPECT_EQ(std::string(rows[i].valueText.GetUtf8()), std::to_string(i + 1));
        EXPECT_TRUE(rows[i].unitText.IsEmpty());
        EXPECT_EQ(std::string(rows[i].firstText.GetUtf8()), std::to_string(keys[i]) + ":1");
        EXPECT_EQ(std::string(rows[i].secondText.GetUtf8()), std::to_string(keys[i]) + ":2");
    }
    EXPECT_EQ(title, "3 T248");
}

TEST_F(TMCMessageListTest, TheAvoidStateFollowsTheKindAndTheUsersToggle) {
    // Kinds 0 and 1 react to the toggle in opposite ways: toggled, kind 0 gives 3 and kind 1 gives
    // 2. The other kinds tested give 1, toggled or not.
    const struct {
        int kind;
        bool toggled;
        int32_t state;
    } cases[] = {{0, true, 3}, {0, false, 2}, {1, true, 2}, {1, false, 3}, {2, true, 1}, {2, false, 1}, {7, false, 1}};
    int32_t key = 1;
    for (const auto& c : cases) {
        tmc->Add(key).kind = c.kind;
        if (c.toggled) controller->ToggleTMCMessageDecision(key);
        ++key;
    }
    ASSERT_TRUE(List());
    // Rows come in the order in which the messages were added, so row i belongs to case i. The
    // size is checked first because the loop indexes cases by row.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].avoidState, cases[i].state) << cases[i].kind << "," << cases[i].toggled;
    }
    EXPECT_FALSE(modeTwo);
    // This flag comes from the manager's mode and is the same for the whole list.
    tmc->messageMode = 2;
    ASSERT_TRUE(List());
    EXPECT_TRUE(modeTwo);
}

TEST_F(TMCMessageListTest, SignColoursComeByCountryAndRoadClassAndFallBackInPairs) {
    // Country 1 is complete. Country 2 has one fault in each road class, country 4 has a signed
    // number, and country 3 is absent.
    LoadSettings(
        "<SignPostInfo>"
        "<Country ID=\"1\"><Highway><FG>FFCC00</FG><BG>0000ff</BG></Highway>"
        "<MainRoad><FG>0x123456</FG><BG>ABCDEF</BG></MainRoad><Basic><FG>10</FG><BG>20</BG></Basic></Country>"
        "<Country ID=\"2\"><Highway><FG>FFCC00</FG></Highway><MainRoad><FG>FFCC00</FG><BG>12G</BG></MainRoad>"
        "<Basic><FG>1 0</FG><BG>20</BG></Basic></Country>"
        "<Country ID=\"4\"><Highway><FG>-10</FG><BG>20</BG></Highway></Country>"
        "</SignPostInfo>");
    // Road classes 0, 1 and 2 select Highway, MainRoad and Basic. If either colour is missing or
    // unreadable, both defaults apply: country 2, class 1 has the valid foreground FFCC00, but 12G
    // spoils the background, so the result is 0xFFFFFF on 0.
    const struct {
        int country, roadClass;
        uint32_t foreground, background;
    } cases[] = {
        {1, 0, 0xFFCC00, 0x0000FF}, {1, 1, 0x123456, 0xABCDEF}, {1, 2, 0x10, 0x20},
        {2, 0, 0xFFFFFF, 0},  // background missing
        {2, 1, 0xFFFFFF, 0},  // background not one number
        {2, 2, 0xFFFFFF, 0},  // foreground of two numbers
        {4, 0, 0xFFFFFF, 0},  // a sign is no hexadecimal digit
        {1, 3, 0xFFFFFF, 0},  {1, -1, 0xFFFFFF, 0}, {3, 0, 0xFFFFFF, 0},
    };
    int32_t key = 1;
    for (const auto& c : cases) {
        TmcMessageEntry& entry = tmc->Add(key++);
        entry.country = c.country;
        entry.value = c.roadClass;
    }
    ASSERT_TRUE(List());
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].foregroundColour, cases[i].foreground) << cases[i].country << "," << cases[i].roadClass;
        EXPECT_EQ(rows[i].backgroundColour, cases[i].background) << cases[i].country << "," << cases[i].roadClass;
    }
}

TEST_F(TMCMessageListTest, UpToFourSignPicturesThatLoadFillTheSlotsInNameOrder) {
    for (const char* name : {"s1.png", "s3.png", "s4.png", "s5.png", "s6.png"}) WriteSign(name);
    // This picture does not load. It should be tried once and then take up no slot.
    WriteSign("s2.png", false, false);
    TmcMessageEntry& entry = tmc->Add(1);
    // The names go in unsorted, but the map keeps them sorted, so the lookup runs from s1 upwards.
    for (const wchar_t* name : {L"s6.png", L"s2.png", L"s4.png", L"s1.png", L"s5.png", L"s3.png"}) {
        entry.textMap[name] = 0;
    }
    ASSERT_TRUE(List());
    ASSERT_EQ(rows.size(), 1u);
    // s2 is asked for and fails, so s5 fills the fourth slot. The search stops there, and s6 is
    // not asked for.
    const std::vector<std::wstring> asked = {SignPath(L"s1.png"), SignPath(L"s2.png"), SignPath(L"s3.png"),
                                             SignPath(L"s4.png"), SignPath(L"s5.png")};
    EXPECT_EQ(images.asked, asked);
    const SignPictureSlots expected = {static_cast<uint32_t>(images.ids[SignPath(L"s1.png")]),
                                       static_cast<uint32_t>(images.ids[SignPath(L"s3.png")]),
                                       static_cast<uint32_t>(images.ids[SignPath(L"s4.png")]),
                                       static_cast<uint32_t>(images.ids[SignPath(L"s5.png")])};
    EXPECT_EQ(rows[0].images, expected);
    // The lookups above give 0 for a path without an id. This check rules out that the slots match
    // merely because nothing was loaded.
    EXPECT_NE(expected[0], 0u);
    // count looks without adding an entry, which the bracket operator would do for a missing path.
    EXPECT_EQ(images.ids.count(SignPath(L"s2.png")), 0u);
}

TEST_F(TMCMessageListTest, ASignSharedByRowsIsLoadedOnceAndFewerNamesLeaveEmptySlots) {
    WriteSign("jam.png");
    for (int32_t key = 1; key <= 5; ++key) tmc->Add(key).textMap[L"jam.png"] = 0;
    ASSERT_TRUE(List());
    // The second call shows that the picture is reused across calls and not only among the rows of
    // one list.
    ASSERT_TRUE(List());
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(images.loads, (std::map<std::wstring, int>{{SignPath(L"jam.png"), 1}}));
    for (const TMCListRow& row : rows) {
        EXPECT_EQ(row.images, (SignPictureSlots{static_cast<uint32_t>(images.ids[SignPath(L"jam.png")]), 0, 0, 0}));
    }
}

TEST_F(TMCMessageListTest, MapsOfKindOneTakeTheUsSigns) {
    WriteSign("stop.png", true);
    tmc->Add(1).textMap[L"stop.png"] = 0;
    // The map kind is read on each call: kind 1 takes the US folder, kind 2 the normal one, with
    // no new formatter in between.
    app.core->mapKind = 1;
    ASSERT_TRUE(List());
    EXPECT_EQ(images.asked, std::vector<std::wstring>{SignPath(L"stop.png", true)});
    EXPECT_NE(rows.at(0).images[0], 0u);
    app.core->mapKind = 2;
    // Only the lookups of the second call should remain in the record.
    images.asked.clear();
    ASSERT_TRUE(List());
    EXPECT_EQ(images.asked, std::vector<std::wstring>{SignPath(L"stop.png")});
    EXPECT_EQ(rows.at(0).images[0], 0u);  // no such file in the normal folder
}

TEST_F(TMCMessageListTest, SignNamesThatAreNoPlainFileNamesAreNeverLookedUp) {
    WriteSign("ok.png");
    TmcMessageEntry& entry = tmc->Add(1);
    // Empty names, dot names and names with a slash, backslash or colon are dropped before any
    // lookup. They use up no slot, so ok.png lands in the first one.
    for (const wchar_t* name : {L"..", L".", L"", L"a/b.png", L"x\\y.png", L"c:z.png", L"..\\..\\Card\\x.png", L"ok.png"}) {
        entry.textMap[name] = 0;
    }
    ASSERT_TRUE(List());
    EXPECT_EQ(images.asked, std::vector<std::wstring>{SignPath(L"ok.png")});
    EXPECT_NE(rows.at(0).images[0], 0u);
    EXPECT_EQ(rows.at(0).images[1], 0u);
}

TEST_F(TMCMessageListTest, WithoutManagerOrControllerThereIsNothingToShow) {
    tmc->Add(1);
    OverrideTmcManagerForTesting(quor::IntfPtr<ITMCManager>());
    EXPECT_FALSE(List());
    // The manager is put back so that the next failure can only come from the missing controller.
    OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(tmc));
    // The fixture lets go of the controller before the instance is released, so its member does
    // not refer to it afterwards.
    controller = nullptr;
    CNavAppController::ReleaseInstance();
    EXPECT_FALSE(List());
    // The title set before the call is still there, so a refused call has not written it.
    EXPECT_EQ(title, "keep");
}

}  // namespace
}  // namespace traffictest

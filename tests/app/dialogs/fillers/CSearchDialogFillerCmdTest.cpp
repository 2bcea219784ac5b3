/*
 * Checks how the search dialog filler carries a record over to a dialog's lists, focus and
 * navigation button. Build() makes dialog 47 with its controls, and Fill() runs a new filler on
 * scripted records at once. The members set by Build() are null before it, so tests of that dialog
 * call it first. Records start from Keeping(), which keeps the lists' entries and grays them, and
 * each test changes just the fields it is about. The last test looks at which filler the device
 * dialogs make for themselves.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/controls/dialogs/CZorvatPoiSearchCityDialog.h"
#include "app/controls/dialogs/CZorvatPoiSearchDialog.h"
#include "app/controls/dialogs/CZorvatPoiSearchNearbyByNameDialog.h"
#include "app/controls/dialogs/CZorvatTargetInputDialog.h"
#include "app/dialogs/fillers/CSearchDialogFillerCmd.h"
#include "app/dialogs/fillers/CZorvatSearchDialogFillerCmd.h"
#include "app/dialogs/fillers/ZorvatPoiSearchFillers.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIText.h"
#include "tests/app/dialogs/fillers/SearchDialogFixture.h"

namespace searchdialogfillertest {

using searchfill::Strings;

// Dialog 47: country list 52, lists 131, 49, 50, 51 and the navigation button 504.
constexpr int kCountry = CSearchDialogFillerCmd::kCountryList;
// The position decides what an id is used for: index 2 is the country list, 3 to 6 are lists 1 to
// 4 and 7 is the navigation button. An id of 0 says that the dialog has no such object.
constexpr SearchDialogFillerIds kTargetInputIds = {120, 126, 52, 131, 49, 50, 51, 504, 22, 41, 313, 118, 510, 119, 0};

class SearchDialogFillerCmdTest : public searchfill::SearchDialogFillerTest {
protected:
    void Build(bool withList2 = true) {
        dialog = Dialog(47);
        country = List(*dialog, 52);
        lists[0] = List(*dialog, 131);
        // Without list 2 the dialog lacks object 49 while the default ids still name it, and
        // lists[1] stays null.
        if (withList2) lists[1] = List(*dialog, 49);
        lists[2] = List(*dialog, 50);
        lists[3] = List(*dialog, 51);
        button = Button(*dialog, 504);
    }
    CSearchDialogFillerCmd* Fill(std::vector<SearchDialogData> records, int32_t target = 47,
                                 const SearchDialogFillerIds& ids = kTargetInputIds) {
        // An empty vector gives a formatter without data. The filler is also kept in the member,
        // because it stays with the handler after the run and can be looked up there.
        filler = new CSearchDialogFillerCmd(target, Formatter(std::move(records)), ids);
        RunNow(filler);
        return filler;
    }
    std::array<uint32_t, 4> Colours() const {
        std::array<uint32_t, 4> colours{};
        button->GetLabel()->GetTextColors(colours[0], colours[1], colours[2], colours[3]);
        return colours;
    }

    CGUICompositeObject* dialog = nullptr;
    CNavComplexList* country = nullptr;
    std::array<CNavComplexList*, 4> lists{};
    CGUIButton* button = nullptr;
    CSearchDialogFillerCmd* filler = nullptr;
};

TEST_F(SearchDialogFillerCmdTest, KeepFlagsGrayedFlagsAndInputLengthsFollowTheRecord) {
    Build();
    SearchDialogData data = searchfill::SearchDialogFillerTest::Keeping();
    data.lines[0].greyed = false;
    data.lines[1].minInputLength = SearchDialogLine::kNoListByTyping;
    Fill({data});
    for (CNavComplexList* list : {lists[0], lists[1], lists[2], lists[3], country}) EXPECT_EQ(Entries(*list), 3);
    EXPECT_FALSE(lists[0]->IsGrayedOut());
    for (CNavComplexList* list : {lists[1], lists[2], lists[3], country}) EXPECT_TRUE(list->IsGrayedOut());
    EXPECT_EQ(lists[1]->GetMinInputLength(), SearchDialogLine::kNoListByTyping);
    EXPECT_EQ(lists[0]->GetMinInputLength(), lists[0]->GetHeaderMinGap());
    // The filler stays with the handler for the dialog's next change.
    EXPECT_NE(Handler().FindQueue(filler), CGUICommandHandler::Queue::None);

    // A line that does not keep its list shows the record's text alone; -1 gives the
    // streamed length back.
    data = Keeping();
    data.lines[1].inputActive = false;
    data.lines[1].text = CGUIString("Main Street");
    data.lines[1].minInputLength = -1;
    data.lines[kCountry].inputActive = false;
    data.lines[kCountry].text = CGUIString("Country");
    Fill({data});
    EXPECT_EQ(Entries(*lists[1]), 1);
    EXPECT_EQ(EntryText(*lists[1], 0), "Main Street");
    EXPECT_EQ(EntryText(*country, 0), "Country");
    EXPECT_EQ(Entries(*lists[0]), 3);
    EXPECT_EQ(lists[1]->GetMinInputLength(), lists[1]->GetHeaderMinGap());
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(SearchDialogFillerCmdTest, AMinimumAboveTheTypedTextClosesTheOpenList) {
    Build();
    StartEdit(*lists[2]);
    // Two characters are typed, which is below the minimum of 3 in the record. The open list has
    // to close as soon as the filler sets that minimum.
    Type(*lists[2], 'a');
    Type(*lists[2], 'b');
    lists[2]->OpenList();
    ASSERT_TRUE(lists[2]->IsListOpen());
    SearchDialogData data = Keeping();
    // Released from graying so that the typed length is what closes the list.
    data.lines[2].greyed = false;
    data.lines[2].minInputLength = 3;
    Fill({data});
    EXPECT_FALSE(lists[2]->IsListOpen());
    EXPECT_EQ(lists[2]->GetMinInputLength(), 3);
}

TEST_F(SearchDialogFillerCmdTest, NavigationStateColoursAndGraysTheButton) {
    constexpr uint32_t kBlack = 0;
    // The first component sits in the lowest byte: 174 + 179 * 256 + 186 * 65536 = 12235694.
    constexpr uint32_t kLight = 174 | 179 << 8 | 186 << 16;
    constexpr uint32_t kDark = 80 | 82 << 8 | 84 << 16;
    Build();
    SearchDialogData data = Keeping();
    data.buttonState = 0;
    Fill({data});
    // The third colour is the light one in both states. State 0 makes the other three black and
    // state 1 makes them dark.
    EXPECT_EQ(Colours(), (std::array<uint32_t, 4>{kBlack, kBlack, kLight, kBlack}));
    EXPECT_FALSE(button->IsGrayedOut());
    data.buttonState = 1;
    Fill({data});
    EXPECT_EQ(Colours(), (std::array<uint32_t, 4>{kDark, kDark, kLight, kDark}));
    EXPECT_FALSE(button->IsGrayedOut());
    // 2 grays it and keeps the colours of the state before.
    data.buttonState = 2;
    // The button is the same one as in the two runs before, so the dark colours of state 1 are
    // still there to be kept. The order of these runs matters for that.
    Fill({data});
    EXPECT_EQ(Colours(), (std::array<uint32_t, 4>{kDark, kDark, kLight, kDark}));
    EXPECT_TRUE(button->IsGrayedOut());
    // Any other value changes nothing.
    data.buttonState = 5;
    Fill({data});
    EXPECT_TRUE(button->IsGrayedOut());
}

TEST_F(SearchDialogFillerCmdTest, FocusGoesToTheListTheRecordNames) {
    Build();
    // Focus values 3 to 6 lead to the list at index value - 3, so 5 gives lists[2]. Both 2 and 7
    // lead to the country list.
    const struct {
        int32_t focus;
        int list;  // 0-3 lists 1-4, 4 the country list
    } cases[] = {{2, 4}, {7, 4}, {3, 0}, {4, 1}, {5, 2}, {6, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        SearchDialogData data = Keeping();
        // Keeping() grays each line. Here they are released, so the focus is tried on lists that
        // are not grayed.
        for (SearchDialogLine& line : data.lines) line.greyed = false;
        data.focus = c.focus;
        Fill({data});
        EXPECT_TRUE(HasFocus(c.list == kCountry ? country : lists[c.list]));
    }
    EXPECT_TRUE(errors.Errors().empty());

    // An unknown value is logged and the run goes on.
    SearchDialogData data = Keeping();
    // 9 is outside the values of the table above. The log must hold this one message, without the
    // "Something bad happened" line that an aborted run adds.
    data.focus = 9;
    data.buttonState = 0;
    Fill({data});
    EXPECT_EQ(errors.Errors(), (Strings{"CSearchDialogFillerCmd::Do: Invalid focus value.\n"}));
    EXPECT_FALSE(button->IsGrayedOut());
}

TEST_F(SearchDialogFillerCmdTest, FocusOnAListTheDialogLacksGoesNowhere) {
    Build();
    SearchDialogFillerIds ids = kTargetInputIds;
    // Object 51 is still in the dialog, but the filler is told that there is no list 4. That is a
    // normal case and must not be logged.
    ids[6] = 0;  // no list 4
    SearchDialogData data = Keeping();
    for (SearchDialogLine& line : data.lines) line.greyed = false;
    data.focus = 3;
    Fill({data}, 47, ids);
    // Puts the focus on a known list first. Otherwise the last check could not tell a focus that
    // stayed from one that was never set.
    ASSERT_TRUE(HasFocus(lists[0]));
    data.focus = 6;
    Fill({data}, 47, ids);
    EXPECT_TRUE(HasFocus(lists[0]));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(SearchDialogFillerCmdTest, FocusEightInDialog134WithoutKeyboardGoesToList1) {
    CGUICompositeObject* search = Dialog(134);
    CNavComplexList* list = List(*search, 140);
    Button(*search, 498);
    SearchDialogData data = Keeping();
    data.lines[0].greyed = false;
    data.focus = 8;
    // This dialog names one list, 140 at index 3, and its button 498. Focus 8 falls back to that
    // list because no keyboard exists here.
    Fill({data}, 134, {0, 0, 0, 140, 0, 0, 0, 498, 22, 41, 314, 136, 137, 138, 139});
    EXPECT_TRUE(HasFocus(list));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(SearchDialogFillerCmdTest, AMissingListFailsTheRunAfterItsMessage) {
    // Here the ids name list 49 but the dialog does not have it. Unlike an id of 0 this is an
    // error, and it ends the run.
    Build(false);
    SearchDialogData data = Keeping();
    data.lines[0].greyed = false;
    Fill({data});
    EXPECT_EQ(errors.Errors(), (Strings{"CSearchDialogFillerCmd::Do: Complex list #2 cannot be found.\n",
                                        "CSearchDialogFillerCmd::Do: Something bad happened.\n"}));
    // The country list and list 1 were found before; nothing was filled yet.
    EXPECT_FALSE(lists[0]->IsGrayedOut());
}

TEST_F(SearchDialogFillerCmdTest, NoDataLeavesTheDialogAlone) {
    Build();
    // Gives the button a known state, so that the check after the run shows it was not touched.
    button->SetGrayedOut(false);
    Fill({});
    EXPECT_FALSE(button->IsGrayedOut());
    EXPECT_FALSE(lists[0]->IsGrayedOut());
    EXPECT_EQ(Entries(*country), 3);
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(SearchDialogFillerCmdTest, RegistrationFillsTheFiveSlots) {
    auto* plain =
        ControlCommandMaker::MakeSearchDialogFillerCmd(47, new searchfill::DialogFormatter(), kTargetInputIds);
    EXPECT_NE(dynamic_cast<CSearchDialogFillerCmd*>(plain), nullptr);
    CGUICommand* made = plain;
    Handler().RemoveCommand(made);

    // The device dialogs make their own fillers through the slots.
    auto* wizard = new CZorvatTargetInputDialog(0, 0, Px(480), Px(272), root.get(), 894);
    auto* city = new CZorvatPoiSearchCityDialog(0, 0, Px(480), Px(272), root.get(), 939);
    auto* nation = new CZorvatPoiSearchDialog(0, 0, Px(480), Px(272), root.get(), 935);
    auto* nearby = new CZorvatPoiSearchNearbyByNameDialog(0, 0, Px(480), Px(272), root.get(), 967);
    EXPECT_NE(dynamic_cast<CZorvatSearchDialogFillerCmd*>(wizard->GetFillerCommand()), nullptr);
    EXPECT_NE(dynamic_cast<CZorvatPoiSearchCityDialogFillerCmd*>(city->GetFillerCommand()), nullptr);
    EXPECT_NE(dynamic_cast<CZorvatPoiSearchNationDialogFillerCmd*>(nation->GetFillerCommand()), nullptr);
    EXPECT_NE(dynamic_cast<CZorvatPoiSearchNearbyByNameDialogFillerCmd*>(nearby->GetFillerCommand()), nullptr);
    auto* target = dynamic_cast<CZorvatSearchDialogFillerCmd*>(wizard->GetFillerCommand());
    ASSERT_NE(target, nullptr);
    // The wizard's first list and country list have the same ids as in dialog 47, 131 and 52. The
    // extra object 924 is an id that the plain filler's table above does not contain.
    EXPECT_EQ(target->GetExtraObjectId(), 924);
    EXPECT_EQ(target->GetListId(0), 131);
    EXPECT_EQ(target->GetCountryListId(), 52);
}

}  // namespace searchdialogfillertest

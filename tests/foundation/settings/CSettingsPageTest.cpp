/*
 * Tests the path from settings items through a page to list rows and back: BuildRows makes a
 * select entry and a representation for each item, ApplyRows hands edited entries back to the
 * items, and Save stores the items and writes the files. The cases watch three separate states:
 * the selection in an item, the value in the store and the file on disk. Changing a row does not
 * touch the item until ApplyRows, and committing an item does not touch the file until Save. The
 * fixture loads a fresh store for each case, since the store is one shared instance.
 */
#include "foundation/settings/CSettingsPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/localisation/CGUILocalisationHandler.h"
#include "foundation/settings/CEntryRepresentation.h"
#include "foundation/settings/CSelectEntry.h"
#include "foundation/settings/CSettingsListEntry.h"
#include "foundation/settings/SettingsStore.h"
#include "platform/files/File.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/TestSettingsPages.h"

namespace {

constexpr wchar_t kPageBase[] = L"\\Qelmo\\";
constexpr wchar_t kPageUserSettings[] = L"\\Qelmo\\Settings\\UserSettings.xml";
constexpr wchar_t kIntKey[] = L"/Settings/Test/Int";
constexpr wchar_t kMultiKey[] = L"/Settings/Test/Multi";

// Takes the options by value, so the caller's list stays unchanged and can serve for several
// items. The indexes are not checked and must lie within the list.
std::vector<TestOption> Selected(std::vector<TestOption> options, const std::vector<int>& chosen) {
    for (int index : chosen) options[static_cast<size_t>(index)].selected = true;
    return options;
}

// Walks the options in order, so the result is ascending whatever order the indexes were chosen
// in: {2, 1} reads back as {1, 2}.
std::vector<int> SelectedIndexes(const TestSettingsItem& item) {
    std::vector<int> indexes;
    for (size_t index = 0; index < item.Options().size(); ++index) {
        if (item.Options()[index].selected) indexes.push_back(static_cast<int>(index));
    }
    return indexes;
}

std::vector<std::string> Texts(const std::vector<CGUIString>& texts) {
    std::vector<std::string> out;
    for (const CGUIString& text : texts) out.emplace_back(text.GetUtf8());
    return out;
}

// The page and the rows are new for each case, while the store and the localisation handler are
// process-wide and have to be reset by hand.
class SettingsPageTest : public ::testing::Test {
protected:
    // The order matters: the old instance goes before the new one is fetched, and the base path
    // and the documents must be in place before Load looks for them.
    void SetUp() override {
        SettingsStore::ResetInstanceForTesting();
        store = SettingsStore::GetInstance();
        store->SetBasePath(kPageBase);
        WriteSettingsDocuments(root, L"\\Qelmo\\Settings", {.user = "<Test><Int>1</Int></Test>\n"});
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
    }
    // The fixture's own handle is released first so that it doesn't hold on to the old store
    // across the reset. The localisation handler goes too, because one case relies on starting
    // without it.
    void TearDown() override {
        store = nullptr;
        SettingsStore::ResetInstanceForTesting();
        CGUILocalisationHandler::DeleteInstance();
    }

    TempDeviceRoot root;
    CountedPtr<SettingsStore> store;
    TestSettingsPage page{3};
    SettingsRowList rows;
};

TEST_F(SettingsPageTest, SelectEntriesFollowTheSelectionKind) {
    const auto options = TestIntOptions({L"a", L"b", L"c"});
    page.Add(MakeTestIntItem(kIntKey, options));                      // nothing chosen
    page.Add(MakeTestIntItem(kIntKey, Selected(options, {2, 1})));    // two chosen, single
    page.Add(MakeTestMultiItem(kMultiKey, Selected(options, {2, 0})));
    page.Add(MakeTestMultiItem(kMultiKey, options));
    ASSERT_TRUE(page.BuildRows(rows));
    ASSERT_EQ(rows.size(), 4u);

    // A single selection has to name some index: with nothing chosen it is 0, and with options 1
    // and 2 chosen it is the first in option order, 1.
    const int singles[] = {0, 1};
    for (size_t row = 0; row < 2; ++row) {
        // The kind is asserted before the static_cast, which checks nothing itself and would give
        // undefined behaviour on an entry of the other kind.
        const CountedPtr<CSelectEntry>& entry = rows[row]->GetSelectEntry();
        ASSERT_EQ(entry->GetKind(), CSelectEntry::kSingle);
        EXPECT_EQ(static_cast<const CSingleSelectEntry&>(*entry).GetIndex(), singles[row]) << row;
    }
    ASSERT_EQ(rows[2]->GetSelectEntry()->GetKind(), CSelectEntry::kMultiple);
    // The indexes come back in option order, although they were chosen as 2 and then 0.
    EXPECT_EQ(static_cast<const CMultiSelectEntry&>(*rows[2]->GetSelectEntry()).GetIndexes(), (std::vector<int>{0, 2}));
    // A multiple selection may be empty, so nothing is filled in here as it is for a single one.
    EXPECT_TRUE(static_cast<const CMultiSelectEntry&>(*rows[3]->GetSelectEntry()).GetIndexes().empty());
    EXPECT_EQ(std::string(rows[0]->GetLabel().GetUtf8()), "Int");
    // The entry id matches the row's position counted from 0.
    EXPECT_EQ(rows[2]->GetEntryId(), 2);
    EXPECT_EQ(rows[0]->IsDisabled(), 0);

    // Building again replaces the rows.
    ASSERT_TRUE(page.BuildRows(rows));
    EXPECT_EQ(rows.size(), 4u);
}

TEST_F(SettingsPageTest, TextRepresentationsListEveryOptionUntilOneHasNoText) {
    auto options = TestIntOptions({L"Fast", L"Short", L"Eco"});
    options[0].number = 41;
    options[2].number = 43;  // option 1 has no number
    page.Add(MakeTestIntItem(kIntKey, options, CEntryRepresentation::kTextList));
    page.Add(MakeTestIntItem(kIntKey, options, CEntryRepresentation::kTextNumberList));
    // Texts fail from option 1 on, so the list ends after "Fast"; the row is still built, and
    // "Eco" is not picked up behind the gap.
    page.Add(MakeTestIntItem(kIntKey, options, CEntryRepresentation::kTextList))->FailTextsFrom(1);
    ASSERT_TRUE(page.BuildRows(rows));
    ASSERT_EQ(rows.size(), 3u);

    const auto& texts = static_cast<const CTextListRepresentation&>(*rows[0]->GetRepresentation());
    EXPECT_EQ(Texts(texts.Texts()), (std::vector<std::string>{"Fast", "Short", "Eco"}));
    ASSERT_EQ(rows[1]->GetRepresentation()->GetKind(), CEntryRepresentation::kTextNumberList);
    const auto& numbered = static_cast<const CTextNumberListRepresentation&>(*rows[1]->GetRepresentation());
    EXPECT_EQ(Texts(numbered.Texts()), (std::vector<std::string>{"Fast", "Short", "Eco"}));
    // An option without a number contributes 0, which keeps numbers and texts aligned by index.
    EXPECT_EQ(numbered.Numbers(), (std::vector<int>{41, 0, 43}));
    const auto& cut = static_cast<const CTextListRepresentation&>(*rows[2]->GetRepresentation());
    EXPECT_EQ(Texts(cut.Texts()), (std::vector<std::string>{"Fast"}));
}

TEST_F(SettingsPageTest, LevelBarTakesTheFirstChosenAndUnchosenPictures) {
    // The bar shows one picture for chosen levels and one for the rest, each taken from the first
    // option in that state. With options 0 and 1 of 4 chosen these are option 0 (10 + 0 = 10) and
    // option 2 (20 + 2 = 22).
    struct Case {
        int count;
        std::vector<int> chosen;
        int chosenPicture;
        int unchosenPicture;
    };
    // Pictures: 10 + i chosen, 20 + i unchosen.
    const Case cases[] = {
        {4, {0, 1}, 10, 22},
        {3, {1}, 11, 20},
        {4, {}, 10, 20},          // none chosen: option 0 read as chosen
        {3, {0, 1, 2}, 10, 20},   // all chosen: option 0 read as unchosen
        {0, {}, 0, 0},
    };
    for (const Case& test : cases) {
        TestSettingsPage levels(2);
        auto item = MakeTestLevelItem(kIntKey, test.count, 0);
        for (int index : test.chosen) item->SetOptionSelected(index, true);
        // Add takes over the item, so the selection is checked later through the pointer it
        // returns.
        TestSettingsItem* added = levels.Add(std::move(item));
        // The same row list serves each case; BuildRows replaces its content, so rows[0] belongs
        // to the current page.
        ASSERT_TRUE(levels.BuildRows(rows));
        ASSERT_EQ(rows[0]->GetRepresentation()->GetKind(), CEntryRepresentation::kLevelBar);
        const auto& bar = static_cast<const CLevelBarRepresentation&>(*rows[0]->GetRepresentation());
        EXPECT_EQ(bar.chosenPicture, test.chosenPicture) << test.count;
        EXPECT_EQ(bar.unchosenPicture, test.unchosenPicture) << test.count;
        EXPECT_EQ(bar.optionCount, test.count);
        // When all or none are chosen, a picture can only be had by looking at option 0 in the
        // opposite state. Building rows must not leave that change behind, or the next save would
        // store it.
        EXPECT_EQ(SelectedIndexes(*added), test.chosen) << "the stand-in option is put back";
    }
}

TEST_F(SettingsPageTest, UnknownKindsStopTheRowsAndKeepThoseBuilt) {
    const auto options = TestIntOptions({L"a", L"b"});
    // Each pair has one kind out of range, the selection or the representation, so either alone is
    // enough to stop the build.
    for (const auto& [selectionKind, representationKind] : {std::pair{5, 0}, std::pair{0, 3}, std::pair{-1, 0}}) {
        TestSettingsPage bad(1);
        bad.Add(MakeTestIntItem(kIntKey, options));
        bad.Add(std::make_unique<TestSettingsItem>(L"Odd", 9, representationKind, selectionKind, 1, kIntKey, options));
        bad.Add(MakeTestIntItem(kIntKey, options));
        EXPECT_FALSE(bad.BuildRows(rows)) << selectionKind << "/" << representationKind;
        // The first item's row stays, the odd item adds none, and the third item is not reached
        // although it is good.
        EXPECT_EQ(rows.size(), 1u);
    }
}

TEST_F(SettingsPageTest, ApplyRowsHandsEachRowToItsItem) {
    const auto options = TestIntOptions({L"a", L"b", L"c"});
    TestSettingsItem* first = page.Add(MakeTestIntItem(kIntKey, Selected(options, {0})));
    TestSettingsItem* multi = page.Add(MakeTestMultiItem(kMultiKey, Selected(options, {0})));
    TestSettingsItem* last = page.Add(MakeTestIntItem(kIntKey, Selected(options, {1})));
    ASSERT_TRUE(page.BuildRows(rows));
    // This changes the row's entry alone; the item still has option 0 selected until ApplyRows.
    static_cast<CSingleSelectEntry&>(*rows[0]->GetSelectEntry()).SetIndex(2);
    static_cast<CMultiSelectEntry&>(*rows[1]->GetSelectEntry()).SetIndexes({2, 1});
    // The last item then has no row, and it must keep option 1 rather than be cleared.
    rows.pop_back();  // fewer rows than items

    EXPECT_FALSE(page.IsDirty());
    // Applying marks the page dirty, which is what lets a later Save do its work.
    EXPECT_TRUE(page.ApplyRows(rows));
    EXPECT_TRUE(page.IsDirty());
    EXPECT_EQ(SelectedIndexes(*first), (std::vector<int>{2}));
    EXPECT_EQ(SelectedIndexes(*multi), (std::vector<int>{1, 2}));
    EXPECT_EQ(SelectedIndexes(*last), (std::vector<int>{1}));
}

// Goes through the value handlers directly, one refusal after another on the same two items, so
// each check starts from the selection that the previous one left.
TEST_F(SettingsPageTest, ApplySelectionRefusesWhatDoesNotFit) {
    const auto options = TestIntOptions({L"a", L"b", L"c"});
    TestSettingsItem* single = page.Add(MakeTestIntItem(kIntKey, Selected(options, {0})));
    TestSettingsItem* multi = page.Add(MakeTestMultiItem(kMultiKey, Selected(options, {0})));
    CSettingsValueHandler& singleHandler = single->GetValueHandler();
    CSettingsValueHandler& multiHandler = multi->GetValueHandler();

    // An index beyond the options: the valid ones are taken, the answer is false.
    EXPECT_FALSE(multiHandler.ApplySelection(CountedPtr<CSelectEntry>(new CMultiSelectEntry({1, 7}))));
    // The old selection {0} has been replaced, not extended: 1 is taken and 7 dropped, even though
    // the answer was false.
    EXPECT_EQ(SelectedIndexes(*multi), (std::vector<int>{1}));
    // An empty list is answered false as well, although building rows accepts an item with nothing
    // chosen.
    EXPECT_FALSE(multiHandler.ApplySelection(CountedPtr<CSelectEntry>(new CMultiSelectEntry(std::vector<int>{}))));
    EXPECT_TRUE(multiHandler.ApplySelection(CountedPtr<CSelectEntry>(new CMultiSelectEntry({2, 0}))));
    EXPECT_EQ(SelectedIndexes(*multi), (std::vector<int>{0, 2}));

    // Null or another kind: refused, nothing changes.
    EXPECT_FALSE(singleHandler.ApplySelection(CountedPtr<CSelectEntry>()));
    EXPECT_FALSE(singleHandler.ApplySelection(CountedPtr<CSelectEntry>(new CMultiSelectEntry({1}))));
    EXPECT_FALSE(multiHandler.ApplySelection(CountedPtr<CSelectEntry>(new CSingleSelectEntry(1))));
    EXPECT_EQ(SelectedIndexes(*single), (std::vector<int>{0}));
    EXPECT_EQ(SelectedIndexes(*multi), (std::vector<int>{0, 2}));

    // An index equal to the option count: the selection is cleared and Select refuses.
    EXPECT_FALSE(singleHandler.ApplySelection(CountedPtr<CSelectEntry>(new CSingleSelectEntry(3))));
    // A refusal can thus leave the item empty, unlike null or a wrong kind, which are turned away
    // before the selection is touched.
    EXPECT_TRUE(SelectedIndexes(*single).empty());
    // A valid index works again afterwards.
    EXPECT_TRUE(singleHandler.ApplySelection(CountedPtr<CSelectEntry>(new CSingleSelectEntry(1))));
    EXPECT_EQ(SelectedIndexes(*single), (std::vector<int>{1}));
}

// With no items, ApplyRows, Save and CommitItems all answer false, but the dirty mark and the file
// write happen regardless. A false answer therefore does not mean that nothing was done.
TEST_F(SettingsPageTest, EmptyPageMarksItselfDirtyAndSavesTheFilesAnyway) {
    EXPECT_TRUE(page.BuildRows(rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(page.ApplyRows(rows));
    EXPECT_TRUE(page.IsDirty());
    // Deleting the file that SetUp wrote makes a later write visible.
    ASSERT_TRUE(platform::DeleteFile(kPageUserSettings));
    EXPECT_FALSE(page.Save());
    EXPECT_TRUE(platform::FileExists(kPageUserSettings));
    EXPECT_FALSE(page.CommitItems());
}

TEST_F(SettingsPageTest, SaveWritesOnlyWhenDirty) {
    const auto options = TestIntOptions({L"a", L"b", L"c"});
    TestSettingsItem* item = page.Add(MakeTestIntItem(kIntKey, Selected(options, {2})));
    // Removed so that its presence afterwards proves a write.
    ASSERT_TRUE(platform::DeleteFile(kPageUserSettings));
    EXPECT_TRUE(page.Save());  // clean: nothing at all
    EXPECT_EQ(item->SaveCount(), 0);
    EXPECT_FALSE(platform::FileExists(kPageUserSettings));

    // Committing stores the values but writes no file.
    EXPECT_TRUE(page.CommitItems());
    EXPECT_EQ(item->SaveCount(), 1);
    int32_t value = -1;
    EXPECT_TRUE(store->GetInt(1, kIntKey, value));
    // The item writes the selected index 2 over the 1 loaded in SetUp.
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(platform::FileExists(kPageUserSettings));

    ASSERT_TRUE(page.BuildRows(rows));
    // Needed to mark the page dirty; without it Save would again answer true and do nothing.
    page.ApplyRows(rows);
    EXPECT_TRUE(page.Save());
    // One count comes from CommitItems and one from Save.
    EXPECT_EQ(item->SaveCount(), 2);
    EXPECT_TRUE(platform::FileExists(kPageUserSettings));
}

TEST_F(SettingsPageTest, SaveGoesOnWhenAnItemCannotBeStored) {
    // No option chosen: the first item writes nothing; the second still saves.
    TestSettingsItem* empty = page.Add(MakeTestIntItem(L"/Settings/Test/Other", TestIntOptions({L"a"})));
    TestSettingsItem* item = page.Add(MakeTestIntItem(kIntKey, Selected(TestIntOptions({L"a", L"b"}), {0})));
    // No rows are applied; the call is there to make the page dirty.
    page.ApplyRows({});
    EXPECT_TRUE(page.Save());
    // SaveCount counts attempts, so it is 1 here although the store got no value, as the failed
    // read below shows.
    EXPECT_EQ(empty->SaveCount(), 1);
    EXPECT_EQ(item->SaveCount(), 1);
    int32_t value = -1;
    EXPECT_FALSE(store->GetInt(1, L"/Settings/Test/Other", value));
    EXPECT_TRUE(store->GetInt(1, kIntKey, value));
    EXPECT_EQ(value, 0);
}

TEST_F(SettingsPageTest, FailedStoreWritesAreAnsweredFalseAndSaveGoesOn) {
    // A store without documents: every write fails, nothing reaches the files.
    store = nullptr;
    // The new instance is never loaded, and the fixture's handle was dropped first so that the
    // old, loaded one isn't kept.
    SettingsStore::ResetInstanceForTesting();
    SettingsStore::GetInstance()->SetBasePath(kPageBase);
    ASSERT_TRUE(platform::DeleteFile(kPageUserSettings));
    const auto options = Selected(TestIntOptions({L"a", L"b"}), {1});
    TestSettingsItem* first = page.Add(MakeTestIntItem(kIntKey, options));
    TestSettingsItem* second = page.Add(MakeTestMultiItem(kMultiKey, options));
    // The direct call shows the failure, which page.Save() below does not pass on: it answers
    // true. It also accounts for the first of the two saves counted for this item.
    EXPECT_FALSE(first->GetValueHandler().Save());
    page.ApplyRows({});
    EXPECT_TRUE(page.Save());
    EXPECT_EQ(first->SaveCount(), 2);
    EXPECT_EQ(second->SaveCount(), 1);
    // With no documents to write, even a dirty page leaves the disk alone.
    EXPECT_FALSE(platform::FileExists(kPageUserSettings));
}

TEST_F(SettingsPageTest, TextsComeFromTheLocalisationHandler) {
    EXPECT_EQ(CSettingsPage::GetText(12), L"");  // no handler
    CGUILocalisationHandler::CreateInstance();
    auto table = std::make_unique<CGUILocalisationHandler::TextTable>();
    (*table)[12] = std::make_unique<CGUIString>("Routenart");
    // The handler takes over the table, so the entries have to be put in before this call.
    CGUILocalisationHandler::GetInstance()->InstallTexts(std::move(table));
    EXPECT_EQ(CSettingsPage::GetText(12), L"Routenart");
    // An id without a text gives an empty string, the same answer as with no handler at all.
    EXPECT_EQ(CSettingsPage::GetText(13), L"");
}

}  // namespace

/*
 * Drives the settings items of each value type against a real store filled from one small user
 * document. A test binds an item to a key, adds options whose position becomes their index, and
 * then loads, selects or saves through the item's value handler. The result is read back on two
 * sides: the marked options through Selected, the stored value through the store. SetUp loads the
 * same document for each test, so a test may overwrite a key without disturbing the next one.
 */
#include "app/dialogs/settings/SettingsItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/pointers/MapSelection.h"
#include "foundation/settings/CSettingsPage.h"
#include "tests/app/dialogs/settings/SettingsPagesFixture.h"

namespace settingstest {
namespace {

constexpr int kItemsUser = SettingsStore::kUserSettings;
constexpr wchar_t kIntKey[] = L"/Settings/Test/Int";
constexpr wchar_t kBoolKey[] = L"/Settings/Test/Bool";
constexpr wchar_t kMissingKey[] = L"/Settings/Test/Missing";
constexpr wchar_t kTextKey[] = L"/Settings/Test/Text";
constexpr wchar_t kListKey[] = L"/Settings/Test/List";
constexpr wchar_t kVolumeKey[] = L"/Settings/Sound/Volume";

// Walks the indexes upwards and stops at the option count, so expected vectors must be sorted, and
// a selection outside the options does not show up here.
template <class Item>
std::vector<int> Selected(const Item& item) {
    std::vector<int> chosen;
    for (int index = 0; index < item.GetOptionCount(); ++index) {
        if (item.IsOptionSelected(index)) chosen.push_back(index);
    }
    return chosen;
}

// The position in values becomes the option index: {1, 7, 9} puts 7 at index 1. Nothing is
// selected yet.
std::unique_ptr<CIntSettingsItem> IntItem(const wchar_t* key, const std::vector<int>& values) {
    auto item = std::make_unique<CIntSettingsItem>(L"label", 0, kItemsUser, key, 1);
    for (int value : values) item->AddOption(CIntOption(value, L"v" + std::to_wstring(value)));
    return item;
}

// The option's value is the target text, for example "[A||][1]" for A without a comment, while the
// name alone is its caption. The fixed 100 comes back as the number of GetOptionText.
CPoiCategoryOption Category(const std::wstring& name, const std::wstring& comment = L"") {
    return CPoiCategoryOption(TargetText(name, comment, 1), name, 100);
}

class SettingsItemsTest : public SettingsPagesTest {
protected:
    void SetUp() override {
        SettingsPagesTest::SetUp();
        // The list holds the same text twice on purpose, and Empty is a node without content; the
        // tests on duplicates and on empty values depend on both.
        LoadDocuments({.user = "<Test><Int>7</Int><Dup>4</Dup><Bool>0</Bool><Text>b</Text><Empty></Empty>"
                               "<List>[A|x|][1]</List><List>[A|x|][1]</List></Test>"
                               "<Sound><Volume>36</Volume></Sound>\n"});
    }
    // A missing key and a stored -1 look the same here, so -1 is no usable expected value.
    int StoredInt(const wchar_t* key) {
        int32_t value = -1;
        return store->GetInt(kItemsUser, key, value) ? value : -1;
    }
};

TEST_F(SettingsItemsTest, SingleItemsLoadTheMatchingOptionElseTheFirst) {
    struct Case {
        const wchar_t* key;
        std::vector<int> values;
        std::vector<int> selected;
        bool result;
    };
    const Case cases[] = {
        {kIntKey, {1, 7, 9}, {1}, true},      // the stored value
        {kIntKey, {1, 2, 3}, {0}, true},      // 7 has no option: the first
        {L"/Settings/Test/Dup", {3, 4, 4}, {1}, true},  // the first of equal values
        {kMissingKey, {5, 6}, {0}, true},     // missing key: the first
        {kMissingKey, {}, {}, false},         // no options
    };
    for (const Case& c : cases) {
        const auto item = IntItem(c.key, c.values);
        // Marks the last option before loading, so the check also proves that Load drops an
        // earlier selection: with {1, 7, 9} index 2 is marked and only 1 may remain. Without
        // options the index is 0 - 1 = -1, which no option has.
        item->SetOptionSelected(static_cast<int>(c.values.size()) - 1, true);
        EXPECT_EQ(item->GetValueHandler().Load(), c.result);
        EXPECT_EQ(Selected(*item), c.selected);
    }

    CTextSettingsItem text(L"label", 0, kItemsUser, L"/Settings/Test/Empty", 1);
    text.AddOption(CTextOption(L"a", L"A"));
    // An option with an empty text is offered at index 1. If the empty node counted as a stored
    // empty text, Load would pick this one and not index 0.
    text.AddOption(CTextOption(L"", L"none"));
    EXPECT_TRUE(text.GetValueHandler().Load());  // an empty node reads as missing
    EXPECT_EQ(Selected(text), std::vector<int>{0});
}

TEST_F(SettingsItemsTest, SingleItemsSaveTheLastSelectedOptionOrNothing) {
    const auto item = IntItem(kIntKey, {1, 2, 3});
    // With nothing selected Save reports false and leaves the stored 7 as it was.
    EXPECT_FALSE(item->GetValueHandler().Save());
    EXPECT_EQ(StoredInt(kIntKey), 7);
    item->SetOptionSelected(0, true);
    // Selecting a second option does not unselect the first in a way that matters to Save: of
    // indexes 0 and 2 the later one counts, so 3 is written.
    item->SetOptionSelected(2, true);
    EXPECT_TRUE(item->GetValueHandler().Save());
    EXPECT_EQ(StoredInt(kIntKey), 3);

    // A switch is written into an existing node only.
    CBoolSettingsItem absent(L"label", 0, kItemsUser, kMissingKey, 1);
    absent.AddOption(CBoolOption(true, L"on"));
    absent.AddOption(CBoolOption(false, L"off"));
    // An option is selected, so the refusal that follows comes from the missing node and not from
    // an empty selection.
    absent.GetValueHandler().Select(0);
    EXPECT_FALSE(absent.GetValueHandler().Save());
    bool value = false;
    EXPECT_FALSE(store->GetBool(kItemsUser, kMissingKey, value));

    CBoolSettingsItem present(L"label", 0, kItemsUser, kBoolKey, 1);
    present.AddOption(CBoolOption(true, L"on"));
    present.AddOption(CBoolOption(false, L"off"));
    EXPECT_TRUE(present.GetValueHandler().Load());
    EXPECT_EQ(Selected(present), std::vector<int>{1});
    // Load has marked index 1, the stored false. Clearing first leaves index 0 as the sole
    // selection, so Save must write true whichever of several marked options it would prefer.
    present.GetValueHandler().ClearSelection();
    present.GetValueHandler().Select(0);
    EXPECT_TRUE(present.GetValueHandler().Save());
    ASSERT_TRUE(store->GetBool(kItemsUser, kBoolKey, value));
    EXPECT_TRUE(value);
}

// The index tested is 1 with one option, the first one past the end. Single items answer false,
// while the list item answers true and still marks no option, so the result of Select on a list
// item is no proof of a selection.
TEST_F(SettingsItemsTest, SelectRefusesAnIndexAtTheCountOnSingleItemsOnly) {
    CPoiCategorySettingsItem single(L"label", 1, kItemsUser, kTextKey, 1);
    single.AddOption(Category(L"A"));
    EXPECT_FALSE(single.GetValueHandler().Select(1));
    EXPECT_FALSE(single.SetOptionSelected(1, true));
    EXPECT_TRUE(Selected(single).empty());
    TextAndNumber shown;
    ASSERT_TRUE(single.GetOptionText(0, shown));
    EXPECT_EQ(shown.text, L"A");
    EXPECT_EQ(shown.number, 100);
    // Reading a text is bounded in the same way as selecting on a single item.
    EXPECT_FALSE(single.GetOptionText(1, shown));

    CPoiCategoriesSettingsItem multiple(L"label", 1, kItemsUser, kListKey, 1);
    multiple.AddOption(Category(L"A"));
    EXPECT_TRUE(multiple.GetValueHandler().Select(1));
    EXPECT_TRUE(Selected(multiple).empty());
    // The kind tells the two items apart: 1 allows several selected options, 0 a single one.
    EXPECT_EQ(multiple.GetSelectionKind(), 1);
    EXPECT_EQ(single.GetSelectionKind(), 0);
}

TEST_F(SettingsItemsTest, CategoryListsSelectEachStoredTextOnce) {
    CPoiCategoriesSettingsItem item(L"label", 1, kItemsUser, kListKey, 1);
    item.AddOption(CPoiCategoryOption(L"[A|x|][1]", L"A", 1));
    item.AddOption(CPoiCategoryOption(L"[B|x|][1]", L"B", 2));
    item.AddOption(CPoiCategoryOption(L"[A|x|][1]", L"A again", 3));
    EXPECT_TRUE(item.GetValueHandler().Load());
    // The list names A twice: both options of that value, each once.
    EXPECT_EQ(Selected(item), (std::vector<int>{0, 2}));

    // Without clearing, option 2 would stay marked and its text, equal to that of option 0, would
    // be part of the saved list too.
    item.GetValueHandler().ClearSelection();
    item.GetValueHandler().Select(0);
    ASSERT_TRUE(item.GetValueHandler().Save());
    XmlStringList saved;
    ASSERT_TRUE(store->GetStringList(kItemsUser, kListKey, saved));
    EXPECT_EQ(saved, XmlStringList{L"[A|x|][1]"});

    // Unlike a single item, a list item may be saved with nothing selected: Save succeeds and
    // replaces the stored entry by nothing.
    item.GetValueHandler().ClearSelection();
    EXPECT_TRUE(item.GetValueHandler().Save());
    // The vector still holds the entry read above, so it is emptied to make the last check speak
    // about this read.
    saved.clear();
    EXPECT_FALSE(store->GetStringList(kItemsUser, kListKey, saved));  // an empty list
    EXPECT_TRUE(saved.empty());

    // Nothing stored: the selection stays.
    item.GetValueHandler().Select(1);
    // A single item falls back to its first option when nothing is stored; a list item reports
    // false and keeps index 1 marked.
    EXPECT_FALSE(item.GetValueHandler().Load());
    EXPECT_EQ(Selected(item), std::vector<int>{1});
}

// The options of the favourite rows come from the results [nameless, A, B (overmap type 1),
// C] without the nameless one and B: position 3 of C in the results is no option of them.
TEST_F(SettingsItemsTest, MapSelectionLoadsCompareCategoriesAsTargets) {
    // The stored comment differs from that of the option, so a comparison of texts would fail.
    // Fake targets are equal by name and kind, which makes "[C|stored|][1]" match the option
    // "[C||][1]" at index 1.
    ASSERT_TRUE(store->SetString(kItemsUser, kTextKey, TargetText(L"C", L"stored", 1)));
    // C is stored before A, and A has another comment. Neither the order nor the comment matters:
    // the options A and C are marked, B stays unmarked.
    ASSERT_TRUE(store->SetStringList(kItemsUser, kListKey, {TargetText(L"C", L"", 1), TargetText(L"A", L"other", 1)}));
    MapSelection selection{};

    CPoiCategorySettingsItem favourite(L"label", 1, kItemsUser, kTextKey, 1);
    favourite.AddOption(Category(L"A"));
    favourite.AddOption(Category(L"C"));
    EXPECT_TRUE(favourite.GetValueHandler().LoadForMapSelection(selection));
    EXPECT_EQ(Selected(favourite), std::vector<int>{1});

    CPoiCategoriesSettingsItem shown(L"label", 1, kItemsUser, kListKey, 1);
    for (const wchar_t* name : {L"A", L"B", L"C"}) shown.AddOption(Category(name));
    EXPECT_TRUE(shown.GetValueHandler().LoadForMapSelection(selection));
    EXPECT_EQ(Selected(shown), (std::vector<int>{0, 2}));

    // A stored category that no option is leaves the selection.
    ASSERT_TRUE(store->SetString(kItemsUser, kTextKey, TargetText(L"D", L"", 1)));
    // The failed load neither clears the selection nor falls back to the first option, as Load on
    // a single item does.
    EXPECT_FALSE(favourite.GetValueHandler().LoadForMapSelection(selection));
    EXPECT_EQ(Selected(favourite), std::vector<int>{1});
    // A text that is no target either.
    ASSERT_TRUE(store->SetString(kItemsUser, kTextKey, L"garbage"));
    // The text does not begin with "[", so FromString of the fake target rejects it before any
    // comparison.
    EXPECT_FALSE(favourite.GetValueHandler().LoadForMapSelection(selection));
    EXPECT_EQ(Selected(favourite), std::vector<int>{1});

    // Without targets of the core nothing is selected.
    OverrideRouteEngineForTesting(std::nullopt);
    // A would match index 0 if a target could be created, so index 1 staying marked shows that the
    // stored text is not compared in some other way.
    ASSERT_TRUE(store->SetString(kItemsUser, kTextKey, TargetText(L"A", L"", 1)));
    EXPECT_FALSE(favourite.GetValueHandler().LoadForMapSelection(selection));
    EXPECT_EQ(Selected(favourite), std::vector<int>{1});
}

TEST_F(SettingsItemsTest, LevelItemsMarkTheTopOfTheirSteps) {
    CLevelSettingsItem level(L"label", 2, kItemsUser, kVolumeKey, 1);
    // Adds the eight levels 12, 24 and so on up to 96, so a value sits at index value / 12 - 1:
    // the stored 36 is found at index 2, and 8 is the first index that Select refuses.
    for (int value = 12; value <= 96; value += 12) level.AddOption(CLevelOption(value, 558, false, 557));
    CSettingsValueHandler& handler = level.GetValueHandler();
    EXPECT_TRUE(handler.Load());
    EXPECT_EQ(Selected(level), std::vector<int>{2});
    EXPECT_FALSE(handler.Select(8));

    // Marks a run of steps as a filled bar would. The handler's IsSelected answers for the end of
    // the run only, here 4, although the steps below it are set as well.
    for (int step = 0; step <= 4; ++step) level.SetOptionSelected(step, true);
    std::vector<int> tops;
    for (int step = 0; step < 8; ++step) {
        if (handler.IsSelected(step)) tops.push_back(step);
    }
    EXPECT_EQ(tops, std::vector<int>{4});
    level.SetOptionSelected(7, true);
    EXPECT_TRUE(handler.IsSelected(7));

    // The number of the text is the picture of the step: 558 for the steps that were set, 0 to 4
    // and 7, and 557 for 5 and 6 in the gap.
    std::vector<int> pictures;
    for (int step = 0; step < 8; ++step) {
        TextAndNumber shown;
        ASSERT_TRUE(level.GetOptionText(step, shown));
        pictures.push_back(shown.number);
    }
    EXPECT_EQ(pictures, (std::vector<int>{558, 558, 558, 558, 558, 557, 557, 558}));

    // 50 is no multiple of 12 and so matches no option. Load does not round to 48 but takes the
    // first option, and the steps set above are gone.
    ASSERT_TRUE(store->SetInt(kItemsUser, kVolumeKey, 50));
    EXPECT_TRUE(handler.Load());
    EXPECT_EQ(Selected(level), std::vector<int>{0});

    // A language item without options.
    CLanguageSettingsItem empty(L"label", 1, SettingsStore::kUserSettingsLanguage, L"/Settings/Language", 1);
    EXPECT_FALSE(empty.GetValueHandler().Load());
    EXPECT_FALSE(empty.GetValueHandler().Save());
    int32_t language = 0;
    // The refused Save has not created the key either.
    EXPECT_FALSE(store->GetInt(SettingsStore::kUserSettingsLanguage, L"/Settings/Language", language));
}

TEST_F(SettingsItemsTest, LanguageItemsShowTheirCaptions) {
    // The loaded documents hold no language, so the value has to be stored before Load can find
    // it.
    ASSERT_TRUE(store->SetInt(SettingsStore::kUserSettingsLanguage, L"/Settings/Language", 3));
    CLanguageSettingsItem item(L"label", 1, SettingsStore::kUserSettingsLanguage, L"/Settings/Language", 1);
    item.AddOption(CLanguageOption(1, {L"English", 201}));
    item.AddOption(CLanguageOption(3, {L"Francais", 203}));
    EXPECT_TRUE(item.GetValueHandler().Load());
    EXPECT_EQ(Selected(item), std::vector<int>{1});
    TextAndNumber shown;
    ASSERT_TRUE(item.GetOptionText(1, shown));
    EXPECT_EQ(shown.text, L"Francais");
    EXPECT_EQ(shown.number, 203);

    // Only a holder: GetOption overwrites it with the option at index 0, and the changes made to
    // it reach the item through ReplaceOption.
    CLanguageOption option(0, {});
    ASSERT_TRUE(item.GetOption(0, option));
    option.language = 2;
    option.selected = true;
    EXPECT_TRUE(item.ReplaceOption(0, option));
    // The item has two options, so index 2 is one past the end and is refused.
    EXPECT_FALSE(item.SetOption(2, option));
    EXPECT_TRUE(item.GetValueHandler().Save());  // the later selected option
    int32_t language = 0;
    ASSERT_TRUE(store->GetInt(SettingsStore::kUserSettingsLanguage, L"/Settings/Language", language));
    // Both options are selected now, index 0 with language 2 and index 1 with language 3. The
    // later index wins, so 3 stays stored.
    EXPECT_EQ(language, 3);
}

}  // namespace
}  // namespace settingstest

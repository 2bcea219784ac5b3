/*
 * Checks what five input formatters write into a SearchDialogData. A test sets up a selection or a
 * stored list, adjusts the fakes for searches, position fix or routes, and calls GetData; the
 * returned bool, the dialog fields and the message boxes are then compared with expectations. The
 * target, state and POI formatters work from the selected result, the stored-target and load-route
 * formatters from the id set in the manager. Formatters can keep state between calls, so where one
 * object is called repeatedly the order of the calls matters.
 */
#include "app/formatters/input/CLoadRouteInputFormatter.h"
#include "app/formatters/input/CPoiSearchInputFormatter.h"
#include "app/formatters/input/CStateTargetInputFormatter.h"
#include "app/formatters/input/CStoredTargetInputFormatter.h"
#include "app/formatters/input/CTargetInputDialogFormatter.h"

#include <gtest/gtest.h>

#include "app/formatters/input/ResultKinds.h"
#include "app/formatters/input/SearchInputState.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "app/search/ISearchManagerLink.h"
#include "tests/app/formatters/input/InputTestKit.h"

namespace {

using namespace input_kind;
using testsupport::Describe;

// Gives the tests a state below its country; the results made by Below hang under that state. The
// country's code is already "D", but the state's short name is "By", so a test can see whether a
// mode turns it into upper case.
class TargetInputTest : public inputtest::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        germany = searchtest::Chain({{kCountry, L"Germany"}});
        germany->GetAttributes()->SetText(ResultAttributes::kVehicleCode, L"D");
        bavaria = searchtest::Chain({{kFederalState, L"Bavaria"}});
        // Without this link a selection below Bavaria would have no country above it, and a
        // country line such as "Germany - D" could not be derived from it.
        bavaria->SetParent(germany);
        bavaria->GetAttributes()->SetText(ResultAttributes::kLocalStateName, L"By");
    }
    // Kinds below Munich in Bavaria, root first after the state.
    GeoResultPtr Below(std::initializer_list<searchtest::Level> levels) { return inputtest::Below(bavaria, levels); }
    // What the normal mode writes for every selection with a country, before its kind.
    static SearchDialogData Opened(const char* heading, const char* countryLine) {
        // Sets just the fields these selections share; the caller adds line texts, focus and
        // button state for its kind. Heading and country line are passed in their final form, for
        // instance "BY" and "Bavaria - BY".
        SearchDialogData data;
        data.lines[2].minInputLength = data.lines[3].minInputLength = SearchDialogLine::kNoListByTyping;
        data.lines[4].greyed = false;
        data.noResults = false;
        data.lines[0].greyed = false;
        data.heading = CGUIString(heading);
        data.lines[4].text = CGUIString(countryLine);
        return data;
    }
    // Starts from a new SearchDialogData each time, so a value in the result was written by this
    // GetData call or is a default, not a remainder of an earlier call. The return value is
    // checked with EXPECT, so the data still comes back when that check fails.
    static SearchDialogData Filled(CSearchInputFormatter& formatter, bool expected = true) {
        SearchDialogData data;
        EXPECT_EQ(formatter.GetData(data), expected);
        return data;
    }

    GeoResultPtr germany;
    GeoResultPtr bavaria;
};

// The test selects nothing itself, so the formatter has to pick the country. It counts with a
// limit of 2, which is enough to tell a single country from several.
TEST_F(TargetInputTest, AMapOfOneCountrySelectsItAndTwoAskForOne) {
    searches.countries = 1;
    searches.firstCountry = germany;
    CTargetInputDialogFormatter formatter(true, true);
    SearchDialogData expected = Opened("D", "Germany - D");
    expected.focus = SearchDialogData::kFocusLine0;
    EXPECT_EQ(Describe(Filled(formatter)), Describe(expected));
    EXPECT_EQ(searches.countedWithLimit, 2u);
    // Filling the dialog has a side effect: the very object the search returned becomes the
    // selection, and the controller's country context follows it.
    EXPECT_EQ(Selected().Get(), germany.Get());
    GeoResultPtr context;
    ASSERT_TRUE(controller->GetCountryFederalState(context));
    EXPECT_EQ(context->Name(), L"Germany");

    for (const bool setsFocus : {true, false}) {
        SCOPED_TRACE(setsFocus);
        // Drops the Germany selected by the first half, so that the formatter again has no country
        // to start from.
        Select(nullptr);
        searches.countries = 2;
        CTargetInputDialogFormatter again(true, setsFocus);
        SearchDialogData missing;
        missing.lines[2].minInputLength = missing.lines[3].minInputLength = SearchDialogLine::kNoListByTyping;
        missing.lines[4].greyed = false;
        missing.regionMissing = true;
        missing.focus = setsFocus ? SearchDialogData::kFocusCountryLine : 0;
        EXPECT_EQ(Describe(Filled(again)), Describe(missing));
    }
}

TEST_F(TargetInputTest, APoiShowsOnLineOneWithItsIconAndOkTakesTheFocus) {
    KnowIcon(L"cafe", L"", 77);
    GeoResultPtr poi = Below({{kCity, L"Munich"}, {kPlace, L"Schwabing"}, {kPoi, L"Cafe Luitpold"}});
    poi->GetAttributes()->SetText(ResultAttributes::kBitmapName, L"cafe.png");
    Select(poi);
    // With federal states on, heading and country line come from Bavaria, and its "By" appears as
    // "BY". The street test does not turn them on and gets "Germany - D" for a result in the same
    // state.
    SetFederalStates(true);
    CTargetInputDialogFormatter formatter(true, true);
    SearchDialogData expected = Opened("BY", "Bavaria - BY");
    expected.lines[1].greyed = false;
    expected.lines[0].text = CGUIString("Schwabing");
    expected.ClearFirstThreeFlags();
    expected.lines[1].text = CGUIString("Cafe Luitpold");
    expected.lines[1].imageId = 77;
    expected.buttonState = SearchDialogData::kOkUsable;
    expected.focus = SearchDialogData::kFocusOk;
    EXPECT_EQ(Describe(Filled(formatter)), Describe(expected));
}

TEST_F(TargetInputTest, AStreetLeadsToTheHouseNumberOnlyWhenItsPlaceHasEntries) {
    GeoResultPtr street = Below({{kCity, L"Munich"}, {kPlace, L"Schwabing"}, {kStreet, L"Main Street"}});
    GeoResult::FindAncestor(street, kPlace)->GetAttributes()->SetText(ResultAttributes::kVehicleCode, L"D");
    Select(street);
    for (const bool entries : {false, true}) {
        SCOPED_TRACE(entries);
        searches.placeEntries = entries;
        CTargetInputDialogFormatter formatter(false, true);
        SearchDialogData expected = Opened("D", "Germany - D");
        expected.lines[1].greyed = false;
        expected.lines[0].text = CGUIString("Schwabing");
        expected.ClearFirstThreeFlags();
        expected.lines[2].greyed = !entries;
        expected.lines[3].greyed = false;
        expected.lines[1].text = CGUIString("Main Street");
        expected.buttonState = SearchDialogData::kOkHighlighted;
        expected.focus = entries ? SearchDialogData::kFocusLine2 : SearchDialogData::kFocusLine3;
        EXPECT_EQ(Describe(Filled(formatter)), Describe(expected));
        // This flag lives in a singleton that outlasts the formatter. The first pass leaves it
        // true and the second must turn it back to false, so the formatter has to write it both
        // ways.
        EXPECT_EQ(SearchInputState::Instance().NoHouseNumbers(), !entries);
    }
}

TEST_F(TargetInputTest, EachKindFillsItsLineAndMovesTheFocus) {
    const GeoResultPtr street = Below({{kCity, L"Munich"}, {kStreet, L"Main Street"}});
    const struct {
        int kind;
        int line;
        int32_t focus;
        bool result;
    } cases[] = {
        {kCrossing, 3, SearchDialogData::kFocusOk, true},
        {kHouseNumber, 2, SearchDialogData::kFocusOk, true},
        {kHouseNumberEntry, 2, SearchDialogData::kFocusOk, true},
        // The dialog has no step for a category.
        {kPoiCategory, -1, SearchDialogData::kFocusOk, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        GeoResultPtr leaf = searchtest::Chain({{c.kind, L"Leaf"}});
        leaf->SetParent(street);
        Select(leaf);
        CTargetInputDialogFormatter formatter(false, true);
        const SearchDialogData data = Filled(formatter, c.result);
        if (c.line >= 0) {
            EXPECT_EQ(std::string(data.lines[c.line].text.GetUtf8()), c.kind == kHouseNumberEntry ? "" : "Leaf");
        }
        EXPECT_EQ(data.focus, c.focus);
        EXPECT_EQ(data.lines[1].text, CGUIString("Main Street"));
        EXPECT_EQ(data.editionFlag, c.kind != kHouseNumber);
    }
}

// A place's country code is its country's: a place of the country shown gets its own name on
// the town line, and the focus moves on to the street.
TEST_F(TargetInputTest, APlaceOfTheCountryShowsItsNameOnTheTownLine) {
    // The place hangs directly below the state with no city between them, so a place alone is
    // enough to fill the town line.
    Select(Below({{kPlace, L"Lindenau"}}));
    CTargetInputDialogFormatter formatter(false, true);
    const SearchDialogData data = Filled(formatter);
    EXPECT_EQ(std::string(data.lines[0].text.GetUtf8()), "Lindenau");
    EXPECT_EQ(data.focus, SearchDialogData::kFocusLine1);
    EXPECT_FALSE(data.lines[1].greyed);
}

TEST_F(TargetInputTest, APlaceThatEndsTheInputKeepsTheFirstFocusOnItsLine) {
    Select(Below({{kEndPlace, L"Airport"}}));
    CTargetInputDialogFormatter formatter(true, true);
    SearchDialogData first = Filled(formatter);
    EXPECT_EQ(first.focus, SearchDialogData::kFocusLine0);
    EXPECT_EQ(first.lines[0].text, CGUIString("Airport"));
    EXPECT_TRUE(first.stateFlag);
    EXPECT_EQ(first.buttonState, SearchDialogData::kOkUsable);
    EXPECT_FALSE(formatter.IsFirstCall());
    EXPECT_EQ(Filled(formatter).focus, SearchDialogData::kFocusOk);
}

// A country alone does not satisfy the state mode, so each call reports regionMissing and points
// to the country line. The four calls share one formatter, and the boxes are compared after the
// loop: one box for four calls means that the hint is not repeated.
TEST_F(TargetInputTest, TheStateModeHintComesOnTheSecondCallWithoutStateOnlyOnce) {
    Select(germany);
    CStateTargetInputFormatter formatter(true, true);
    for (int call = 0; call < 4; ++call) {
        const SearchDialogData data = Filled(formatter);
        EXPECT_TRUE(data.regionMissing);
        EXPECT_EQ(data.focus, SearchDialogData::kFocusCountryLine);
    }
    // ASSERT stops the test here if no box came, because boxes[0] below would then be out of
    // range.
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Choose a state"});
    EXPECT_EQ(boxes[0].button, L"OK");
    EXPECT_EQ(boxes[0].mode, 1);
}

// The state mode orders its lines differently: 0 street, 1 house number, 2 crossing, 3 place. The
// normal mode has 0 place, 1 street, 2 house number, 3 crossing, so expected values cannot be
// carried over from one mode to the other.
TEST_F(TargetInputTest, TheStateModeFillsStreetHouseNumberAndPlace) {
    GeoResultPtr entry = Below({{kPlace, L"Schwabing"}, {kStreet, L"Main Street"}, {kHouseNumber, L"12"},
                                {kHouseNumberEntry, L"Rear"}});
    // The selection is the lowest level, and the lines are filled from the levels above it. Its
    // own name "Rear" is on none of the lines checked below.
    Select(entry);
    SetFederalStates(true);
    searches.placeEntries = true;
    CStateTargetInputFormatter formatter(true, true);
    const SearchDialogData data = Filled(formatter);
    EXPECT_EQ(data.heading, CGUIString("By"));  // not upper case in this mode
    EXPECT_EQ(data.lines[0].text, CGUIString("Main Street"));
    EXPECT_EQ(data.lines[1].text, CGUIString("12"));
    EXPECT_EQ(data.lines[3].text, CGUIString("Schwabing"));
    EXPECT_FALSE(data.lines[1].greyed);
    EXPECT_EQ(data.focus, SearchDialogData::kFocusOk);
    EXPECT_EQ(data.buttonState, SearchDialogData::kOkUsable);

    // A street that is one element enables OK; without place the place line opens at once.
    GeoResultPtr street = Below({{kStreet, L"Ring"}});
    // This attribute matters for the button: OK is highlighted although neither a house number nor
    // a place has been chosen.
    street->GetAttributes()->SetInt(ResultAttributes::kSingleElement, 1);
    Select(street);
    searches.placeEntries = false;
    const SearchDialogData single = Filled(formatter);
    EXPECT_EQ(single.buttonState, SearchDialogData::kOkHighlighted);
    EXPECT_EQ(single.focus, SearchDialogData::kFocusLine2);
    Select(Below({{kCrossing, L"Ring"}}));
    const SearchDialogData crossing = Filled(formatter);
    // placeEntries is still false from the step before and the crossing has no place above it, so
    // the place line asks for no typed input.
    EXPECT_EQ(crossing.lines[3].minInputLength, 0);
    EXPECT_EQ(crossing.lines[2].text, CGUIString("Ring"));
    Select(Below({{kPoi, L"Cafe"}}));
    // A POI has no step in this mode, hence the false. The temporary unique_ptr lives until the
    // end of the full expression, long enough for the reference GetData receives.
    EXPECT_FALSE(formatter.GetData(*std::make_unique<SearchDialogData>()));
}

// The first two calls use the same formatter and selection, and just hasFix changes between them.
// The greyed line and button of the first call therefore come from the lack of a position, not
// from the selected result.
TEST_F(TargetInputTest, ThePoiSearchWaitsForAFixOrALastTarget) {
    Select(Below({{kCity, L"Munich"}, {kPoiCategory, L"Food"}, {kPoi, L"Cafe"}}));
    CPoiSearchInputFormatter formatter(false, true);
    SearchDialogData waiting = Filled(formatter);
    EXPECT_EQ(waiting.buttonState, SearchDialogData::kOkGreyed);
    EXPECT_TRUE(waiting.lines[0].greyed);
    services.hasFix = true;
    const SearchDialogData data = Filled(formatter);
    EXPECT_EQ(data.lines[0].text, CGUIString("Food"));
    // Without a subcategory the line repeats the category.
    EXPECT_EQ(data.lines[1].text, CGUIString("Food"));
    EXPECT_EQ(data.lines[2].text, CGUIString("Cafe"));
    EXPECT_EQ(data.focus, SearchDialogData::kFocusOk);
    EXPECT_EQ(data.buttonState, SearchDialogData::kOkUsable);

    Select(Below({{kCity, L"Munich"}, {kPoiCategory, L"Food"}}));
    searches.subcategories = 1;
    const SearchDialogData category = Filled(formatter);
    EXPECT_FALSE(category.lines[1].greyed);
    EXPECT_EQ(category.focus, SearchDialogData::kFocusLine1);
    // With false as the second constructor argument the formatter places no focus: the same
    // selection gives 0 instead of kFocusLine1.
    CPoiSearchInputFormatter quiet(false, false);
    EXPECT_EQ(Filled(quiet).focus, 0);
}

class StoredListInputTest : public TargetInputTest {
protected:
    // The recent destinations as the controller loads them.
    void StoreRecent(std::vector<std::wstring> texts) {
        // The first load names the storage's path; the second reads the entries.
        controller->LoadNavigationData();
        // The fake core records its calls as text, so the storage path can be read from there once
        // the first load has run.
        const std::string prefix = "CreateTargetStorage(";
        for (const std::string& call : app.core->calls) {
            if (call.rfind(prefix, 0) != 0 || call.find("Recent") == std::string::npos) continue;
            // Cuts out what stands between the brackets. For "CreateTargetStorage(abc)" that is 24
            // - 20 - 1 = 3 characters, "abc". The next line widens the path character by
            // character, which suits plain ASCII paths.
            const std::string path = call.substr(prefix.size(), call.size() - prefix.size() - 1);
            app.core->storageFactory.StateOf(std::wstring(path.begin(), path.end())).entries = texts;
        }
        controller->LoadNavigationData();
        manager->SetTargetListKind(0);
    }
};

TEST_F(StoredListInputTest, StoredTargetsNeedALocation) {
    CStoredTargetInputFormatter formatter(false, true);
    SearchDialogData none;
    // The old text and the cleared flags are there to be overwritten: with nothing picked, GetData
    // must empty the line and set all four flags.
    none.lines[0].text = CGUIString("left over");
    none.flags = {false, false, false, false};
    ASSERT_TRUE(formatter.GetData(none));
    EXPECT_EQ(none.buttonState, SearchDialogData::kOkGreyed);
    EXPECT_EQ(none.focus, SearchDialogData::kFocusLine0);
    EXPECT_EQ(none.lines[0].text, CGUIString());
    EXPECT_FALSE(none.lines[0].greyed);
    EXPECT_EQ(none.flags, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_TRUE(boxes.empty());

    StoreRecent({L"T:0=Germany/9=Main Street", L"V:0=Germany/9=Nowhere"});
    // Ids count from 1: id 1 is the first entry, which has a location, id 2 the second, which has
    // none, and id 3 is already past the end.
    manager->SetSelectedResultId(1);
    SearchDialogData located;
    ASSERT_TRUE(formatter.GetData(located));
    EXPECT_EQ(located.buttonState, SearchDialogData::kOkUsable);
    EXPECT_EQ(located.focus, SearchDialogData::kFocusOk);
    EXPECT_EQ(located.flags, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_TRUE(boxes.empty());

    manager->SetSelectedResultId(2);
    SearchDialogData unlocated;
    unlocated.focus = 4;
    ASSERT_TRUE(formatter.GetData(unlocated));
    EXPECT_EQ(unlocated.focus, 4);
    EXPECT_EQ(unlocated.buttonState, SearchDialogData::kOkGreyed);
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"No location"});
    EXPECT_EQ(boxes[0].button, L"OK");

    // An id beyond the list counts as nothing picked.
    manager->SetSelectedResultId(3);
    SearchDialogData beyond;
    ASSERT_TRUE(formatter.GetData(beyond));
    EXPECT_EQ(beyond.focus, SearchDialogData::kFocusLine0);
}

// Stored routes by name, as the overmap's route list gives them.
class NamedRoutes final : public IRouteStorage {
public:
    int GetCount() override { return static_cast<int>(names.size()); }
    IRouteFileIteratorPtr CreateIterator(const std::wstring*, int) override { return nullptr; }
    IRouteManagerPtr LoadRoute(unsigned, ITargetPtr*) override { return nullptr; }
    bool SaveRoute(IRouteManagerPtr, const wchar_t*, bool) override { return false; }
    bool DeleteRoute(unsigned) override { return false; }
    bool RenameRoute(unsigned, const wchar_t*, bool) override { return false; }
    // The index counts from 0 while the manager's ids count from 1, so id 2 reads index 1, "Alps".
    // Past the end the answer is null. The pointer belongs to names and holds only as long as that
    // vector is not changed.
    const wchar_t* GetName(unsigned index) override { return index < names.size() ? names[index].c_str() : nullptr; }
    std::vector<std::wstring> names{L"Coast", L"Alps"};
};

class RouteSourceLink final : public ISearchManagerLink {
public:
    // The overmap source is the one that answers here; the others return null, so a route name in
    // the dialog must come from NamedRoutes.
    SearchDatabaseInfoPtr GetDatabaseInfo() override { return nullptr; }
    IRouteStoragePtr GetStoredTargetListSource() override { return nullptr; }
    IRouteStoragePtr GetOvermapTargetListSource() override {
        return quor::MakeIntfPtr<IRouteStorage>(routes.get(), routes);
    }
    IRouteStoragePtr CreateRouteStorage(const wchar_t*) override { return nullptr; }
    std::shared_ptr<NamedRoutes> routes = std::make_shared<NamedRoutes>();
};

TEST_F(StoredListInputTest, TheOvermapsRoutesKeepTheFlags) {
    RouteSourceLink link;
    manager->SetLink(&link);
    manager->SelectTargetListSource(1, L"");
    manager->SetSelectedResultId(2);
    CLoadRouteInputFormatter formatter(false, true);
    SearchDialogData data;
    // Starting from false proves that the formatter writes the four true values itself. With
    // provider kind 0, in the next test, they end up false.
    data.flags = {false, false, false, false};
    ASSERT_TRUE(formatter.GetData(data));
    EXPECT_EQ(data.lines[0].text, CGUIString("Alps"));
    EXPECT_EQ(data.flags, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(data.focus, SearchDialogData::kFocusOk);
    // The link is a local object while the manager belongs to the fixture, so the pointer is
    // withdrawn before the link is destroyed.
    manager->SetLink(nullptr);
}

TEST_F(StoredListInputTest, TheLoadRouteLineNamesThePickedRoute) {
    CLoadRouteInputFormatter formatter(false, true);
    SearchDialogData none;
    ASSERT_TRUE(formatter.GetData(none));
    EXPECT_EQ(none.buttonState, SearchDialogData::kOkGreyed);
    EXPECT_EQ(none.focus, SearchDialogData::kFocusLine0);
    EXPECT_FALSE(none.lines[0].greyed);
    // The id alone makes OK usable and moves the focus there, even though no name can be found for
    // it.
    manager->SetSelectedResultId(1);
    SearchDialogData picked;
    ASSERT_TRUE(formatter.GetData(picked));
    EXPECT_EQ(picked.buttonState, SearchDialogData::kOkUsable);
    EXPECT_EQ(picked.focus, SearchDialogData::kFocusOk);
    // No route source: an empty name; provider kind 0 clears the flags.
    EXPECT_EQ(picked.lines[0].text, CGUIString());
    EXPECT_EQ(picked.flags, (std::array<bool, 4>{false, false, false, false}));
}

}  // namespace

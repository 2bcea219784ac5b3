/*
 * Checks how a city search request turns the dialog mode, the typed text and the current scope
 * into a search, and how start, pause, resume and stop reach the facade. SetUp puts recording
 * hooks in place of the search creators and the message box, so made tells which kind of search
 * was built and boxes what the user would have seen. Mode, context and selection are read from
 * shared state when the request prepares its search, so a test sets them before it calls Start,
 * CountResults or GetFirstResult.
 */
#include "app/formatters/search/CCitySearchRequest.h"

#include <gtest/gtest.h>

#include "app/formatters/search/SearchCreators.h"
#include "app/shell/UpperClasses.h"
#include "foundation/strings/CGUIString.h"
#include "tests/support/formatters/SearchRequestKit.h"
#include "tests/support/formatters/SearchResultTree.h"
#include "tests/support/writers/LanguageFileWriter.h"

namespace {

using testsupport::AsListed;
using testsupport::MakeCountry;
using testsupport::MakeListedSearch;
using testsupport::MakeResult;
using testsupport::MakeState;

class CitySearchRequestTest : public testsupport::SearchRequestTest {
protected:
    void SetUp() override {
        SearchRequestTest::SetUp();
        LoadLanguage(testsupport::LanguageFileWriter().NumberedLines("T", 600));
        // Whether the digit message was already shown is kept outside the request objects and
        // would carry over from an earlier test, so it is reset here.
        CCitySearchRequest::ResetDigitMessageForTesting();
        SetCitySearchCreator([this](const GeoResultPtr& scope, const std::wstring& text, int level, bool shortText) {
            made.push_back("city");
            // The search gets whatever cityResults holds when it is built, so a test fills the
            // list before the request prepares.
            SearchBasePtr search = MakeListedSearch(scope, text, level, cityResults);
            AsListed(search)->shortText = shortText;
            return search;
        });
        SetPostalCodeSearchCreator([this](const GeoResultPtr& country, const std::wstring& text) {
            made.push_back("postal");
            return MakeListedSearch(country, text, 0);
        });
        upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) {
            boxes.push_back(request);
            return probe.Make("MessageBox");
        });
        upper::navExecSearchDiaFillerCmd.Fill([this] { return probe.Make("Refresh"); });
        app.core->federalStates = true;
    }
    void TearDown() override {
        // Both hooks capture the fixture, so they must be emptied before it is destroyed. The base
        // is torn down last, the reverse of SetUp.
        upper::messageBoxRequest.Clear();
        upper::navExecSearchDiaFillerCmd.Clear();
        SearchRequestTest::TearDown();
    }

    // The one search handed to the facade.
    testsupport::ListedSearch* StartedSearch() {
        // Null stands for no search as well as for more than one, so a non-null answer also proves
        // that a single search was started.
        const auto started = facade->Started();
        return started.size() == 1 ? AsListed(started[0]) : nullptr;
    }

    std::vector<std::string> made;
    std::vector<GeoResultPtr> cityResults;
    std::vector<upper::MessageBoxRequest> boxes;
};

TEST_F(CitySearchRequestTest, ModeZeroSearchesByTextBelowTheContext) {
    const GeoResultPtr country48 = MakeCountry(48);
    const GeoResultPtr state48 = MakeState(country48, 1, L"Wide State");
    const GeoResultPtr country49 = MakeCountry(49);
    const GeoResultPtr state49 = MakeState(country49, 1, L"State");
    struct Case {
        const char* text;
        GeoResultPtr context;
        const char* made;
        int kind;
        GeoResultPtr parent;
        bool shortText;
    };
    // Five digits choose the postal code search, which covers the country above the state. Other
    // text is searched as a city name within the state, and zero or one character counts as short
    // while "ab" does not. In country 48 the scope widens from the state to the whole country.
    const Case cases[] = {
        {"12345", state49, "postal", 2, country49, false},
        {"a", state49, "city", 1, state49, true},
        {"", state49, "city", 1, state49, true},
        {"ab", state49, "city", 1, state49, false},
        {"abc", state48, "city", 1, country48, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(controller->SetCountryFederalState(c.context));
        Select(MakeResult(6, L"Selected", c.context));
        made.clear();
        CCitySearchRequest request(CGUIString(c.text), 0);
        // StartedSearch needs exactly one entry, so the search of the previous case must be
        // cleared away.
        facade->ClearStarted();
        ASSERT_TRUE(request.Start());
        ASSERT_EQ(made, std::vector<std::string>{c.made});
        EXPECT_EQ(request.GetRequestKind(), c.kind);
        testsupport::ListedSearch* search = StartedSearch();
        ASSERT_NE(search, nullptr);
        EXPECT_EQ(search->GetParentResult(), c.parent);
        // The postal code hook is not given a level, so the check makes sense for city searches
        // alone.
        if (c.kind == 1) {
            EXPECT_EQ(search->GetLevel(), 4);
        }
        EXPECT_EQ(search->shortText, c.shortText);
        request.Detach();
    }
}

// No country and state context is set here, so the state above the selected result becomes the
// scope. With no selection either, Start fails and the count is -1.
TEST_F(CitySearchRequestTest, WithoutAContextTheSelectionIsTheScope) {
    const GeoResultPtr state = MakeState(MakeCountry(49), 1);
    Select(MakeResult(6, L"Selected", state));
    CCitySearchRequest request(CGUIString("Ber"), 0);
    ASSERT_TRUE(request.Start());
    ASSERT_NE(StartedSearch(), nullptr);
    EXPECT_EQ(StartedSearch()->GetParentResult(), state);
    request.Detach();

    Select(nullptr);
    CCitySearchRequest unselected(CGUIString("Ber"), 0);
    EXPECT_FALSE(unselected.Start());
    EXPECT_EQ(unselected.CountResults(), -1);
}

TEST_F(CitySearchRequestTest, CountAndFirstResultComeFromThePreparedSearch) {
    Select(MakeResult(6, L"Selected", MakeState(MakeCountry(49), 1)));
    cityResults = {MakeResult(6, L"Berlin"), MakeResult(6, L"Bern")};
    CCitySearchRequest request(CGUIString("Ber"), 0);
    // Counting and fetching the first result work without Start: the request prepares its search
    // on demand.
    EXPECT_EQ(request.CountResults(), 2);
    const GeoResultPtr first = request.GetFirstResult();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, cityResults[0]);
    cityResults.clear();
    CCitySearchRequest empty(CGUIString("Xyz"), 0);
    // 0 means that a search was prepared and found nothing, as opposed to -1 when none could be
    // prepared.
    EXPECT_EQ(empty.CountResults(), 0);
    EXPECT_FALSE(empty.GetFirstResult());
}

TEST_F(CitySearchRequestTest, AnEmptyPostalCodeHookPreparesNothing) {
    // The digits below still choose the postal code path, but with no creator set there is no
    // search. Start must then fail without leaving listeners on the facade.
    SetPostalCodeSearchCreator(nullptr);
    Select(MakeResult(6, L"Selected", MakeState(MakeCountry(49), 1)));
    CCitySearchRequest request(CGUIString("80331"), 0);
    EXPECT_FALSE(request.Start());
    EXPECT_FALSE(request.IsRegistered());
    EXPECT_EQ(request.CountResults(), -1);
    EXPECT_FALSE(request.GetFirstResult());
    EXPECT_TRUE(facade->Started().empty());
}

TEST_F(CitySearchRequestTest, ModeOneRefusesDigitsWithAMessageOnce) {
    SetSearchDialogMode(1);
    Select(MakeResult(6, L"Selected", MakeState(MakeCountry(49), 1)));
    // A single digit anywhere is enough for a refusal in mode 1; "Ulm1" never reaches a creator.
    CCitySearchRequest request(CGUIString("Ulm1"), 0);
    EXPECT_FALSE(request.Start());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::string(WStringToGUIString(boxes[0].text).GetUtf8()), Text(CCitySearchRequest::kDigitMessageText));
    // The comparison above would also hold if both texts were missing, so the text is checked not
    // to be empty.
    EXPECT_FALSE(boxes[0].text.empty());
    EXPECT_EQ(std::string(WStringToGUIString(boxes[0].button).GetUtf8()), Text(CCitySearchRequest::kOkButtonText));
    ASSERT_NE(boxes[0].followUp, nullptr);
    auto* followUp = dynamic_cast<testsupport::ProbeCommand*>(boxes[0].followUp);
    ASSERT_NE(followUp, nullptr);
    EXPECT_EQ(followUp->Name(), "Refresh");
    // The first refresh is attached to the box as its follow-up and has not run, since nobody
    // closes the box here.
    EXPECT_EQ(probe.Runs("Refresh"), 0);

    EXPECT_EQ(request.CountResults(), -1);
    EXPECT_FALSE(request.GetFirstResult());
    EXPECT_EQ(boxes.size(), 1u) << "the message shows once in a run";
    Pump();
    // CountResults and GetFirstResult each met the refusal again and queued a refresh in place of
    // a second box, which makes two runs.
    EXPECT_EQ(probe.Runs("Refresh"), 2) << "later occasions only refresh the dialog";
    EXPECT_TRUE(facade->Started().empty());
    EXPECT_TRUE(made.empty());

    CCitySearchRequest letters(CGUIString("U"), 0);
    ASSERT_TRUE(letters.Start());
    EXPECT_EQ(made, std::vector<std::string>{"city"});
    EXPECT_EQ(letters.GetRequestKind(), 1);
    ASSERT_NE(StartedSearch(), nullptr);
    EXPECT_TRUE(StartedSearch()->shortText);
    letters.Detach();
}

TEST_F(CitySearchRequestTest, OtherModesPrepareNothing) {
    // The same text and selection would give a city search in mode 0; in mode 2 no creator is
    // called.
    SetSearchDialogMode(2);
    Select(MakeResult(6, L"Selected", MakeState(MakeCountry(49), 1)));
    CCitySearchRequest request(CGUIString("Ulm"), 0);
    EXPECT_FALSE(request.Start());
    EXPECT_TRUE(made.empty());
}

TEST_F(CitySearchRequestTest, PauseResumeAndStopReachTheFacade) {
    Select(MakeResult(6, L"Selected", MakeState(MakeCountry(49), 1)));
    CCitySearchRequest request(CGUIString("Ulm"), 0);
    ASSERT_TRUE(request.Start());
    // The started event sets the request running; no results are needed for that.
    facade->Raise({}, true, false);
    EXPECT_TRUE(request.Pause());
    EXPECT_FALSE(request.IsRunning());
    EXPECT_TRUE(request.Resume());
    EXPECT_TRUE(request.IsRunning());
    EXPECT_EQ(facade->pauses, 1);
    EXPECT_EQ(facade->continues, 1);
    // When the facade refuses to cancel, Stop reports failure and the request no longer runs, but
    // its listeners stay, so a second Stop can finish the job once the facade agrees.
    facade->cancelAnswer = false;
    EXPECT_FALSE(request.Stop());
    EXPECT_FALSE(request.IsRunning());
    EXPECT_TRUE(request.IsRegistered()) << "a failed cancel leaves the listeners";
    facade->cancelAnswer = true;
    EXPECT_TRUE(request.Stop());
    EXPECT_FALSE(request.IsRegistered());
}

}  // namespace

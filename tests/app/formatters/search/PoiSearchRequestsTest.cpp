/*
 * Follows POI searches from the request to the rows that reach the filler. Creation hooks record
 * what a request asks for and return a listed search; the facade then raises results by hand, and
 * the request pushes ids to its filler, goes on to the next route segment or ends. The queue has
 * to be pumped for a segment to follow by itself, while Resume moves on directly. The manager
 * holds the current request, the selection and the segment index, which the requests and the title
 * formatter share.
 */
#include "app/formatters/search/CPoiSearchRequest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/formatters/search/CFavoritePoiSearchRequest.h"
#include "app/formatters/search/CFavoritePoiTitleFormatter.h"
#include "app/formatters/search/CPlacePoiSearchRequest.h"
#include "app/formatters/search/PoiSearchCreators.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/nearby/SearchBase.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "foundation/strings/CGUIString.h"
#include "app/search/ISearchManagerLink.h"
#include "tests/app/formatters/search/SearchTestKit.h"

namespace {

using searchtest::Chain;

// What a creation hook was asked for.
struct MadeSearch {
    std::string hook;
    GeoResultPtr scope;
    std::wstring text;
    GeoPoint position;
    uint32_t from = 0;
    uint32_t to = 0;
    int level = 0;
    // Stays -1 for hooks that are not given a flag, which keeps them apart from a flag passed as
    // 0.
    int flag = -1;
};

// Its database info answers 1 for GetFeatureByte5. The place search test installs it together with
// the state search mode.
class FeatureLink final : public ISearchManagerLink {
public:
    class Info final : public SearchDatabaseInfo {
    public:
        Info() : SearchDatabaseInfo(nullptr) {}
        uint8_t GetFeatureByte5() override { return 1; }
    };
    SearchDatabaseInfoPtr GetDatabaseInfo() override { return SearchDatabaseInfoPtr(new Info); }
    IRouteStoragePtr GetStoredTargetListSource() override { return nullptr; }
    IRouteStoragePtr GetOvermapTargetListSource() override { return nullptr; }
    IRouteStoragePtr CreateRouteStorage(const wchar_t*) override { return nullptr; }
};

class PoiSearchRequestsTest : public searchtest::SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        // The hooks are set by free functions and not through the fixture, so they are cleared on
        // both sides of a test to keep one test's hooks out of the next.
        ClearPoiSearchCreators();
        // Each hook keeps its own copy of this lambda, which writes to made_ through the fixture.
        // The search it returns carries the same scope, text and level as the record.
        auto record = [this](MadeSearch made) {
            made_.push_back(made);
            return testsupport::MakeListedSearch(made.scope, made.text, made.level);
        };
        SetPoiInPlaceSearchCreator(
            [record](const GeoResultPtr& scope, const std::wstring& text, int level, uint8_t flag) {
                return record({"in place", scope, text, {}, 0, 0, level, flag});
            });
        SetAreaPoiSearchCreator([record](const GeoResultPtr& scope, const std::wstring& text, int level, uint8_t flag) {
            return record({"area", scope, text, {}, 0, 0, level, flag});
        });
        SetAlongRoutePoiSearchCreator([record](const GeoResultPtr& category, const std::wstring& text, GeoPoint at,
                                               uint32_t from, uint32_t to, int level) {
            return record({"along route", category, text, at, from, to, level});
        });
        SetPoiAroundSearchCreator([record](const GeoResultPtr& centre, const std::wstring& text, int level) {
            return record({"around", centre, text, {}, 0, 0, level});
        });
        // Numbers the answers by the messages so far, so the probe can tell them apart. The first
        // is "message 1" because the request is stored before its name is made.
        upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) {
            messages.push_back(request);
            return probe.Make("message " + std::to_string(messages.size()));
        });
        // Each value ends a segment and begins the next: segment 0 runs from 0 to 1000, segment 1
        // from 1000 to 5000, and index 2 is the last.
        manager->SetSegmentBoundaries({1000, 5000, 20000});
        services.lastGps = {8.5f, 47.25f};
    }
    // The hooks hold a pointer to this fixture, so they have to go before it does.
    void TearDown() override {
        upper::messageBoxRequest.Clear();
        ClearPoiSearchCreators();
        manager->SetLink(nullptr);
        SearchTest::TearDown();
    }

    // The request made current with a filler attached, as the dialog commands do.
    template <class Request>
    Request* StartCurrent(Request* request) {
        // The filler is attached before the search starts, so it misses nothing. The member is
        // replaced at each start, so Received reads the latest request's filler only. The returned
        // pointer does not own the request; the manager does.
        filler = MakeQueueFiller();
        request->AddFiller(filler);
        manager->StartNewSearch(SearchRequestPtr(request));
        return request;
    }
    static std::vector<GeoResultPtr> Pois(int count) {
        std::vector<GeoResultPtr> pois;
        // Each result is a POI of kind 15 below the same place.
        for (int i = 0; i < count; ++i) pois.push_back(Chain({{6, L"B-Town"}, {15, L"POI"}}));
        return pois;
    }
    // The ids and flags the filler got, "id" or "id*" for a set flag; result ids as "r".
    std::vector<std::string> Received() {
        std::vector<std::string> out;
        for (const FormatterRequest& request : Drain(filler)) {
            // Only 0, the end marker, and -1, the row that offers to search further, keep their
            // number. Other ids differ from run to run and are reduced to "r".
            const std::string id = request.id > 0 || request.id < -1 ? "r" : std::to_string(request.id);
            out.push_back(id + (request.flag ? "*" : ""));
        }
        return out;
    }
    const MadeSearch& LastMade() { return made_.back(); }

    std::vector<MadeSearch> made_;
    std::vector<upper::MessageBoxRequest> messages;
    testsupport::FakeFiller* filler = nullptr;
};

using PoiStrings = std::vector<std::string>;

TEST_F(PoiSearchRequestsTest, FewResultsGoOnIntoTheNextSegmentByThemselves) {
    auto* request = StartCurrent(new CPoiSearchRequest(CGUIString("Fuel"), CPoiSearchRequest::kAlongRoute, 15, 0));
    EXPECT_EQ(request->GetRequestKind(), 13);
    // The search is created as soon as the request becomes current, before any result is raised.
    ASSERT_EQ(made_.size(), 1u);
    EXPECT_EQ(LastMade().hook, "along route");
    EXPECT_EQ(LastMade().text, L"Fuel");
    EXPECT_EQ(LastMade().from, 0u);
    EXPECT_EQ(LastMade().to, 1000u);
    EXPECT_EQ(LastMade().level, CPoiSearchRequest::kPoiLevel);
    EXPECT_EQ(LastMade().position, (GeoPoint{8.5f, 47.25f}));

    // Two results are few enough for the request to ask for the next segment itself, so it pushes
    // neither 0 nor -1.
    facade->Raise(Pois(2));
    EXPECT_TRUE(request->IsContinueRequested());
    EXPECT_EQ(Received(), (PoiStrings{"r*", "r"})) << "no end marker";
    // The queued resume starts segment 1 from the position found first.
    services.lastGps = {1.0f, 1.0f};
    Pump();
    EXPECT_EQ(manager->GetSegmentIndex(), 1);
    ASSERT_EQ(made_.size(), 2u);
    EXPECT_EQ(LastMade().from, 1000u);
    EXPECT_EQ(LastMade().to, 5000u);
    EXPECT_EQ(LastMade().position, (GeoPoint{8.5f, 47.25f}));
    EXPECT_EQ(facade->Started().size(), 2u);
    EXPECT_FALSE(request->IsContinueRequested());
    // A plain resume in the segment resumes the facade.
    EXPECT_TRUE(request->Resume());
    EXPECT_EQ(facade->continues.load(), 1);
    EXPECT_EQ(made_.size(), 2u);
}

TEST_F(PoiSearchRequestsTest, ManyResultsOfferTheSearchFurtherRowWhichResumesIntoTheNextSegment) {
    auto* request = StartCurrent(new CPoiSearchRequest(CGUIString("Fuel"), CPoiSearchRequest::kAlongRoute, 15, 0));
    // Seven results are enough to stop here: the rows are closed by -1 and the next segment waits
    // for a Resume.
    facade->Raise(Pois(7));
    EXPECT_EQ(Received(), (PoiStrings{"r*", "r", "r", "r", "r", "r", "r", "-1"}));
    // Pushed rows alone do not run the filler; it gets its turn when the queue is pumped.
    EXPECT_EQ(filler->Runs(), 0);
    Pump();
    EXPECT_GE(filler->Runs(), 1);
    EXPECT_EQ(manager->GetSegmentIndex(), 0) << "nothing resumes by itself";
    ASSERT_TRUE(request->Resume());
    EXPECT_EQ(manager->GetSegmentIndex(), 1);
    EXPECT_EQ(LastMade().from, 1000u);
}

TEST_F(PoiSearchRequestsTest, NothingOnTheWholeRouteShowsTheMessageThenTheFlaggedEndMarker) {
    for (int32_t state : {0, CRouteSegmentSearchRequest::kNoMessageDialogState}) {
        messages.clear();
        services.dialogState = state;
        StartCurrent(new CPoiSearchRequest(CGUIString("Fuel"), CPoiSearchRequest::kAlongRoute, 15, 0));
        // The first two empty segments each queue a resume that the pump carries out. The third is
        // the last on the route, so its end brings the message and the end marker.
        for (int segment = 0; segment < 3; ++segment) {
            facade->Raise({});
            Pump();
        }
        EXPECT_EQ(manager->GetSegmentIndex(), 2);
        // The marker is flagged because it is the first row of the list, and the two empty
        // segments before it left no rows.
        EXPECT_EQ(Received(), PoiStrings{"0*"});
        // The dialog state affects only the message; the marker and the segment index are the same
        // in both rounds.
        if (state == 0) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, L"Nothing found");
            EXPECT_EQ(messages[0].button, L"OK");
            EXPECT_EQ(messages[0].followUp, nullptr);
            EXPECT_EQ(messages[0].title, L"");
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

TEST_F(PoiSearchRequestsTest, StartFailsWithoutWhatItNeeds) {
    // Mode 2 without a selection, a mode outside 0 to 2, along the route without any position.
    CPoiSearchRequest around(CGUIString("x"), CPoiSearchRequest::kAroundSelection, 15, 0);
    EXPECT_FALSE(around.Start());
    CPoiSearchRequest badMode(CGUIString("x"), 3, 15, 0);
    EXPECT_EQ(badMode.GetRequestKind(), -1);
    EXPECT_FALSE(badMode.Start());
    services.lastGps = {};
    // A fix kind of 1 does not count as a fix, so the position set here is ignored and the request
    // has none at all.
    services.fixKind = 1;
    services.fixPosition = {9.0f, 48.0f};
    CPoiSearchRequest alongRoute(CGUIString("x"), CPoiSearchRequest::kAlongRoute, 15, 0);
    EXPECT_FALSE(alongRoute.Start());
    // A segment index without boundary.
    services.lastGps = {8.5f, 47.25f};
    manager->SetSegmentBoundaries({});
    EXPECT_FALSE(alongRoute.Start());
    // The failures come before any hook is called, so a refused start leaves no search behind.
    EXPECT_TRUE(made_.empty());
    EXPECT_TRUE(facade->Started().empty());
}

TEST_F(PoiSearchRequestsTest, TheSearchPositionIsReferenceThenFixThenLastPosition) {
    const struct {
        int32_t useReference;
        int fixKind;
        GeoPoint expected;
    } cases[] = {
        {1, 2, {3.0f, 50.0f}},
        {0, 2, {9.0f, 48.0f}},
        {0, 1, {8.5f, 47.25f}},
    };
    // All three positions are set for each case, so the expected one shows the order of preference
    // and not merely which one exists. In the last case the fix kind is 1, and the fix position is
    // passed over.
    manager->SetSearchCentre({3.0f, 50.0f});
    services.fixPosition = {9.0f, 48.0f};
    for (const auto& c : cases) {
        manager->SetUseSearchCentre(c.useReference);
        services.fixKind = c.fixKind;
        CPoiSearchRequest request(CGUIString("x"), CPoiSearchRequest::kAlongRoute, 15, 0);
        ASSERT_TRUE(request.Start());
        EXPECT_EQ(LastMade().position, c.expected) << c.useReference << " " << c.fixKind;
        // The request is a local object that was started, so it is detached before its scope ends.
        request.Detach();
    }
}

TEST_F(PoiSearchRequestsTest, ModesSearchFromTheSelectionAndAPoiFromItsParent) {
    const GeoResultPtr category = Chain({{6, L"B-Town"}, {13, L"Fuel"}});
    const GeoResultPtr poi = Chain({{6, L"B-Town"}, {13, L"Fuel"}, {15, L"Aral"}});
    const GeoResultPtr place = Chain({{6, L"B-Town"}});
    // A selected POI is replaced by its parent of kind 13 as the scope. Along the route only a
    // category can be the scope: a selected place gives none, though the same place is a valid
    // centre for the search around it.
    const struct {
        int32_t mode;
        GeoResultPtr selected;
        const char* hook;
        int scopeKind;  // -1: none
        int kind;
    } cases[] = {
        {CPoiSearchRequest::kBelowSelection, poi, "in place", 13, 11},
        {CPoiSearchRequest::kAroundSelection, poi, "around", 13, 12},
        {CPoiSearchRequest::kAroundSelection, place, "around", 6, 12},
        {CPoiSearchRequest::kAlongRoute, poi, "along route", 13, 13},
        {CPoiSearchRequest::kAlongRoute, category, "along route", 13, 13},
        {CPoiSearchRequest::kAlongRoute, place, "along route", -1, 13},
    };
    for (const auto& c : cases) {
        manager->SetSelectedResult(c.selected);
        CPoiSearchRequest request(CGUIString("Ar"), c.mode, 15, 7);
        EXPECT_EQ(request.GetRequestKind(), c.kind);
        ASSERT_TRUE(request.Start()) << c.hook;
        EXPECT_EQ(LastMade().hook, c.hook);
        EXPECT_EQ(LastMade().scope ? LastMade().scope->GetKind() : -1, c.scopeKind) << c.hook;
        EXPECT_EQ(LastMade().text, L"Ar");
        // Of the hooks reached here only this one is given the flag.
        if (c.mode == CPoiSearchRequest::kBelowSelection) {
            EXPECT_EQ(LastMade().flag, 7);
        }
        request.Detach();
    }
}

TEST_F(PoiSearchRequestsTest, ResultsAfterAStopAreDropped) {
    auto* request = StartCurrent(new CPoiSearchRequest(CGUIString("Fuel"), CPoiSearchRequest::kAlongRoute, 15, 0));
    facade->Raise(Pois(1), true, false);
    EXPECT_TRUE(request->HasReceivedResult());
    ASSERT_TRUE(request->Stop());
    EXPECT_TRUE(request->IsCancelled());
    EXPECT_EQ(facade->cancels.load(), 1);
    // These results come in after the stop: the count stays at 1 and neither rows nor an end
    // marker reach the filler.
    facade->Raise(Pois(3), false, true);
    EXPECT_EQ(request->GetResultCount(), 1);
    EXPECT_EQ(Received(), PoiStrings{"r*"});
    // Pause passes to the facade as well.
    EXPECT_TRUE(request->Pause());
    EXPECT_EQ(facade->pauses.load(), 1);
}

class FavoritePoiSearchTest : public PoiSearchRequestsTest {
protected:
    void SetUp() override {
        PoiSearchRequestsTest::SetUp();
        // The order matters, because the request names a favourite by its index: 1 is Fuel.
        for (const wchar_t* name : {L"Parking", L"Fuel", L"Hotel"}) {
            GeoResultPtr category = Chain({{13, name}});
            services.favorites.push_back(category);
        }
    }
};

TEST_F(FavoritePoiSearchTest, AFavouriteSearchesItsCategoryAlongTheRoute) {
    auto* request = StartCurrent(new CFavoritePoiSearchRequest(1, 15));
    EXPECT_EQ(request->GetRequestKind(), 14);
    // Starting the request also makes the favourite the selected result, the same object as in the
    // list and not a copy.
    EXPECT_EQ(manager->GetSelectedGeoResult(), services.favorites[1]);
    ASSERT_EQ(made_.size(), 1u);
    EXPECT_EQ(LastMade().hook, "along route");
    EXPECT_EQ(LastMade().scope, services.favorites[1]);
    // The category narrows the search, so no text is passed.
    EXPECT_EQ(LastMade().text, L"");
    EXPECT_EQ(LastMade().to, 1000u);

    CFavoritePoiTitleFormatter title;
    FavoritePoiTitle text;
    ASSERT_TRUE(title.GetData(text));
    EXPECT_STREQ(text.text.GetUtf8(), "Fuel:");

    // Once a result was found every segment's end offers the next one.
    facade->Raise(Pois(1));
    // A single result is already enough to wait for a Resume here, whereas the plain request above
    // goes on by itself after two.
    EXPECT_EQ(Received(), (PoiStrings{"r*", "-1"}));
    ASSERT_TRUE(request->Resume());
    EXPECT_EQ(LastMade().from, 1000u);
    facade->Raise({});
    // This segment is empty, yet it offers the next one because an earlier segment had a result.
    // The row has no flag, since the first row of the list has already been sent.
    EXPECT_EQ(Received(), (PoiStrings{"-1"}));
    ASSERT_TRUE(request->Resume());
    EXPECT_EQ(manager->GetSegmentIndex(), 2);
    // The last segment: the end marker, and no message since a segment had results.
    facade->Raise({});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Received(), (PoiStrings{"0"}));
    EXPECT_TRUE(request->IsFinished());
}

TEST_F(FavoritePoiSearchTest, NoResultAnywhereShowsTheMessageWhateverTheDialogState) {
    // This state suppresses the message for the plain POI request but not for a favourite.
    services.dialogState = CRouteSegmentSearchRequest::kNoMessageDialogState;
    StartCurrent(new CFavoritePoiSearchRequest(0, 15));
    // Empty segments go on by themselves.
    for (int segment = 0; segment < 3; ++segment) {
        facade->Raise({});
        Pump();
    }
    EXPECT_EQ(manager->GetSegmentIndex(), 2);
    EXPECT_EQ(made_.size(), 3u);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Received(), PoiStrings{"0*"});
}

TEST_F(FavoritePoiSearchTest, StartAndTitleFailWithoutTheFavouriteOrAPosition) {
    // Three favourites have the indexes 0 to 2, so 3 is the first one beyond the list.
    CFavoritePoiSearchRequest beyond(3, 15);
    EXPECT_FALSE(beyond.Start());
    CFavoritePoiSearchRequest negative(-1, 15);
    EXPECT_FALSE(negative.Start());
    services.lastGps = {};
    CFavoritePoiSearchRequest noPosition(0, 15);
    EXPECT_FALSE(noPosition.Start());
    services.hasFavorites = false;
    // The position is back, so this second failure of the same request comes from the missing
    // favourites.
    services.lastGps = {8.5f, 47.25f};
    EXPECT_FALSE(noPosition.Start());
    EXPECT_TRUE(made_.empty());

    CFavoritePoiTitleFormatter title;
    FavoritePoiTitle text;
    EXPECT_FALSE(title.GetData(text)) << "no current search";
    services.hasFavorites = true;
    StartCurrent(new CFavoritePoiSearchRequest(2, 15));
    // The title is looked up in the list at each call and is not kept from the start, so a list
    // that shrinks under a running search makes it fail.
    services.favorites.resize(2);
    EXPECT_FALSE(title.GetData(text)) << "index beyond the list";
    StartCurrent(new CPoiSearchRequest(CGUIString("x"), CPoiSearchRequest::kAlongRoute, 15, 0));
    EXPECT_FALSE(title.GetData(text)) << "another kind of search";
}

TEST_F(PoiSearchRequestsTest, PlaceSearchesTheSelectionsPlaceOrState) {
    // The selection is a street of kind 9; the search goes up its chain to the place of kind 6.
    const GeoResultPtr street = Chain({{0, L"DE"}, {2, L"Bayern"}, {6, L"B-Town"}, {9, L"Main Street"}});
    manager->SetSelectedResult(street);
    CPlacePoiSearchRequest request(CGUIString("Ar"), 15, 1);
    EXPECT_EQ(request.GetRequestKind(), 3);
    ASSERT_TRUE(request.Start());
    EXPECT_EQ(LastMade().hook, "in place");
    EXPECT_EQ(LastMade().scope->GetKind(), 6);
    EXPECT_EQ(LastMade().flag, 1);
    // With the capability reported, the same request and selection go to the area hook instead.
    SetAreaPoiSearchCapability([] { return true; });
    ASSERT_TRUE(request.Start());
    EXPECT_EQ(LastMade().hook, "area");

    // By state: the chosen country context's state, else the selection's.
    FeatureLink link;
    manager->SetLink(&link);
    manager->SetSearchDialogMode(CPlacePoiSearchRequest::kStateSearchMode);
    ASSERT_TRUE(request.Start());
    EXPECT_EQ(LastMade().scope->GetKind(), 2);
    EXPECT_EQ(std::wstring(LastMade().scope->GetName()), L"Bayern");
    // The selection still holds Bayern, so Hessen shows that the country context is preferred.
    services.countryContext = Chain({{0, L"DE"}, {2, L"Hessen"}});
    ASSERT_TRUE(request.Start());
    EXPECT_EQ(std::wstring(LastMade().scope->GetName()), L"Hessen");
    // A context without a state makes the start fail; it does not fall back to the selection's
    // Bayern.
    services.countryContext = Chain({{0, L"DE"}});
    EXPECT_FALSE(request.Start());

    manager->SetSearchDialogMode(0);
    // Back in the ordinary mode a state is not enough: without a place in the chain there is
    // nothing to search in.
    manager->SetSelectedResult(Chain({{0, L"DE"}, {2, L"Bayern"}}));
    EXPECT_FALSE(request.Start()) << "no place or street";
    manager->SetSelectedResult(GeoResultPtr());
    EXPECT_FALSE(request.Start()) << "no selection";
    request.Detach();
}

}  // namespace

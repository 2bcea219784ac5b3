// A town, a street and a house number of the demo region searched through the program's
// core over the demo map: the searches reach the address records through the core's link.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogs/search/DialogSearchRegistration.h"
#include "app/dialogs/search/HouseNumberListSearch.h"
#include "app/formatters/search/SearchCreators.h"
#include "app/dialogs/search/PlaceSearch.h"
#include "app/dialogs/search/NameListSearch.h"
#include "app/dialogs/search/StreetSearch.h"
#include "app/dialogs/search/SubResultSearch.h"
#include "app/shell/IStartupCore.h"
#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/guidance/speech/AppFunctionality.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/routing/nearby/ResultKindRegistry.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "engine/routing/targets/Target.h"
#include "engine/routing/targets/TargetCoreLink.h"
#include "foundation/profile/ProfileReader.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "navcore/config/NavServerConfigImpl.h"
#include "navcore/core/CoreCreators.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/process/ProgramPath.h"
#include "platform/text/TextConvert.h"
#include "search/facade/AddressSearch.h"
#include "search/results/GeoAreaResult.h"
#include "search/results/GeoHouseNumberResult.h"
#include "search/results/GeoPlaceResult.h"
#include "engine/routing/nearby/GeoPositionedResult.h"
#include "engine/routing/location/ILocationPart.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/geo/GeoPoint.h"
#include "engine/routing/nearby/IResultResolver.h"
#include "engine/routing/location/IServerObject.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/RegionManifest.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

constexpr const wchar_t* kMap = L"\\Card\\Maps\\DemoLandTavo.map";
constexpr int32_t kGermany = 17;
constexpr int kLevel = 4;

using Address = testsupport::ManifestAddress;
using testsupport::FirstManifestAddress;
using testsupport::ManifestAddresses;

// The result kinds the program registers at start-up, for the life of the object; the kinds
// registered before come back after it.
class AddressResultKinds {
public:
    AddressResultKinds() {
        for (int kind = 0; kind < GeoResult::kKindCount; ++kind) kept_[kind] = FindResultKind(kind);
        RegisterAddressResultKinds();
    }
    ~AddressResultKinds() {
        for (int kind = 0; kind < GeoResult::kKindCount; ++kind) (void)RegisterResultKind(kind, kept_[kind]);
    }
    AddressResultKinds(const AddressResultKinds&) = delete;
    AddressResultKinds& operator=(const AddressResultKinds&) = delete;

private:
    ResultKindMaker kept_[GeoResult::kKindCount];
};

class DemoAddressSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        RariDidCoreImpl::ResetForTesting();
        AppFunctionality::ResetProgramDirectoryForTesting();
        ProfileReader::ResetForTesting();
        platform::SetProgramDevicePath(L"\\Qelmo\\qelmo");
        RegisterNavServerConfig();
        saved_ = GetCoreCreators();
        CoreCreators creators = DefaultCoreCreators();
        creators.deviceType = [] { return 0u; };
        SetCoreCreators(creators);
        RegisterAddressSearch();

        std::ifstream ini(testsupport::SourceFile("data/ini/RariDid.ini"), std::ios::binary);
        ASSERT_TRUE(ini);
        root_.WriteFile(L"\\Qelmo\\RariDid.ini", std::string(std::istreambuf_iterator<char>(ini), {}));
        root_.MakeDirectory(L"\\Card\\Maps");
        const std::filesystem::path built = std::filesystem::path(testsupport::BuildFolder()) / "map/DemoLandTavo.map";
        ASSERT_TRUE(std::filesystem::exists(built)) << built << " (the demo-map target)";
        std::filesystem::copy_file(built, root_.LinuxPath("Card/Maps/DemoLandTavo.map"));

        core_ = MakeRariDidStartupCore();
        ASSERT_TRUE(core_->Open());
        ASSERT_TRUE(core_->OpenMapSet(kMap));
        search_ = RariDidCoreImpl::GetInstance()->GetAddressSearch(true);
        facade_ = dynamic_cast<AddressSearch*>(search_.Get());
        ASSERT_NE(facade_, nullptr);
        address_ = FirstManifestAddress();
        ASSERT_FALSE(address_.number.empty());
    }
    void TearDown() override {
        search_ = nullptr;
        core_.reset();
        if (RariDidCoreImpl::HasInstance()) static_cast<void>(RariDidCoreImpl::GetInstance()->Close());
        RariDidCoreImpl::ResetForTesting();
        SetCoreCreators(saved_);
        static_cast<void>(GetSharedArchiveMount()->UnmountAll());
        platform::SetProgramDevicePath(L"");
        ProfileReader::ResetForTesting();
    }

    // The search as the facade prepares it, walked on this thread.
    std::vector<GeoResultPtr> Run(const SearchBasePtr& search) {
        std::vector<GeoResultPtr> out;
        if (!search || !facade_->CreateResultIterator(search)) return out;
        GeoResultPtr result;
        search->First(result);
        while (result && out.size() < 200) {
            out.push_back(result);
            search->Next(result);
        }
        return out;
    }
    // The index holds names in capitals.
    static std::wstring Capitals(const std::wstring& name) { return testsupport::IndexCapitals(name); }
    static GeoResultPtr Named(const std::vector<GeoResultPtr>& found, const std::wstring& name) {
        for (const GeoResultPtr& r : found) {
            if (r->GetName() != nullptr && Capitals(name) == r->GetName()) return r;
        }
        return nullptr;
    }
    static std::wstring Names(const std::vector<GeoResultPtr>& found) {
        std::wstring out;
        for (const GeoResultPtr& r : found) out += std::wstring(r->GetName() != nullptr ? r->GetName() : L"?") + L"|";
        return out;
    }

    // The federal state, then the address's town, street and number as the destination entry
    // picks them (null where one is not found).
    struct Chosen {
        GeoResultPtr street, number;
    };
    Chosen Choose(const Address& a) {
        GeoResultPtr state;
        for (const GeoResultPtr& r : Run(MakeNameTreeSearch(L"", kLevel, kGermany))) {
            if (r->GetKind() == GeoResult::kFederalState) state = r;
        }
        const GeoResultPtr town = state ? Named(Run(MakePlaceSearch(state, a.town.c_str(), kLevel, false)), a.town) : nullptr;
        Chosen chosen;
        chosen.street = town ? Named(Run(MakeStreetSearch(town, a.street.c_str())), a.street) : nullptr;
        chosen.number =
            chosen.street ? Named(Run(MakeHouseNumberSearch(chosen.street, a.number.c_str(), kLevel)), a.number) : nullptr;
        return chosen;
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
    CoreCreators saved_;
    std::unique_ptr<IStartupCore> core_;
    quor::IntfPtr<IAddressSearch> search_;
    AddressSearch* facade_ = nullptr;
    Address address_;
};

// The federal state of the country's name tree, the town below it and the street below the
// state, as the destination lists search them.
TEST_F(DemoAddressSearchTest, TheManifestsTownAndStreetAreFoundThroughTheCore) {
    GeoResultPtr state;
    for (const GeoResultPtr& r : Run(MakeNameTreeSearch(L"", kLevel, kGermany))) {
        if (r->GetKind() == GeoResult::kFederalState) state = r;
    }
    ASSERT_TRUE(state);
    const std::vector<GeoResultPtr> towns = Run(MakePlaceSearch(state, address_.town.c_str(), kLevel, false));
    EXPECT_TRUE(Named(towns, address_.town)) << platform::WideToUtf8(Names(towns));
    // The streets are kept per federal state; the first manifest street is typed with its "ß".
    ASSERT_NE(address_.street.find(L'\u00DF'), std::wstring::npos);
    const std::vector<GeoResultPtr> streets = Run(MakeStreetSearch(state, address_.street.c_str()));
    EXPECT_TRUE(Named(streets, address_.street)) << platform::WideToUtf8(Names(streets));
    EXPECT_EQ(streets.size(), 1u) << platform::WideToUtf8(Names(streets));
}

// A town the region does not hold finds nothing.
TEST_F(DemoAddressSearchTest, ATownTheRegionDoesNotHoldFindsNothing) {
    GeoResultPtr state;
    for (const GeoResultPtr& r : Run(MakeNameTreeSearch(L"", kLevel, kGermany))) {
        if (r->GetKind() == GeoResult::kFederalState) state = r;
    }
    ASSERT_TRUE(state);
    EXPECT_TRUE(Run(MakePlaceSearch(state, L"QUAXENBURG", kLevel, false)).empty());
}

// The record link goes with the map: a search prepared before the core closed finds nothing
// afterwards, and one of a reopened map finds again over the new record link.
TEST_F(DemoAddressSearchTest, TheRecordLinkIsRenewedWithTheMap) {
    const quor::IntfPtr<IRariDidCoreLink> link = RariDidCoreImpl::GetInstance()->GetLinkHandle();
    auto* service = dynamic_cast<IRariDidServiceLink*>(link.Get());
    ASSERT_NE(service, nullptr);
    IRariDidCoreLink* first = service->GetAddressRecords();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(service->GetAddressRecords(), first);

    const std::vector<GeoResultPtr> countries = Run(MakeNameListSearch(L"", kLevel, kGermany));
    ASSERT_EQ(countries.size(), 1u);
    const SearchBasePtr towns = MakePlaceSearch(countries.front(), address_.town.c_str(), kLevel, false);
    ASSERT_TRUE(Named(Run(towns), address_.town));
    // What a map change does to the caches.
    RariDidCoreImpl::GetInstance()->OnMapClosing();
    RariDidCoreImpl::GetInstance()->OnMapOpened();
    IRariDidCoreLink* renewed = service->GetAddressRecords();
    ASSERT_NE(renewed, nullptr);
    EXPECT_TRUE(Named(Run(towns), address_.town));

    ASSERT_TRUE(RariDidCoreImpl::GetInstance()->Close());
    EXPECT_EQ(service->GetAddressRecords(), nullptr);
    GeoResultPtr result;
    towns->First(result);
    EXPECT_FALSE(result);
}

// A stored street target reads back through the core: the core's link hands out one result
// parser, the text gives the same target with the same chain, and a storage of the core
// loads what it saved.
TEST_F(DemoAddressSearchTest, AStreetTargetReadsBackFromItsTextAndItsStorage) {
    const quor::IntfPtr<IRariDidCoreLink> link = RariDidCoreImpl::GetInstance()->GetLinkHandle();
    auto* targets = dynamic_cast<TargetCoreLink*>(link.Get());
    ASSERT_NE(targets, nullptr);
    ASSERT_NE(targets->GetResultParser(), nullptr);
    EXPECT_EQ(targets->GetResultParser(), targets->GetResultParser());
    // The chain is read with the result kinds the program registers at start-up.
    const AddressResultKinds kinds;

    GeoResultPtr state;
    for (const GeoResultPtr& r : Run(MakeNameTreeSearch(L"", kLevel, kGermany))) {
        if (r->GetKind() == GeoResult::kFederalState) state = r;
    }
    ASSERT_TRUE(state);
    // The streets are kept per federal state.
    const GeoResultPtr street = Named(Run(MakeStreetSearch(state, address_.street.c_str())), address_.street);
    ASSERT_TRUE(street);
    Target stored(link);
    ASSERT_TRUE(stored.SetKind(ITarget::kNamedPlace, nullptr));
    stored.SetName(L"Home");
    stored.SetSearchResult(street);
    std::wstring text;
    ASSERT_NE(stored.ToString(&text), nullptr);
    Target read(link);
    ASSERT_TRUE(read.FromString(text)) << platform::WideToUtf8(text);
    std::wstring again;
    ASSERT_NE(read.ToString(&again), nullptr);
    EXPECT_EQ(again, text);
    const GeoResultPtr result = read.GetSearchResult(false);
    ASSERT_TRUE(result);
    EXPECT_STREQ(result->GetName(), street->GetName());
    EXPECT_EQ(result->GetKind(), street->GetKind());
    EXPECT_STREQ(read.GetName(), L"Home");
    EXPECT_EQ(read.GetKind(), ITarget::kNamedPlace);

    // A storage of the core keeps it, after a current-position target, in that order.
    constexpr const wchar_t* kStorage = L"\\Qelmo\\Settings\\Favorites.storage";
    root_.MakeDirectory(L"\\Qelmo\\Settings");
    const quor::IntfPtr<ITargetStorage> saved = RariDidCoreImpl::GetInstance()->CreateTargetStorage(kStorage, nullptr);
    ASSERT_TRUE(saved);
    const ITargetPtr here = Target::Create(link);
    ASSERT_TRUE(here->SetKind(ITarget::kCurrentPosition, nullptr));
    ASSERT_TRUE(saved->Insert(here, ITargetStorage::kAppend, ITargetStorage::kRefuseDuplicate));
    ASSERT_TRUE(saved->Insert(stored.Clone(), ITargetStorage::kAppend, ITargetStorage::kRefuseDuplicate));
    ASSERT_EQ(saved->GetCount(), 2);
    ASSERT_TRUE(saved->Save(true));
    const quor::IntfPtr<ITargetStorage> loaded = RariDidCoreImpl::GetInstance()->CreateTargetStorage(kStorage, nullptr);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(loaded->Load());
    ASSERT_EQ(loaded->GetCount(), 2);
    for (unsigned i = 0; i < 2; ++i) {
        std::wstring want, got;
        ASSERT_NE(saved->GetAt(i)->ToString(&want), nullptr);
        ASSERT_NE(loaded->GetAt(i)->ToString(&got), nullptr);
        EXPECT_EQ(got, want) << i;
    }
}

// Town, street and house number as the destination entry walks them: the town lies in its
// federal state, the street below the town is an index street lying in that town (so its
// house numbers can be listed), and each number lies on that street.
TEST_F(DemoAddressSearchTest, ATownsStreetListsItsHouseNumbers) {
    GeoResultPtr state;
    for (const GeoResultPtr& r : Run(MakeNameTreeSearch(L"", kLevel, kGermany))) {
        if (r->GetKind() == GeoResult::kFederalState) state = r;
    }
    ASSERT_TRUE(state);
    const GeoResultPtr town = Named(Run(MakePlaceSearch(state, address_.town.c_str(), kLevel, false)), address_.town);
    ASSERT_TRUE(town);
    const GeoResultPtr townState = GeoResult::FindAncestor(town, GeoResult::kFederalState);
    ASSERT_TRUE(townState) << platform::WideToUtf8(town->GetChainKey());
    EXPECT_STREQ(townState->GetName(), state->GetName());

    const std::vector<GeoResultPtr> streets = Run(MakeStreetSearch(town, address_.street.c_str()));
    const GeoResultPtr street = Named(streets, address_.street);
    ASSERT_TRUE(street) << platform::WideToUtf8(Names(streets));
    EXPECT_EQ(street->GetKind(), GeoResult::kStreet);
    EXPECT_EQ(GeoResult::FindAncestor(street, GeoPlaceResult::kKind), town);
    EXPECT_TRUE(GeoResult::FindAncestor(street, GeoResult::kFederalState));

    const std::vector<GeoResultPtr> numbers = Run(MakeHouseNumberSearch(street, address_.number.c_str(), kLevel));
    const GeoResultPtr number = Named(numbers, address_.number);
    ASSERT_TRUE(number) << platform::WideToUtf8(Names(numbers));
    EXPECT_EQ(number->GetKind(), GeoHouseNumberResult::kKind);
    EXPECT_EQ(GeoResult::FindAncestor(number, GeoResult::kStreet), street);
    // The number's chain completes against the map: its street and place are there.
    const std::unique_ptr<IResultResolver> resolver = number->CreateResolver();
    ASSERT_TRUE(resolver);
    GeoResultPtr chain = number;
    EXPECT_TRUE(resolver->Complete(chain)) << platform::WideToUtf8(chain->GetChainKey());
}

// The destination entry's requests through the program's search creators: a town's streets,
// and a street's entries, which are its house numbers.
TEST_F(DemoAddressSearchTest, TheEntrysCreatorsListATownsStreetsAndAStreetsHouseNumbers) {
    RegisterDialogSearches();
    struct Unregister {
        ~Unregister() { UnregisterDialogSearches(); }
    } unregister;
    GeoResultPtr state;
    for (const GeoResultPtr& r : Run(MakeNameTreeSearch(L"", kLevel, kGermany))) {
        if (r->GetKind() == GeoResult::kFederalState) state = r;
    }
    ASSERT_TRUE(state);
    const GeoResultPtr town = Named(Run(CreateCitySearch(state, address_.town, kLevel, false)), address_.town);
    ASSERT_TRUE(town);
    const GeoResultPtr street = Named(Run(CreateStreetSearch(town, address_.street, kLevel)), address_.street);
    ASSERT_TRUE(street);
    const std::vector<GeoResultPtr> entries = Run(CreatePlaceEntrySearch(street, L"", kLevel));
    const GeoResultPtr number = Named(entries, address_.number);
    ASSERT_TRUE(number) << platform::WideToUtf8(Names(entries));
    EXPECT_EQ(number->GetKind(), GeoHouseNumberResult::kKind);
}

// The first manifest street holds a "ß": typed with it, and typed with "SS" (the transcription
// the umlaut-folding match accepts), the town's street search finds that one street.
TEST_F(DemoAddressSearchTest, AStreetWithSharpSIsFoundTypedWithItAndWithSS) {
    GeoResultPtr state;
    for (const GeoResultPtr& r : Run(MakeNameTreeSearch(L"", kLevel, kGermany))) {
        if (r->GetKind() == GeoResult::kFederalState) state = r;
    }
    ASSERT_TRUE(state);
    const GeoResultPtr town = Named(Run(MakePlaceSearch(state, address_.town.c_str(), kLevel, false)), address_.town);
    ASSERT_TRUE(town);
    const size_t sharp = address_.street.find(L'\u00DF');
    ASSERT_NE(sharp, std::wstring::npos);
    std::wstring transcribed = Capitals(address_.street);
    transcribed.replace(sharp, 1, L"SS");
    for (const std::wstring& typed : {Capitals(address_.street), transcribed}) {
        SCOPED_TRACE(platform::WideToUtf8(typed));
        const std::vector<GeoResultPtr> streets = Run(MakeStreetSearch(town, typed.c_str()));
        ASSERT_EQ(streets.size(), 1u) << platform::WideToUtf8(Names(streets));
        EXPECT_TRUE(Named(streets, address_.street));
    }
}

// A street searched below the federal state has the state and the street's own area above it.
TEST_F(DemoAddressSearchTest, AStatesStreetCarriesItsStateAndArea) {
    GeoResultPtr state;
    for (const GeoResultPtr& r : Run(MakeNameTreeSearch(L"", kLevel, kGermany))) {
        if (r->GetKind() == GeoResult::kFederalState) state = r;
    }
    ASSERT_TRUE(state);
    const GeoResultPtr street = Named(Run(MakeStreetSearch(state, address_.street.c_str())), address_.street);
    ASSERT_TRUE(street);
    EXPECT_EQ(street->GetKind(), GeoResult::kStreet);
    const GeoResultPtr above = GeoResult::FindAncestor(street, GeoResult::kFederalState);
    ASSERT_TRUE(above) << platform::WideToUtf8(street->GetChainKey());
    EXPECT_STREQ(above->GetName(), state->GetName());
    EXPECT_TRUE(GeoResult::FindAncestor(street, GeoAreaLevel20Result::kKind)) << platform::WideToUtf8(street->GetChainKey());
}

// The entries of a chosen house number (the choice that follows it) are its address points:
// they lie where the manifest puts the address, for every address of the region, and a target
// made from the point carries that position.
TEST_F(DemoAddressSearchTest, EveryManifestAddressLiesWhereItsHouseNumberPointIs) {
    constexpr double kReachMetres = 30;
    const std::vector<Address> addresses = ManifestAddresses();
    ASSERT_FALSE(addresses.empty());
    const quor::IntfPtr<IRariDidCoreLink> link = RariDidCoreImpl::GetInstance()->GetLinkHandle();
    std::string failures;
    for (const Address& a : addresses) {
        const std::string what = platform::WideToUtf8(a.town + L", " + a.street + L" " + a.number);
        const GeoResultPtr number = Choose(a).number;
        if (!number) {
            failures += what + ": no house number\n";
            continue;
        }
        const std::vector<GeoResultPtr> points = Run(MakeSubResultSearch(number, L"", kLevel));
        if (points.size() != 1) {
            failures += what + ": " + std::to_string(points.size()) + " points\n";
            continue;
        }
        const GeoPoint at = static_cast<GeoPositionedResult&>(*points.front()).GetPosition();
        const double off = GeoDistance(at.x, at.y, a.lon, a.lat);
        if (off > kReachMetres) failures += what + ": " + std::to_string(off) + " m off\n";
        Target target(link);
        target.SetSearchResult(points.front());
        GeoPoint targetAt;
        if (!target.GetPosition(&targetAt) || targetAt.x != at.x || targetAt.y != at.y) {
            failures += what + ": the target lies elsewhere\n";
        }
        // The route leads to the address itself, not anywhere on its street element.
        quor::RefCntPtr<ILocationPart> destination;
        target.GetDestination(&destination);
        GeoPoint destinationAt{};
        if (destination) destination->GetPoint(destinationAt);
        const double destinationOff = GeoDistance(destinationAt.x, destinationAt.y, a.lon, a.lat);
        if (!destination || destinationOff > kReachMetres) {
            failures += what + ": the destination lies " + std::to_string(destinationOff) + " m off\n";
        }
    }
    EXPECT_EQ(failures, "");
}

// A number the street lacks: the list offers none, and a house number of it (as a stored
// target reads back) has no address point, so its target keeps the street's position.
TEST_F(DemoAddressSearchTest, ANumberTheStreetLacksHasNoPointAndKeepsTheStreet) {
    const GeoResultPtr street = Choose(address_).street;
    ASSERT_TRUE(street);
    constexpr const wchar_t* kLacking = L"999";
    EXPECT_FALSE(Named(Run(MakeHouseNumberSearch(street, kLacking, kLevel)), kLacking));

    const GeoResultPtr number(new GeoHouseNumberResult());
    number->SetSource(RariDidCoreImpl::GetInstance()->GetLinkHandle());
    number->SetName(kLacking);
    number->SetParent(street);
    EXPECT_TRUE(Run(MakeSubResultSearch(number, L"", kLevel)).empty());
    // The street's point is its map object's, attached when the street is first shown.
    ASSERT_TRUE(street->GetMapObject());
    Target target(RariDidCoreImpl::GetInstance()->GetLinkHandle());
    target.SetSearchResult(number);
    GeoPoint at;
    ASSERT_TRUE(target.GetPosition(&at));
    const GeoPoint streetAt = static_cast<GeoPositionedResult&>(*street).GetPosition();
    EXPECT_EQ(at.x, streetAt.x);
    EXPECT_EQ(at.y, streetAt.y);
    EXPECT_NE(at.x, 0.0f);
}

// A target made from a house number's point keeps the point through its text form, as the
// stored targets read back.
TEST_F(DemoAddressSearchTest, AHouseNumberTargetReadsBackAtItsPoint) {
    const AddressResultKinds kinds;
    const Address a = ManifestAddresses().front();
    const GeoResultPtr number = Choose(a).number;
    ASSERT_TRUE(number);
    const std::vector<GeoResultPtr> points = Run(MakeSubResultSearch(number, L"", kLevel));
    ASSERT_EQ(points.size(), 1u);

    const quor::IntfPtr<IRariDidCoreLink> link = RariDidCoreImpl::GetInstance()->GetLinkHandle();
    Target stored(link);
    stored.SetSearchResult(points.front());
    std::wstring text;
    ASSERT_NE(stored.ToString(&text), nullptr);
    Target read(link);
    ASSERT_TRUE(read.FromString(text)) << platform::WideToUtf8(text);
    GeoPoint at;
    ASSERT_TRUE(read.GetPosition(&at));
    EXPECT_LE(GeoDistance(at.x, at.y, a.lon, a.lat), 30.0) << platform::WideToUtf8(text);
    EXPECT_STREQ(read.GetAncestorName(GeoHouseNumberResult::kKind), a.number.c_str());
    quor::RefCntPtr<ILocationPart> destination;
    read.GetDestination(&destination);
    ASSERT_TRUE(destination);
    GeoPoint destinationAt;
    destination->GetPoint(destinationAt);
    EXPECT_LE(GeoDistance(destinationAt.x, destinationAt.y, a.lon, a.lat), 30.0);
}

}  // namespace

namespace {

// The core opens before a map is chosen; the map opened afterwards is what the link's server
// object answers for (the street of a position is looked up through it).
TEST_F(DemoAddressSearchTest, TheCoreLinksServerObjectAnswersForTheMapOpenedAfterTheCore) {
    auto* link = dynamic_cast<IRariDidServiceLink*>(RariDidCoreImpl::GetInstance()->GetLinkHandle().Get());
    ASSERT_NE(link, nullptr);
    const std::unique_ptr<IServerObject> map = link->GetServerObject();
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->GetBounds().IsNull());
}

}  // namespace

/*
 * Opens the navigation core on a temporary copy of the demo tree and turns places from the demo
 * source into search results and targets. The constructor copies the needed files, points the
 * process's device root at the copy, opens the core and selects the map; Release takes this down
 * again. Resolve walks the address searches from state to house number, and MakeTarget puts its
 * result on a target and checks that it has a position. The core, the device root and the archive
 * mount are shared by the whole process, so two DemoCore objects must not be alive together.
 */
#include "tools/demodata/DemoCore.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

#include "app/dialogs/search/HouseNumberListSearch.h"
#include "app/dialogs/search/NameListSearch.h"
#include "app/dialogs/search/PlaceSearch.h"
#include "app/dialogs/search/PoiCountrySearch.h"
#include "app/dialogs/search/StreetSearch.h"
#include "app/dialogs/search/SubResultSearch.h"
#include "app/shell/routing/RoutingSettings.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/component/IRouting.h"
#include "foundation/settings/SettingsStore.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/shared/MapHelpers.h"
#include "engine/render/map/RenderMapDrawer.h"
#include "engine/render/mapcontrol/SearchResultIterator.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/SearchBase.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/Target.h"
#include "foundation/components/IRariDidServiceLink.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "navcore/config/NavServerConfigImpl.h"
#include "navcore/core/CoreCreators.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/files/DevicePath.h"
#include "platform/process/ProgramPath.h"
#include "platform/text/TextConvert.h"
#include "search/facade/AddressSearch.h"
#include "search/results/GeoAreaResult.h"
#include "tools/demodata/SourceText.h"

namespace demodata {

using platform::Utf8ToWide;
using platform::WideToUtf8;

namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kProgram = L"\\Qelmo\\qelmo";
constexpr const char* kIniRelative = "Qelmo/RariDid.ini";
// Open copies the map to this path and then selects it as kMapPath, so the two have to name the
// same file.
constexpr const char* kMapRelative = "Card/Maps/DemoLandTavo.map";
constexpr const char* kUserSettingsRelative = "Qelmo/Settings";
// The POI categories the program loads at start-up from its folder (a POI result's chain
// takes its category from them).
constexpr const char* kPoiCategoriesRelative = "Qelmo/poi.cat";
// The country of the demo map and the search level the destination entry uses.
constexpr int32_t kCountry = 17;
constexpr int kLevel = 4;
// More than any list of the demo map holds.
constexpr size_t kMaxResults = 500;

class AllowingSelect final : public MapFunctionality::SelectHandler {
public:
    bool Allow(const wchar_t*, int) override { return true; }
};

std::string Describe(const DemoPlace& place) {
    if (place.poi) return "the POI \"" + place.name + "\" (" + place.category + ")";
    std::string text = place.street + (place.number.empty() ? "" : " " + place.number) + ", " + place.town;
    return "\"" + text + "\"";
}

}  // namespace

DemoCore::DemoCore(const std::string& root, bool withUserSettings) {
    // Checked before the temporary folder exists, so a tree that lacks a file fails with nothing
    // to undo.
    for (const char* relative : {kIniRelative, kMapRelative, kPoiCategoriesRelative}) {
        if (!fs::is_regular_file(fs::path(root) / relative)) throw SourceError(root, 0, std::string("lacks ") + relative);
    }
    std::string pattern = (fs::temp_directory_path() / "demodata-core-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw SourceError(pattern, 0, "cannot make a temporary folder");
    deviceRoot_ = pattern;
    // A constructor that throws gets no destructor call, so the handler has to run Release itself
    // before passing the exception on.
    try {
        Open(root, withUserSettings);
    } catch (...) {
        // The process goes on (the tests link the steps): nothing of a half-open core stays.
        Release();
        throw;
    }
}

void DemoCore::Open(const std::string& root, bool withUserSettings) {
    // Only what the core reads: other steps may be writing the rest of the tree meanwhile.
    for (const char* relative : {kIniRelative, kMapRelative, kPoiCategoriesRelative}) {
        const fs::path to = fs::path(deviceRoot_) / relative;
        fs::create_directories(to.parent_path());
        fs::copy_file(fs::path(root) / relative, to);
    }
    // The copy creates the Settings folder but not its parent; Qelmo is already there because the
    // loop above placed the ini in it.
    if (withUserSettings && fs::is_directory(fs::path(root) / kUserSettingsRelative)) {
        fs::copy(fs::path(root) / kUserSettingsRelative, fs::path(deviceRoot_) / kUserSettingsRelative,
                 fs::copy_options::recursive);
    }
    fs::create_directories(fs::path(deviceRoot_) / kUserSettingsRelative);
    // The old root is read before it is replaced, and rootSet_ turns true after the change, so
    // Release restores a root only if this object changed it.
    previousRoot_ = platform::GetDeviceRoot();
    platform::SetDeviceRoot(deviceRoot_);
    platform::SetProgramDevicePath(kProgram);
    rootSet_ = true;
    sfs_ = std::make_unique<SfsModuleInit>();

    // What the program registers before its core opens.
    RegisterRenderMapDrawer();
    RegisterNavServerConfig();
    RegisterAddressResultKinds();
    RegisterAddressSearch();
    CoreCreators creators = GetCoreCreators();
    creators.deviceType = [] { return 0u; };
    SetCoreCreators(creators);

    RariDidCoreImpl::Ptr core = RariDidCoreImpl::GetInstance();
    if (!core || !(core->IsOpen() || core->Open())) throw SourceError(root, 0, "the navigation core does not open");
    MapFunctionality* maps = core->GetMapFunctionality();
    AllowingSelect allowing;
    // SelectMap reports success as 0. It runs after the device root is set because kMapPath is a
    // device path that resolves below it.
    if (maps == nullptr || maps->SelectMap(kMapPath, &allowing) != 0) {
        throw SourceError(root + "/" + kMapRelative, 0, "the navigation core does not open the map");
    }
    // As the program's start-up does on a map that is not a US one: poi.cat of its folder.
    if (const quor::IntfPtr<IAppFunctionality> app = core->GetAppFunctionality()) {
        static_cast<void>(app->LoadPoiCategories(nullptr));
    }
    search_ = core->GetAddressSearch(true);
    // facade_ is a plain pointer to the object search_ holds, so it is valid just as long as
    // search_ is. The cast also gives null for a missing search, so one check covers both
    // failures.
    facade_ = dynamic_cast<AddressSearch*>(search_.Get());
    if (facade_ == nullptr) throw SourceError(root, 0, "the core has no address search");
}

DemoCore::~DemoCore() { Release(); }

// Runs from the destructor and from a failed constructor, so it has to cope with steps Open never
// reached. The search is let go before the core closes, and the core is released before the
// archives are unmounted and the device root goes back.
void DemoCore::Release() {
    search_ = nullptr;
    facade_ = nullptr;
    if (RariDidCoreImpl::HasInstance()) static_cast<void>(RariDidCoreImpl::GetInstance()->Close());
    RariDidCoreImpl::ReleaseInstance();
    static_cast<void>(GetSharedArchiveMount()->UnmountAll());
    sfs_.reset();
    if (rootSet_) {
        platform::SetProgramDevicePath(L"");
        platform::SetDeviceRoot(previousRoot_);
        rootSet_ = false;
    }
    std::error_code ec;
    // The error_code form reports a failed delete instead of throwing, which matters because this
    // runs in a destructor.
    fs::remove_all(deviceRoot_, ec);
}

void DemoCore::UseProgramRoutingSettings(const std::string& settingsFolder) {
    const fs::path settings = fs::path(deviceRoot_) / "Qelmo/Settings";
    if (!settingsFolder.empty()) {
        for (const char* name : {"ApplicationSettings.xml", "UserSettings.default", "UserSettingsLanguage.default"}) {
            fs::copy_file(fs::path(settingsFolder) / name, settings / name, fs::copy_options::overwrite_existing);
        }
    }
    SettingsStore store;
    store.SetBasePath(L"\\Qelmo\\");
    if (store.Load() != SettingsStore::kLoadOk) throw SourceError(settings.string(), 0, "the settings do not load");
    const quor::IntfPtr<IRouting> routing = Core().GetRouting(true);
    MapFunctionality* maps = Core().GetMapFunctionality();
    if (!routing || maps == nullptr) throw SourceError(settings.string(), 0, "the core has no routing");
    ApplyRoutingSettings(ReadRoutingSettings(store, L"", maps->GetCoordinateMode()), routing.Get(), nullptr);
}

// Looks up the process-wide instance on each call and does not check it, so it may be used only
// while this object is alive.
RariDidCoreImpl& DemoCore::Core() const { return *RariDidCoreImpl::GetInstance().Get(); }

quor::IntfPtr<IRariDidCoreLink> DemoCore::Link() const { return Core().GetLinkHandle(); }

// The link is held in a local because service is a plain pointer into it. A link that does not
// offer the service gives an empty pointer.
RouterServicePtr DemoCore::Router() const {
    const quor::IntfPtr<IRariDidCoreLink> link = Link();
    auto* service = dynamic_cast<IRariDidServiceLink*>(link.Get());
    return service != nullptr ? service->GetRouterService() : RouterServicePtr();
}

std::string DemoCore::HostPath(const std::wstring& devicePath) const {
    const std::optional<std::string> path = platform::ResolveDevicePath(devicePath);
    return path ? *path : std::string();
}

// Narrows an address down step by step: state, town, street, house number, address point. From the
// town on, a search takes the result before it as its parent, so the order is fixed. A missing
// match up to the house number throws through fail; a place without a number ends at its street.
GeoResultPtr DemoCore::Resolve(const std::string& file, const DemoPlace& place) {
    // The search as the facade prepares it, walked on this thread; the result named so.
    auto find = [this](const SearchBasePtr& search, const std::wstring& name) -> GeoResultPtr {
        if (!search || !facade_->CreateResultIterator(search)) return nullptr;
        GeoResultPtr result;
        search->First(result);
        // The whole name has to match apart from case, so a longer name with the same beginning is
        // passed over. At most kMaxResults entries are looked at, so the walk ends even on a list
        // that does not.
        for (size_t n = 0; result && n < kMaxResults; ++n) {
            if (result->GetName() != nullptr && platform::EqualsNoCase(name, result->GetName())) return result;
            search->Next(result);
        }
        return nullptr;
    };
    // Never returns normally; the declared result type lets callers write it in a return statement
    // or a conditional expression.
    auto fail = [&](const std::string& what) -> GeoResultPtr {
        throw SourceError(file, place.line, "the address search does not find " + what + " of " + Describe(place));
    };
    if (place.poi) {
        const std::wstring name = Utf8ToWide(place.name);
        GeoResultPtr poi = find(MakePoiCountrySearch(nullptr, name.c_str(), kLevel), name);
        return poi ? poi : fail("the POI");
    }
    GeoResultPtr state;
    {
        const SearchBasePtr states = MakeNameTreeSearch(L"", kLevel, kCountry);
        if (states && facade_->CreateResultIterator(states)) {
            GeoResultPtr r;
            states->First(r);
            for (size_t n = 0; r && n < kMaxResults && !state; ++n) {
                if (r->GetKind() == GeoResult::kFederalState) state = r;
                states->Next(r);
            }
        }
    }
    if (!state) return fail("the federal state");
    const std::wstring town = Utf8ToWide(place.town);
    const GeoResultPtr townResult = find(MakePlaceSearch(state, town.c_str(), kLevel, false), town);
    if (!townResult) return fail("the town");
    const std::wstring street = Utf8ToWide(place.street);
    const GeoResultPtr streetResult = find(MakeStreetSearch(townResult, street.c_str()), street);
    if (!streetResult) return fail("the street");
    if (place.number.empty()) return streetResult;
    const std::wstring number = Utf8ToWide(place.number);
    const GeoResultPtr numberResult = find(MakeHouseNumberSearch(streetResult, number.c_str(), kLevel), number);
    if (!numberResult) return fail("the house number");
    // The choice that follows a house number: its address point on the street, which lies
    // at the address.
    const SearchBasePtr points = MakeSubResultSearch(numberResult, L"", kLevel);
    GeoResultPtr point;
    if (points && facade_->CreateResultIterator(points)) points->First(point);
    // Without an address point the house number itself is returned, and MakeTarget then checks
    // whether it has a position of its own.
    return point ? point : numberResult;
}

// A target's position may come from a parent in the result chain. To detect that, a probe target
// is made for the ancestors in turn and its position compared exactly: a house number at the same
// coordinates as its street counts as inherited. Ancestors without a position are passed over, and
// a null result has no ancestors, so its position counts as own.
bool DemoCore::HasOwnPosition(ITarget& target, const GeoResultPtr& result) {
    GeoPoint own;
    if (!target.GetPosition(&own)) return false;
    for (GeoResultPtr up = result ? result->GetParent() : nullptr; up; up = up->GetParent()) {
        const ITargetPtr above = Target::Create(Link());
        GeoPoint position;
        if (!above) return false;
        above->SetSearchResult(up);
        if (above->GetPosition(&position) && position == own) return false;
    }
    return true;
}

ITargetPtr DemoCore::MakeTarget(const std::string& file, const DemoPlace& place, int kind) {
    const GeoResultPtr result = Resolve(file, place);
    const ITargetPtr target = Target::Create(Link());
    if (!target || !target->SetKind(kind, nullptr)) throw SourceError(file, place.line, "no target can be made");
    target->SetSearchResult(result);
    GeoPoint position;
    if (!place.poi && !place.number.empty() && !HasOwnPosition(*target.Get(), result)) {
        // A house number whose address point is not found gives only a position of the
        // chain above it: its street is the better target.
        GeoResultPtr street = GeoResult::FindAncestor(result, GeoResult::kStreet);
        if (street) target->SetSearchResult(street);
    }
    if (!target->GetPosition(&position)) {
        throw SourceError(file, place.line, Describe(place) + " gives no target with a position");
    }
    return target;
}

}  // namespace demodata

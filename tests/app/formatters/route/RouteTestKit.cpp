#include "tests/app/formatters/route/RouteTestKit.h"

#include <algorithm>

#include "app/formatters/status/GpsPositionSource.h"
#include "app/shell/UpperClasses.h"
#include "engine/routing/targets/TargetIterator.h"
#include "app/search/SearchManager.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"
#include "tests/support/NullTarget.h"
#include "tests/support/writers/LanguageFileWriter.h"

namespace routetest {

namespace {

class TestTarget final : public testsupport::NullTarget {
public:
    void SetName(const wchar_t* text) override { name_ = text == nullptr ? L"" : text; }
    const wchar_t* GetName() const override { return name_.empty() ? nullptr : name_.c_str(); }
    bool SetKind(int kind, const GeoPoint* position) override {
        kind_ = kind;
        position_ = position != nullptr ? std::optional<GeoPoint>(*position) : std::nullopt;
        return true;
    }
    int GetKind() const override { return kind_; }
    void SetSearchResult(GeoResultPtr result) override { result_ = result; }
    GeoResultPtr GetSearchResult(bool) override { return result_; }
    std::wstring* ToString(std::wstring* out) const override {
        *out = name_;
        if (result_ && result_->GetName() != nullptr) *out += L"@" + std::wstring(result_->GetName());
        return out;
    }
    bool FromString(const std::wstring& text) override {
        name_ = text;
        return true;
    }
    ITargetPtr Clone() const override {
        quor::RefCntPtr<TestTarget> copy(new TestTarget(*this));
        return quor::MakeIntfPtr<ITarget>(copy);
    }
    bool IsEqual(ITargetPtr other) const override {
        if (!other) return false;
        std::wstring mine, theirs;
        ToString(&mine);
        other->ToString(&theirs);
        return mine == theirs;
    }

    std::optional<GeoPoint> Position() const { return position_; }

private:
    std::wstring name_;
    int kind_ = kPlace;
    std::optional<GeoPoint> position_;
    GeoResultPtr result_;
};

std::string Narrow(const wchar_t* text) {
    std::string narrow;
    for (const wchar_t* c = text; c != nullptr && *c != 0; ++c) narrow += static_cast<char>(*c);
    return narrow;
}

}  // namespace

ITargetPtr MakeTarget(const std::wstring& name, int kind) {
    quor::RefCntPtr<TestTarget> target(new TestTarget());
    target->SetName(name.c_str());
    target->SetKind(kind, nullptr);
    return quor::MakeIntfPtr<ITarget>(target);
}

std::optional<GeoPoint> PositionOf(const ITargetPtr& target) {
    const auto* test = dynamic_cast<const TestTarget*>(target.Get());
    return test != nullptr ? test->Position() : std::nullopt;
}

bool TestPlan::Insert(ITargetPtr target, int position) {
    calls.push_back("Insert(" + std::to_string(position) + ")");
    if (position == kAppend) position = GetCount();
    if (!target || position < 0 || position > GetCount()) return false;
    targets.insert(targets.begin() + position, target);
    return true;
}

bool TestPlan::RemoveAt(unsigned index, bool reset) {
    calls.push_back("RemoveAt(" + std::to_string(index) + "," + std::to_string(reset) + ")");
    if (index >= targets.size()) return false;
    targets.erase(targets.begin() + index);
    return true;
}

void TestPlan::Clear() {
    calls.push_back("Clear");
    targets.clear();
}

bool TestPlan::Move(unsigned index, int delta) {
    calls.push_back("Move(" + std::to_string(index) + "," + std::to_string(delta) + ")");
    const int to = static_cast<int>(index) + delta;
    if (index >= targets.size() || to < 0 || to >= GetCount()) return false;
    ITargetPtr moved = targets[index];
    targets.erase(targets.begin() + index);
    targets.insert(targets.begin() + to, moved);
    return true;
}

bool TestPlan::SetReachedCount(unsigned count) {
    calls.push_back("SetReachedCount(" + std::to_string(count) + ")");
    return reachedAnswer;
}

IRouteManagerPtr AsPlan(const quor::RefCntPtr<TestPlan>& plan) { return quor::MakeIntfPtr<IRouteManager>(plan); }

quor::RefCntPtr<TestPlan> MakePlan(const std::vector<std::wstring>& names) {
    quor::RefCntPtr<TestPlan> plan(new TestPlan());
    for (const std::wstring& name : names) plan->targets.push_back(MakeTarget(name));
    return plan;
}

std::vector<std::wstring> Names(IRouteManager& plan) {
    std::vector<std::wstring> names;
    for (int i = 0; i < plan.GetCount(); ++i) {
        ITargetPtr target = plan.GetAt(static_cast<unsigned>(i));
        names.push_back(target && target->GetName() != nullptr ? target->GetName() : L"");
    }
    return names;
}

bool TestTargetStorage::Insert(ITargetPtr target, int position, int duplicateMode) {
    if (!target || entries.size() >= capacity) return false;
    if (duplicateMode == kRefuseDuplicate) {
        for (const ITargetPtr& entry : entries) {
            if (entry->IsEqual(target)) return false;
        }
    }
    if (position == kAppend || position < 0 || position > GetCount()) {
        entries.push_back(target);
    } else {
        entries.insert(entries.begin() + position, target);
    }
    return true;
}

bool TestTargetStorage::RemoveAt(unsigned index) {
    if (index >= entries.size()) return false;
    entries.erase(entries.begin() + index);
    return true;
}

ITargetIteratorPtr TestTargetStorage::CreateIterator(const std::wstring* filter, bool sortByName, int level,
                                                     ITargetNameProvider* provider) {
    std::vector<TargetIterator::Entry> snapshot;
    for (size_t i = 0; i < entries.size(); ++i) snapshot.push_back({entries[i], static_cast<int>(i)});
    quor::RefCntPtr<TargetIterator> iterator(
        new TargetIterator(filter != nullptr ? filter->c_str() : L"", level, provider, std::move(snapshot)));
    iterator->Rewind();
    if (sortByName) iterator->SortByName();
    return quor::MakeIntfPtr<ITargetIterator>(iterator);
}

std::vector<std::wstring> TestTargetStorage::Names() const {
    std::vector<std::wstring> names;
    for (const ITargetPtr& entry : entries) names.push_back(entry->GetName() != nullptr ? entry->GetName() : L"");
    return names;
}

int TestRouteStorage::GetCount() {
    calls.push_back("GetCount");
    return static_cast<int>(routes.size());
}

IRouteManagerPtr TestRouteStorage::LoadRoute(unsigned index, ITargetPtr*) {
    calls.push_back("LoadRoute(" + std::to_string(index) + ")");
    if (index >= routes.size()) return nullptr;
    loaded = quor::RefCntPtr<TestPlan>(new TestPlan());
    for (const auto& [name, kind] : routes[index].targets) loaded->targets.push_back(MakeTarget(name, kind));
    return AsPlan(loaded);
}

bool TestRouteStorage::SaveRoute(IRouteManagerPtr plan, const wchar_t* name, bool overwrite) {
    calls.push_back("SaveRoute(" + Narrow(name) + "," + std::to_string(overwrite) + ")");
    const auto same = std::find_if(routes.begin(), routes.end(), [&](const Route& r) { return r.name == name; });
    if (saveFails || !plan || (same != routes.end() && !overwrite)) return false;
    Route route{name, {}};
    for (const std::wstring& target : Names(*plan.Get())) route.targets.push_back({target, 0});
    if (same != routes.end()) {
        *same = route;
    } else {
        routes.push_back(route);
    }
    return true;
}

bool TestRouteStorage::DeleteRoute(unsigned index) {
    calls.push_back("DeleteRoute(" + std::to_string(index) + ")");
    if (index >= routes.size()) return false;
    routes.erase(routes.begin() + index);
    return true;
}

bool TestRouteStorage::RenameRoute(unsigned index, const wchar_t* newName, bool overwrite) {
    calls.push_back("RenameRoute(" + std::to_string(index) + "," + Narrow(newName) + "," + std::to_string(overwrite) +
                    ")");
    if (index >= routes.size()) return false;
    for (const Route& route : routes) {
        if (route.name == newName && !overwrite) return false;
    }
    routes[index].name = newName;
    return true;
}

bool TestRouting::BlockRouteAhead(int distance, IRouteCalculationDrawer* drawer, bool recalculate, bool updateMap) {
    calls.push_back("BlockRouteAhead(" + std::to_string(distance) + "," + (drawer != nullptr ? "drawer" : "none") +
                    "," + std::to_string(recalculate) + "," + std::to_string(updateMap) + ")");
    return true;
}

TestRouteEngine::TestRouteEngine()
    : routingImpl(new TestRouting()),
      routesImpl(new TestRouteStorage()),
      recentImpl(new TestTargetStorage()),
      favoritesImpl(new TestTargetStorage()),
      routing(quor::MakeIntfPtr<IRouting>(routingImpl)),
      routeStorage(quor::MakeIntfPtr<IRouteStorage>(routesImpl)),
      recent(quor::MakeIntfPtr<ITargetStorage>(recentImpl)),
      favorites(quor::MakeIntfPtr<ITargetStorage>(favoritesImpl)) {}

ITargetStoragePtr TestRouteEngine::TargetStorage(int kind) {
    if (kind == kRecentTargets) return recent;
    if (kind == kFavorites) return favorites;
    return nullptr;
}

void RouteKitTest::SetUp() {
    FormatterKitTest::SetUp();
    LoadLanguage(testsupport::LanguageFileWriter().NumberedLines("T", 1200));
    LoadSettings(DefaultSettings());
    OverrideRouteEngineForTesting(&engine);
    OverrideGpsPositionForTesting(quor::IntfPtr<IGPSPosition>());
    SearchManager::ResetForTesting();
    upper::messageBoxRequest.Fill([this](const upper::MessageBoxRequest& request) {
        boxes.push_back(Box{request.text, request.button, request.followUp, request.secondButton,
                            request.secondFollowUp, request.mode});
        return probe.Make("Box");
    });
    upper::navSwitchDialogCommand.Fill([this](int32_t a, int32_t b, int32_t c, CGUICommand*, bool flag) {
        const std::string name = "Switch(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) +
                                 "," + std::to_string(flag) + ")";
        made.push_back(name);
        return probe.Make(name);
    });
    upper::navDestroyPopupCmdFor.Fill([this](int32_t popup, CGUIObject*, bool, CGUICommand* followUp) {
        const std::string name = "Destroy(" + std::to_string(popup) + (followUp != nullptr ? ",then" : "") + ")";
        made.push_back(name);
        return probe.Make(name);
    });
}

void RouteKitTest::TearDown() {
    upper::messageBoxRequest.Clear();
    upper::navSwitchDialogCommand.Clear();
    upper::navDestroyPopupCmdFor.Clear();
    OverrideGpsPositionForTesting(std::nullopt);
    OverrideRouteEngineForTesting(std::nullopt);
    SearchManager::ResetForTesting();
    FormatterKitTest::TearDown();
}

SettingsDocumentBodies RouteKitTest::DefaultSettings() {
    SettingsDocumentBodies bodies;
    bodies.application =
        "<Favorites><MaxNumber>0</MaxNumber></Favorites><Simulation><MaxDist>100000</MaxDist></Simulation>\n";
    bodies.user =
        "<Display><AddressInputStyle>0</AddressInputStyle></Display>"
        "<POIWarner><Flash>0</Flash></POIWarner><POI></POI><HomeTarget></HomeTarget>"
        "<Bluetooth><LastUsedDeviceBTAddrByte1>0</LastUsedDeviceBTAddrByte1>"
        "<LastUsedDeviceBTAddrByte2>0</LastUsedDeviceBTAddrByte2><LastUsedDeviceBTAddrByte3>0</LastUsedDeviceBTAddrByte3>"
        "<LastUsedDeviceBTAddrByte4>0</LastUsedDeviceBTAddrByte4><LastUsedDeviceBTAddrByte5>0</LastUsedDeviceBTAddrByte5>"
        "<LastUsedDeviceBTAddrByte6>0</LastUsedDeviceBTAddrByte6></Bluetooth>\n";
    bodies.language = "<Language>1</Language>\n";
    return bodies;
}

void RouteKitTest::LoadSettings(const SettingsDocumentBodies& bodies) {
    WriteSettingsDocuments(device, L"\\Qelmo\\Settings", bodies);
    store->SetBasePath(L"\\Qelmo\\");
    ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
}

void RouteKitTest::Run(CGUICommand* command) {
    Queue(command);
    Pump();
}

void RouteKitTest::UsePlan(const quor::RefCntPtr<TestPlan>& plan) { controller->SetRouteManager(AsPlan(plan)); }

void RouteKitTest::SetLastGpsPosition(float longitude, float latitude) {
    controller->OnPositionUpdate(shelldevicetest::AsPosition(shelldevicetest::MakeFix(longitude, latitude)));
}

void RouteKitTest::SetSelection(int32_t id, int32_t kind) {
    SearchManagerPtr search = SearchManager::GetInstance();
    search->SetTargetListKind(kind);
    search->SetSelectedResultId(id);
}

}  // namespace routetest

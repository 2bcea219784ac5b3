// The traffic dialog's list in distance mode: 200 messages on the route, each made into its
// row by CTMCMessageListFormatter (controller toggles, headline and first text, sign colours
// by country and road class from the application settings, distance asked of the manager
// and shown with one decimal and its unit). The peer makes the same rows with a plain loop
// over the same entries: swprintf for the colour keys, wcstoul for the colours, snprintf for
// the distance, and std::wstring concatenation.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/text/UnitSettings.h"
#include "app/formatters/traffic/CTMCMessageListFormatter.h"
#include "app/formatters/traffic/TMCListRow.h"
#include "app/shell/controller/CNavAppController.h"
#include "bench/RatioReporter.h"
#include "engine/tmc/manager/TmcEntrySnapshotIterator.h"
#include "engine/tmc/manager/TmcMessageEntry.h"
#include "foundation/settings/SettingsStore.h"
#include "tests/app/shell/controller/FakeCoreAccess.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/formatters/FakeStatusTmc.h"

namespace {

// Also the number of rows that both benchmarks expect at the end.
constexpr int kMessages = 200;
constexpr int kCountries = 4;

// A manager holding the entries; the distances along the route come from a map.
class BenchTmc final : public testsupport::FakeStatusTmc, public TmcEntryOwner {
public:
    // The entries share ownership of the link and can keep it alive longer than the manager it was
    // made with, so the link is detached before the manager goes.
    ~BenchTmc() override { link->Detach(); }
    std::shared_ptr<TmcEntryOwnerLink> link = std::make_shared<TmcEntryOwnerLink>(this);

    // Clears out first, so an unknown key gives null and false. The scan does not stop at a hit;
    // with duplicate keys the last entry would win, but the scene gives each message its own key.
    bool GetMessage(int32_t key, TmcMessageRef& out) override {
        out = nullptr;
        for (const TmcMessageRef& entry : entries) {
            if (entry->GetId() == key) out = entry;
        }
        return static_cast<bool>(out);
    }
    int GetMessageMode() override { return 1; }
    // Lists the entries that share at least one bit with the mask. The cast relies on the scene
    // putting nothing but TmcMessageEntry objects into entries. The iterator receives its own
    // vector, so a later change to entries does not alter a list already handed out.
    TmcEntryIteratorPtr GetMessageList(int mask) override {
        std::vector<TmcMessageRef> listed;
        for (const TmcMessageRef& entry : entries) {
            if ((static_cast<const TmcMessageEntry&>(*entry).group & mask) != 0) listed.push_back(entry);
        }
        return TmcEntryIteratorPtr(new TmcEntrySnapshotIterator(std::move(listed)));
    }
    void GetTunerInfo(int32_t& frequency, int32_t& quality, std::wstring& name, int32_t& piCode) override {
        frequency = quality = piCode = 0;
        name.clear();
    }
    // An answer of -1 means that no distance is known. The map simply has no entry for such a
    // message.
    int GetEntryPosition(int32_t key) override {
        const auto found = distances.find(key);
        return found == distances.end() ? -1 : found->second;
    }

    std::vector<TmcMessageRef> entries;
    std::map<int32_t, int> distances;
};

// The values are spelt in different ways on purpose of parsing: upper and lower case, with and
// without 0x, and "10", which is read as hexadecimal and gives 16. The element names must match
// the key that PeerColours builds.
std::string ColourSettings() {
    std::string body = "<SignPostInfo>";
    for (int country = 0; country < kCountries; ++country) {
        body += "<Country ID=\"" + std::to_string(country) + "\">";
        body += "<Highway><FG>FFCC00</FG><BG>0000ff</BG></Highway>";
        body += "<MainRoad><FG>0x123456</FG><BG>ABCDEF</BG></MainRoad>";
        body += "<Basic><FG>10</FG><BG>20</BG></Basic></Country>";
    }
    return body + "</SignPostInfo>\n";
}

// 200 messages on the route, spread over four countries and the road classes (one in four
// without a style of its own), 300 m to about 60 km away, one in ten without a distance.
struct TrafficScene {
    TrafficScene() {
        SettingsDocumentBodies bodies;
        bodies.application = ColourSettings();
        // The settings file must be on disk, and the base path set, before Load reads it.
        WriteSettingsDocuments(root, L"\\Qelmo\\Settings", bodies);
        store = SettingsStore::GetInstance();
        store->SetBasePath(L"\\Qelmo\\");
        if (store->Load() != SettingsStore::kLoadOk) throw std::runtime_error("settings not loaded");
        // Installed before the first GetInstance, so that a controller created there gets the fake
        // core access.
        CNavAppController::SetCoreAccessFactory([] { return std::make_unique<FakeCoreAccess>(); });
        controller = CNavAppController::GetInstance();
        controller->SetTMCListMode(0);
        // Fixed default units, so the rows do not depend on other unit settings.
        OverrideUnitSettingsForTesting(UnitSettings{});
        tmc = quor::RefCntPtr<BenchTmc>(new BenchTmc());
        tmc->status = {3, kMessages};
        for (int i = 0; i < kMessages; ++i) {
            auto* entry = new TmcMessageEntry();
            entry->key = 1000 + i;
            entry->group = TmcMessageEntry::kGroupOnRoute;
            // The three kinds take turns, so each branch of the peer's avoidState expression is
            // used.
            entry->kind = i % 3;
            entry->country = i % kCountries;
            // With four countries this equals the country number in each entry. Messages 0, 1 and
            // 2 read Highway of country 0, MainRoad of country 1 and Basic of country 2; message 3
            // has no style and gets the default colours.
            entry->value = i % 4;
            entry->owner = tmc->link;
            entry->headline = L"A" + std::to_wstring(i % 99 + 1) + L" Northbridge - Eastfield, between junction " +
                              std::to_wstring(i) + L" and " + std::to_wstring(i + 1);
            for (size_t t = 0; t < entry->texts.size(); ++t) {
                entry->texts[t] = L"Queueing traffic for " + std::to_wstring(t + 1) + L" km, expect delays";
            }
            // Hands the new entry to a counted reference in the manager's list.
            tmc->entries.emplace_back(entry);
            // Message 0 is 300 m away, message 3 is 1,179 m and message 198, the farthest, 58,314
            // m, so the first three rows alone show metres. With 200 messages the remainder does
            // not yet wrap. Messages 9, 19, 29 and so on stay out of the map and report -1.
            if (i % 10 != 9) tmc->distances[entry->key] = 300 + (i * 293) % 60000;
        }
        OverrideTmcManagerForTesting(quor::MakeIntfPtr<ITMCManager>(tmc));
    }
    ~TrafficScene() {
        // The overrides go first, so nothing still reaches the manager through them. The scene's
        // own references are dropped next, and only then are the controller and the settings store
        // reset.
        OverrideTmcManagerForTesting(std::nullopt);
        OverrideUnitSettingsForTesting(std::nullopt);
        tmc = nullptr;
        controller = nullptr;
        store = nullptr;
        CNavAppController::ResetForTesting();
        CNavAppController::SetCoreAccessFactory(nullptr);
        SettingsStore::ResetInstanceForTesting();
    }

    // Declared first and so destroyed last: the directory stays until the other members are gone.
    TempDeviceRoot root;
    CountedPtr<SettingsStore> store;
    CountedPtr<CNavAppController> controller;
    quor::RefCntPtr<BenchTmc> tmc;
};

TrafficScene& Scene() {
    static TrafficScene scene;
    return scene;
}

void BM_TmcListFormatter(benchmark::State& state) {
    // Called for its effect: settings, controller and manager must be in place before the
    // formatter is made.
    Scene();
    // Formatter and data are kept over all iterations, so building them is not part of the time.
    CTMCMessageListFormatter formatter;
    TMCListData data;
    for (auto _ : state) {
        if (!formatter.GetData(data)) state.SkipWithError("no list");
        benchmark::DoNotOptimize(data);
    }
    int rows = 0;
    // Counts the rows of the last iteration, after the timed loop has ended.
    for (auto row = data.rows.Begin(); row.IsValid(); row.Next()) ++rows;
    if (rows != kMessages) state.SkipWithError("rows missing");
    state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_TmcListFormatter);

// The colour pair as a user reads it: both keys printed, both values parsed; the defaults
// unless both parse.
void PeerColours(SettingsStore& store, int country, int roadClass, uint32_t& foreground, uint32_t& background) {
    static const wchar_t* const kStyles[] = {L"Highway", L"MainRoad", L"Basic"};
    foreground = 0xFFFFFF;
    background = 0;
    // Keeps the index within kStyles. Road class 3, a quarter of the messages, returns here with
    // the defaults and costs no settings lookup.
    if (roadClass < 0 || roadClass > 2) return;
    // Both values are collected here first, so a valid foreground is not used together with a
    // background that fails to parse.
    uint32_t read[2] = {};
    const wchar_t* const which[2] = {L"FG", L"BG"};
    for (int c = 0; c < 2; ++c) {
        wchar_t key[128];
        // For country 2, class 2 and the first pass this gives
        // "/Settings/SignPostInfo/Country@ID='2'/Basic/FG".
        std::swprintf(key, 128, L"/Settings/SignPostInfo/Country@ID='%i'/%ls/%ls", country, kStyles[roadClass],
                      which[c]);
        std::wstring text;
        // Empty text must be caught here: wcstoul would return 0 with end at the terminator, and
        // the test below would accept it as black.
        if (!store.GetString(SettingsStore::kApplicationSettings, key, text) || text.empty()) return;
        wchar_t* end = nullptr;
        // Base 16 accepts an optional 0x, so "0x123456" and "123456" give the same colour. If end
        // is not at the terminator, something other than a hex digit followed, and the defaults
        // remain.
        read[c] = static_cast<uint32_t>(std::wcstoul(text.c_str(), &end, 16));
        if (end == nullptr || *end != L'\0') return;
    }
    foreground = read[0];
    background = read[1];
}

void BM_PlainLoopSnprintf(benchmark::State& state) {
    TrafficScene& scene = Scene();
    std::vector<TMCListRow> rows;
    CGUIString title;
    for (auto _ : state) {
        rows.clear();
        const TmcEntryIteratorPtr entries = scene.tmc->GetMessageList(TmcMessageEntry::kGroupOnRoute);
        // The title is the number of messages and a space, here "200 ".
        title = WStringToGUIString(std::to_wstring(entries->GetCount()) + L" ");
        for (; entries->IsValid(); entries->Next()) {
            auto* entry = static_cast<TmcMessageEntry*>(entries->Current().Get());
            TMCListRow row;
            row.key = static_cast<uint32_t>(entry->key);
            const bool toggled = scene.controller->IsTMCMessageDecisionToggled(entry->key);
            // Kind 0 gives 3, or 2 when toggled; kind 1 the reverse, 2 or 3 when toggled; kind 2
            // gives 1 whatever the toggle says.
            row.avoidState = entry->kind == 0 ? (toggled ? 2 : 3) : entry->kind == 1 ? (toggled ? 3 : 2) : 1;
            row.firstText = WStringToGUIString(entry->headline);
            row.secondText = WStringToGUIString(entry->texts[0]);
            PeerColours(*scene.store, entry->country, entry->value, row.foregroundColour, row.backgroundColour);
            const int metres = entry->GetPosition(true);
            // Without a distance both the value and the unit text stay as the new row has them.
            if (metres >= 0) {
                char number[32];
                const bool km = metres >= 1000;
                // One decimal is printed for both units: 300 gives "300.0" with m, and 1179 gives
                // "1.2" with km. The change of unit comes at exactly 1000.
                std::snprintf(number, sizeof number, "%.1f", km ? metres / 1000.0 : static_cast<double>(metres));
                row.valueText = CGUIString(number);
                row.unitText = WStringToGUIString(std::wstring(km ? L"km" : L"m"));
            }
            rows.push_back(row);
        }
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(title);
    }
    // Looks at the rows of the last iteration; they are cleared at the start of each one, so they
    // do not add up.
    if (rows.size() != static_cast<size_t>(kMessages)) state.SkipWithError("rows missing");
    state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_PlainLoopSnprintf);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"200 traffic list rows: CTMCMessageListFormatter / plain snprintf loop",
                                  "BM_TmcListFormatter", "BM_PlainLoopSnprintf"}});
}

/*
 * Replaces the engine, speech output and tuner behind the settings pages with scripted ones. The
 * fakes append text entries to one PageCalls list that the test passes by reference, so a single
 * comparison covers which calls were made and in what order across them. That list must outlive
 * the fakes. Answers sit in public fields that a test may change between two calls, and most plain
 * queries leave no entry in the list.
 */
#pragma once
// A settings page engine with set answers that records what the pages asked of the
// controller, the map and the clock, and a tuner and speech output that record their calls.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs/settings/SettingsPageEngine.h"
#include "engine/mapdb/functionality/PoiOvermapEntry.h"
#include "engine/routing/component/IAppFunctionality.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/tmc/ITMCManager.h"
#include "tests/support/QuietAppFunctionality.h"

namespace settingstest {

using PageCalls = std::vector<std::string>;

// Setters and apply calls go to the shared list through Record. Queries answer from the public
// fields unrecorded, except that PoiCategories keeps each selection in searches.
class FakeSettingsPageEngine final : public SettingsPageEngine {
public:
    explicit FakeSettingsPageEngine(PageCalls& calls) : calls_(calls) {}

    IAppFunctionality* Speech() override { return speech; }
    bool PoiOvermaps(std::vector<PoiOvermapEntryPtr>& out) override {
        // The output is overwritten even when there are no overmaps; the result then is false and
        // the list empty.
        out = overmaps;
        return !overmaps.empty();
    }
    std::vector<GeoResultPtr> PoiCategories(const MapSelection& selection) override {
        // The selection is only kept for the test to inspect. It does not filter, so each search
        // returns the same categories.
        searches.push_back(selection);
        return categories;
    }
    PoiOvermapEntryPtr OvermapOfResult(const GeoResultPtr& result) override {
        // Results are matched by address, not by name. One that was added without an overmap gives
        // null.
        const auto found = overmapOf.find(result.Get());
        return found == overmapOf.end() ? nullptr : found->second;
    }
    // The icon follows from the length of the name, so a test can predict it: "Camera" has six
    // letters and gives 906. Names of equal length share an icon.
    int PoiIcon(const GeoResultPtr& result) override { return 900 + static_cast<int>(result->Name().size()); }
    int MapDataFlag() override { return mapDataFlag; }
    bool HasBluetooth() override { return bluetooth; }
    bool Is3DView() override { return view3D; }
    void SetLayerCombination(int combination) override { Record("SetLayerCombination(" + std::to_string(combination) + ")"); }
    void Set24Hours(bool on) override { Record(std::string("Set24Hours(") + (on ? "1" : "0") + ")"); }
    void SetDelayedVoice(bool on) override { Record(std::string("SetDelayedVoice(") + (on ? "1" : "0") + ")"); }
    void ApplyPOIWarnerSettings() override { Record("ApplyPOIWarnerSettings"); }
    void LoadFavoritePOIs() override { Record("LoadFavoritePOIs"); }
    void ApplyAutoZoomSettings() override { Record("ApplyAutoZoomSettings"); }
    void ApplyPOIVisibility() override { Record("ApplyPOIVisibility"); }

    // A category result of the name, from the overmap when one is given.
    GeoResultPtr AddCategory(const std::wstring& name, PoiOvermapEntryPtr overmap = nullptr) {
        GeoResultPtr result(new GeoResult());
        result->SetName(name.c_str());
        categories.push_back(result);
        // The map key is a bare pointer and keeps nothing alive. The entry in categories does
        // that, so clearing categories alone can leave stale keys here.
        if (overmap) overmapOf[result.Get()] = std::move(overmap);
        return result;
    }

    // Null by default, which the pages see as having no speech output. The engine does not own the
    // object.
    IAppFunctionality* speech = nullptr;
    std::vector<PoiOvermapEntryPtr> overmaps;
    std::vector<GeoResultPtr> categories;
    std::map<const GeoResult*, PoiOvermapEntryPtr> overmapOf;
    std::vector<MapSelection> searches;
    int mapDataFlag = 0;
    bool bluetooth = false;
    bool view3D = false;

private:
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    PageCalls& calls_;
};

// Keeps the volume it is given, so a later GetVolume returns what the page set, with no range
// check.
class FakePageSpeech final : public QuietAppFunctionality {
public:
    explicit FakePageSpeech(PageCalls& calls) : calls_(calls) {}
    int GetVolume() override { return volume; }
    void SetVolume(int percent) override {
        volume = percent;
        // Logged as SpeechVolume to stay distinct from the SetVolume entry that another recorder
        // writes to the same list.
        calls_.push_back("SpeechVolume(" + std::to_string(percent) + ")");
    }
    uint8_t IsMute() override { return muted ? 1 : 0; }
    // std::to_string promotes the byte to int, so the entry shows a number such as 1 and not a
    // character.
    void SetAutoVolume(uint8_t on) override { calls_.push_back("SetAutoVolume(" + std::to_string(on) + ")"); }
    // Only the fact of the call is recorded, not the contents of the table.
    void SetAutoVolumeTable(const CAutoVolumeTable&) override { calls_.push_back("SetAutoVolumeTable"); }
    void SetImperialUnits(int value) override { calls_.push_back("SetImperialUnits(" + std::to_string(value) + ")"); }

    int volume = 100;
    bool muted = false;

private:
    PageCalls& calls_;
};

// Gives fixed tuner data and records tuner commands and mode changes. Connecting always fails and,
// like the route and language events, leaves no entry.
class FakePageTuner final : public ITMCManager {
public:
    explicit FakePageTuner(PageCalls& calls) : calls_(calls) {}
    void OnCalculationStart() override {}
    void OnRouteAvailable() override {}
    bool ConnectReceiver(const std::wstring&, bool, const std::wstring&) override { return false; }
    void DisconnectReceiver() override {}
    void OnLanguageChanged() override {}
    void GetTunerInfo(int32_t& frequency, int32_t& quality, std::wstring& name, int32_t& piCode) override {
        calls_.push_back("GetTunerInfo");
        frequency = 1015;
        quality = 7;
        name = L"Radio";
        // This is 53833 in decimal, the form to expect where a page prints the number as plain
        // decimal.
        piCode = 0xD249;
    }
    bool ControlTuner(int32_t command, int32_t flag, int32_t value) override {
        // The three arguments are joined without spaces, so 1, 0 and 5 give "ControlTuner(1,0,5)".
        // The command always reports success.
        calls_.push_back("ControlTuner(" + std::to_string(command) + "," + std::to_string(flag) + "," +
                         std::to_string(value) + ")");
        return true;
    }
    void SetRecalculationMode(int mode) override { calls_.push_back("SetRecalculationMode(" + std::to_string(mode) + ")"); }

private:
    PageCalls& calls_;
};

}  // namespace settingstest

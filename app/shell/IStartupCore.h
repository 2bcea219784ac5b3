#pragma once
// What the start-up settings command asks of the navigation core and its components. The
// program plugs in the adapter over the core facade (RariDidStartupCore) and the tests a
// fake. Every operation is a plain call that does nothing while its component is missing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CAutoVolumeTable;
class CNavAppController;
struct GpsModeConfig;

class IStartupCore {
public:
    virtual ~IStartupCore() = default;

    // The core facade, opened without parameters; false when it did not open.
    virtual bool Open() = 0;
    // The controller's storage-card handler on the map functionality's read errors.
    virtual void SubscribeCardRemoval(CNavAppController& controller) = 0;
    // The settings store's traffic list on the traffic-message manager.
    virtual void SubscribeSettingsToTraffic() = 0;

    // Map functionality. 1 for the maps with the "_US" settings.
    virtual int GetMapKind() = 0;
    virtual bool IsMapLoaded() = 0;
    virtual std::wstring GetCurrentMapPath() = 0;
    virtual std::vector<std::wstring> GetMapCandidates() = 0;
    // True when the map set is the current one now; a damaged set may throw.
    virtual bool OpenMapSet(const std::wstring& path) = 0;

    // Application functionality.
    virtual std::wstring GetApplicationFolder() = 0;
    // Null: no category file.
    virtual void SetPoiCategoryFile(const wchar_t* path) = 0;
    virtual void SetSpeedDependentVolume(bool on) = 0;
    virtual void SetVolumeTable(const CAutoVolumeTable& table) = 0;
    virtual void SetVolume(int percent) = 0;
    virtual void ApplySpeedVolume(int speed) = 0;
    virtual void SetMute(bool on) = 0;
    virtual void SetDistanceUnit(int unit) = 0;

    // GPS manager and traffic-message manager.
    virtual void SetGpsConfiguration(const GpsModeConfig& config) = 0;
    virtual void StartGpsReplay(const std::wstring& file) = 0;
    virtual void StartTmcReplay(const std::wstring& file) = 0;
    // The last station identifier and frequency the tuner reports.
    virtual void GetTunerStatus(int32_t& stationId, int32_t& frequency) = 0;
    virtual void ControlTuner(int32_t command, int32_t flag, int32_t value) = 0;

    // Map view: the landmark archive of the view settings.
    virtual void SetLandmarkFile(const std::wstring& path) = 0;

    // The data paths' map file and sounds folder as configured (empty: none), for the
    // start-up check of their archives.
    virtual std::wstring GetConfiguredMapFile() { return {}; }
    virtual std::wstring GetVoiceFolder() { return {}; }
};

// The adapter over the process's core facade.
std::unique_ptr<IStartupCore> MakeRariDidStartupCore();

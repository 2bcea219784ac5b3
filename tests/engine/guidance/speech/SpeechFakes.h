/*
 * Stands in for everything the speech output talks to, so tests can run it without audio, server
 * or GPS. FakeSpeechLink is the entry point: it owns the other fakes and hands out pointers to
 * them as its flags allow. Calls made through those pointers are recorded in public members, which
 * the tests read and clear directly. Other public members set the answers, such as whether the
 * next voice opens or which language the server reports.
 */
#pragma once
// Recording fakes around speech output: the audio player, the onboard server with its
// address database, the GPS manager's position, the traffic manager, the POI category
// table behind a map functionality, and a core link that hands each of them out or not.
#include <cstdint>
#include <memory>
#include <string>
#include <functional>
#include <vector>

#include "engine/addressdb/index/IAddressIndex.h"
#include "engine/addressdb/view/IAddressView.h"
#include "engine/guidance/speech/IAudioPlayer.h"
#include "engine/guidance/speech/SpeechCoreLink.h"
#include "engine/mapdb/advice/AdviceParams.h"
#include "engine/mapdb/functionality/MapCoreLink.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/functionality/PoiCategoryTable.h"
#include "engine/routing/position/IGPSManager.h"
#include "engine/routing/position/IGPSPosition.h"
#include "engine/routing/result/RouteResult.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/tmc/ITMCManager.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/pointers/RefCntPtr.h"
#include "tests/support/NullAddressDatabase.h"
#include "tests/support/NullOnboardServer.h"

namespace speechtest {

// Every call in order, as text: "open sound|usenglish", "phrases [Beep][EOF]", "stop", ...
class FakeAudioPlayer final : public IAudioPlayer {
public:
    // The result is also kept in the open flag, which the play calls return afterwards. A failed
    // open therefore makes later calls fail too.
    bool Open(const std::wstring& directory, const std::wstring& language) override {
        calls.push_back(L"open " + directory + L"|" + language);
        open = opens;
        return opens;
    }
    // Records the text even while closed, so a test can notice speech that should have been held
    // back.
    bool PlayPhrases(const std::wstring& text) override {
        calls.push_back(L"phrases " + text);
        phrases.push_back(text);
        return open;
    }
    bool PlayArchiveFile(const std::wstring& archive, const std::wstring& entry) override {
        calls.push_back(L"archive " + archive + L"|" + entry);
        return open;
    }
    bool PlayFile(const std::wstring& path) override {
        calls.push_back(L"file " + path);
        return open;
    }
    bool Stop() override {
        calls.push_back(L"stop");
        return open;
    }
    bool Close() override {
        calls.push_back(L"close");
        open = false;
        return true;
    }
    // Mode and volume are stored even while the player is closed and do not appear in calls, so
    // the order of a volume change relative to the texts is not recorded.
    bool SetVolumeMode(int mode) override {
        volumeMode = mode;
        return open;
    }
    int GetVolumeMode() override { return volumeMode; }
    bool SetVolume(int percent) override {
        volumes.push_back(percent);
        volume = percent;
        return open;
    }
    int GetVolume() override { return volume; }

    bool opens = true;  // what the next Open answers
    bool open = false;
    int volume = 100;
    int volumeMode = 0;
    std::vector<std::wstring> calls;
    std::vector<std::wstring> phrases;
    std::vector<int> volumes;
};

class FakeAddressDatabase final : public testsupport::NullAddressDatabase {
public:
    void ResetSearchCache() override { ++cacheResets; }

    int cacheResets = 0;
};

class FakeOnboardServer final : public testsupport::NullOnboardServer {
public:
    quor::RefCntPtr<IAddressDatabase> GetAddressDatabase() override { return addressDatabase; }
    // Needs a non-null pointer. The parameters are copied before the callback runs, so they are
    // already recorded while it does.
    bool SetAdviceParams(const AdviceParams* params) override {
        receivedParams.push_back(*params);
        if (onAdviceParams) onAdviceParams();
        return true;
    }
    // Only records the index. The language that GetTmcLanguage answers is set by the test and does
    // not follow it.
    bool SetTmcLanguage(int index) override {
        tmcLanguagesSet.push_back(index);
        return true;
    }
    int GetTmcLanguage() override { return tmcLanguage; }
    // Runs inside SetAdviceParams, as the server's advice notification would under its lock.
    std::function<void()> onAdviceParams;

    int tmcLanguage = -1;
    std::vector<int> tmcLanguagesSet;
    std::vector<AdviceParams> receivedParams;
    // The owning reference to the database, while the link keeps a raw pointer to the same object
    // for the tests.
    quor::RefCntPtr<IAddressDatabase> addressDatabase;
};

class FakePosition final : public IGPSPosition {
public:
    FakePosition(int state, int32_t speed) : state_(state) { data_.speed = speed; }
    int GetFixKind() const override { return state_; }
    // Points into this object and is valid only as long as the position lives.
    const GPSPositionData* GetData() override { return &data_; }

private:
    int state_;
    GPSPositionData data_;
};

class FakeGpsManager final : public IGPSManager {
public:
    quor::IntfPtr<IGPSPosition> GetPositionObject() override { return quor::MakeIntfPtr<IGPSPosition>(position); }
    // Tests replace it to change the fix or the speed between two announcements.
    quor::RefCntPtr<FakePosition> position;
};

class FakeTrafficManager final : public ITMCManager {
public:
    void OnCalculationStart() override {}
    void OnRouteAvailable() override {}
    bool ConnectReceiver(const std::wstring&, bool, const std::wstring&) override { return false; }
    void DisconnectReceiver() override {}
    // The one notification that is counted; the others have no effect.
    void OnLanguageChanged() override { ++languageChanges; }
    int languageChanges = 0;
};

class FakePoiCategories final : public PoiCategoryTable {
public:
    void AddOvermap(const PoiOvermapEntryPtr&) override {}
    void RemoveOvermap(const PoiOvermapEntryPtr&) override {}
    PoiOvermapEntryPtr FindOvermap(uint32_t) override { return nullptr; }
    const std::map<uint32_t, PoiOvermapEntryPtr>& Overmaps() const override { return overmaps_; }
    // Notes the path and reads no file. The answer comes from the loads flag.
    bool LoadFromFile(const PoiOvermapEntryPtr& entry) override {
        loadedFiles.push_back(entry->GetPath());
        return loads;
    }
    bool ReloadNames() override {
        ++nameReloads;
        return true;
    }

    bool loads = true;
    std::vector<std::wstring> loadedFiles;
    int nameReloads = 0;

private:
    // Stays empty, since adding and removing do nothing.
    std::map<uint32_t, PoiOvermapEntryPtr> overmaps_;
};

// Just enough of the core for a map functionality that hands out the category table.
class FakeMapCore final : public MapCoreLink {
public:
    bool IsCoreOpen() const override { return true; }
    ::IOnboardServer* GetOnboardServer() override { return nullptr; }
    void MapAboutToChange() override {}
    void MapChanged() override {}
    std::wstring GetDataPath() override { return L"\\"; }
    std::shared_ptr<MapAddressDatabase> CreateAddressDatabase(const FileCachePtr&) override { return nullptr; }
    // Hands out the same table each time, so the counts read through the link are those of the
    // table in use by the map functionality.
    std::shared_ptr<PoiCategoryTable> CreatePoiCategoryTable() override { return categories; }
    std::shared_ptr<FakePoiCategories> categories = std::make_shared<FakePoiCategories>();
};

// Hands out each fake while its flag is set; the core is open while `open` is.
class FakeSpeechLink final : public SpeechCoreLink, public SpeechCoreLink::Core {
public:
    FakeSpeechLink() {
        // The reference takes over the database created below. The raw pointer stays usable for as
        // long as the server keeps that reference.
        server.addressDatabase = quor::RefCntPtr<IAddressDatabase>(addressDatabase);
        map = std::make_unique<MapFunctionality>(mapCore, 64, L"\\RariDid.ini", L"");
    }
    bool IsCoreOpen() const override { return open; }
    IAudioPlayer* GetAudioPlayer() override { return withPlayer ? &player : nullptr; }
    Onboard::IOnboardServer* GetOnboardServer() override { return withServer ? &server : nullptr; }
    SpeechCoreLink::Core* GetCore() override { return withCore ? this : nullptr; }
    void ReleaseAddressCaches() override { ++addressCacheReleases; }
    // A cleared flag hides the component but does not destroy it, so a test can take it away and
    // bring it back with its recordings intact.
    IGPSManager* GetGPSManager() override { return withGps ? &gps : nullptr; }
    MapFunctionality* GetMapFunctionality() override { return withMap ? map.get() : nullptr; }
    ITMCManager* GetTMCManager() override { return withTraffic ? &traffic : nullptr; }

    // Reaches the table through the map core and so works even while the map functionality is
    // withheld.
    FakePoiCategories& Categories() { return *mapCore->categories; }

    bool open = true;
    bool withPlayer = true;
    bool withServer = true;
    bool withCore = true;
    bool withGps = true;
    bool withMap = true;
    bool withTraffic = true;
    FakeAudioPlayer player;
    FakeAddressDatabase* addressDatabase = new FakeAddressDatabase;  // owned by the server's reference
    FakeOnboardServer server;
    FakeGpsManager gps;
    FakeTrafficManager traffic;
    std::shared_ptr<FakeMapCore> mapCore = std::make_shared<FakeMapCore>();
    // Built in the constructor's body, when mapCore already exists. It is declared after mapCore
    // and is therefore destroyed first.
    std::unique_ptr<MapFunctionality> map;
    int addressCacheReleases = 0;
};

}  // namespace speechtest

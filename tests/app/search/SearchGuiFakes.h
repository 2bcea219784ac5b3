#pragma once
// Scripted search requests behind ISearchRequest, list fillers, a link with chosen database
// feature byte and target-list sources, and the fixture that sets up and clears the
// process-wide state the manager touches (command handler, filler registry, result proxy,
// settings with three radius values).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"
#include "app/shell/CFillerUpdateRegistry.h"
#include "app/shell/CommandRemoval.h"
#include "engine/routing/nearby/SearchDatabaseInfo.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "foundation/settings/SettingsStore.h"
#include "gui/framework/CGUICommandHandler.h"
#include "app/search/ISearchManagerLink.h"
#include "app/search/ISearchRequest.h"
#include "app/search/SearchManager.h"
#include "search/results/GeoResultProxy.h"
#include "tests/search/overmap/OvermapFakes.h"
#include "tests/support/SettingsDocuments.h"
#include "tests/support/TempDeviceRoot.h"

namespace searchguitest {

using Log = std::vector<std::string>;

// A filler whose runs nobody looks at: the tests only pass it around.
class IdleFiller : public CBaseFillerCmd {
public:
    IdleFiller() : CBaseFillerCmd(1, nullptr) {}
    void Do() override {}
};

// Logs every call as "<id> <call>"; fillers are kept as a real request keeps them, and
// releasing them takes them out of the filler-update registry as well.
class FakeRequest : public ISearchRequest {
public:
    FakeRequest(Log& log, int id, int results = 0) : log_(log), id_(id), results_(results) {}
    ~FakeRequest() override { Note("deleted"); }

    bool AddFiller(CBaseFillerCmd* filler) override {
        Note("add");
        if (failAll || filler == nullptr || Has(filler)) return false;
        fillers.push_back(filler);
        return true;
    }
    bool HasFiller(CBaseFillerCmd* filler) override {
        if (failAll) return false;
        return filler == nullptr ? !fillers.empty() : Has(filler);
    }
    bool RemoveFiller(CBaseFillerCmd* filler) override {
        Note("remove");
        auto found = std::find(fillers.begin(), fillers.end(), filler);
        if (failAll || found == fillers.end()) return false;
        fillers.erase(found);
        return true;
    }
    bool RemoveAllFillers() override {
        Note("release");
        if (onRelease) onRelease();
        if (failAll) return false;
        std::vector<CBaseFillerCmd*> released;
        released.swap(fillers);
        // As the real request does; the registry calls back into the manager.
        if (auto registry = CFillerUpdateRegistry::GetInstance()) {
            for (CBaseFillerCmd* filler : released) (void)registry->Unregister(filler);
        }
        return true;
    }
    int GetRequestKind() override { return -1; }
    void Detach() override { Note("detach"); }
    bool Start() override {
        Note("start");
        if (failAll) return false;
        running = true;
        return true;
    }
    bool Pause() override {
        Note("pause");
        running = false;
        return !failAll;
    }
    bool Resume() override {
        Note("resume");
        if (failAll) return false;
        running = true;
        return true;
    }
    bool Stop() override {
        Note("stop");
        running = false;
        return !failAll;
    }
    bool IsRunning() override { return running && !failAll; }
    int GetResultCount() override { return failAll ? -1 : results_; }
    int GetId() override { return failAll ? -1 : id_; }

    void SetResults(int results) { results_ = results; }

    std::vector<CBaseFillerCmd*> fillers;
    bool running = false;
    bool failAll = false;
    std::function<void()> onRelease;

private:
    bool Has(CBaseFillerCmd* filler) const {
        return std::find(fillers.begin(), fillers.end(), filler) != fillers.end();
    }
    void Note(const std::string& call) { log_.push_back(std::to_string(id_) + " " + call); }

    Log& log_;
    int id_;
    int results_;
};

// A request and the counted pointer the manager holds of it.
struct Request {
    FakeRequest* fake;
    SearchRequestPtr ptr;
};
inline Request MakeRequest(Log& log, int id, int results = 0) {
    auto* fake = new FakeRequest(log, id, results);
    return {fake, SearchRequestPtr(fake)};
}

class FakeDatabaseInfo : public SearchDatabaseInfo {
public:
    explicit FakeDatabaseInfo(uint8_t byte5) : SearchDatabaseInfo(nullptr), byte5_(byte5) {}
    uint8_t GetFeatureByte5() override { return byte5_; }

private:
    uint8_t byte5_;
};

// A storage that only says which source it stands for: its name.
inline IRouteStoragePtr MakeStorage(const std::wstring& name) {
    using overmaptest::FakeRouteStorage;
    return quor::MakeIntfPtr<IRouteStorage>(quor::RefCntPtr<FakeRouteStorage>(new FakeRouteStorage(name)));
}

// The name a source answers, "" for none.
inline std::wstring SourceName(const IRouteStoragePtr& source) { return source ? source->GetName(0) : L""; }

class FakeLink : public ISearchManagerLink {
public:
    SearchDatabaseInfoPtr GetDatabaseInfo() override {
        if (onDatabaseInfo) onDatabaseInfo();
        if (!hasFacade) return nullptr;
        return SearchDatabaseInfoPtr(new FakeDatabaseInfo(byte5));
    }
    IRouteStoragePtr GetStoredTargetListSource() override { return MakeStorage(L"stored"); }
    IRouteStoragePtr GetOvermapTargetListSource() override { return MakeStorage(L"overmap"); }
    IRouteStoragePtr CreateRouteStorage(const wchar_t* path) override { return MakeStorage(L"route " + std::wstring(path)); }

    bool hasFacade = true;
    uint8_t byte5 = 1;
    std::function<void()> onDatabaseInfo;
};

class SearchGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetState();
        CGUICommandHandler::CreateInstance();
        CountedPtr<SettingsStore> store = SettingsStore::GetInstance();
        store->SetBasePath(L"\\Qelmo\\");
        WriteSettingsDocuments(
            root, L"\\Qelmo\\Settings",
            {.application = "<NearbySearch><Radius>500</Radius><Radius>2000</Radius><Radius>10000</Radius>"
                            "</NearbySearch>\n",
             .language = "<Language>2</Language>\n"});
        ASSERT_EQ(store->Load(), SettingsStore::kLoadOk);
        manager = SearchManager::GetInstance();
        ASSERT_TRUE(manager);
        manager->SetLink(&link);
    }
    void TearDown() override {
        manager = nullptr;
        ResetState();
        CGUICommandHandler::DeleteInstance();
        SettingsStore::ResetInstanceForTesting();
    }
    static void ResetState() {
        CFillerUpdateRegistry::ResetForTesting();
        SearchManager::ResetForTesting();
        geo_result_proxy_testing::Reset();
    }
    // Queues the command and runs one pass of the handler.
    static void Run(CGUICommand* command) {
        CGUICommandHandler::GetInstance()->AddCommand(command);
        CGUICommandHandler::GetInstance()->Process();
    }
    // Commands in any queue of the handler.
    static int32_t LiveCommands() {
        CGUICommandHandler* handler = CGUICommandHandler::GetInstance();
        int32_t count = 0;
        for (auto queue : {CGUICommandHandler::Queue::Idle, CGUICommandHandler::Queue::Waiting,
                           CGUICommandHandler::Queue::Working, CGUICommandHandler::Queue::Completed}) {
            count += handler->GetQueueLength(queue);
        }
        return count;
    }
    // Registers the filler with the registry under the manager, as the register command does.
    void RegisterFiller(CBaseFillerCmd* filler) {
        ASSERT_TRUE(CFillerUpdateRegistry::GetInstance()->Register(
            filler, std::make_unique<SearchManagerServiceHandle>(manager)));
    }

    TempDeviceRoot root;
    FakeLink link;
    Log log;
    SearchManagerPtr manager;
};

}  // namespace searchguitest

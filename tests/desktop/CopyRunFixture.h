#pragma once
// The copier run whole in this process: the dialog's window and loop on the test thread,
// the worker and forwarder on theirs, over the fake remote API, registry and OS version.
// Sleeps are recorded with the number of device calls made before them, not slept.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "desktop/updater/CopyApp.h"
#include "desktop/updater/ILocalFiles.h"
#include "tests/desktop/UpdaterFixture.h"

namespace desktoptest {

class CopyRunTest : public ::testing::Test {
protected:
    static constexpr uint64_t kPlentyFree = 1ull << 30;

    void SetUp() override {
        Fresh();
        folder.WriteHelper();
    }
    // A new front end and device for the next run.
    void Fresh() {
        ui_ = std::make_unique<RecordingUi>();
        api_ = std::make_unique<RecordingRemoteApi>();
        api_->invokeOutput = FreeSpaceAnswer(kPlentyFree);
    }
    RecordingUi& Ui() { return *ui_; }
    RecordingRemoteApi& Api() { return *api_; }

    // The exit status; beforeRun sees the app before its dialog starts.
    int Run(const std::function<void(CopyApp&)>& beforeRun = nullptr) {
        CopyApp app(CopyApp::Parts{*ui_, *api_, registry, os, files, programFolder.value_or(folder.WidePath()),
                                   [this](uint32_t ms) { sleeps.emplace_back(ms, api_->Calls().size()); },
                                   &interrupted, workerCanStart});
        current = &app;
        if (beforeRun) beforeRun(app);
        const int status = app.Run();
        dialogResult = app.DialogResult();
        total = app.Shared().totalBytes.load();
        current = nullptr;
        return status;
    }

    // Index of the first (or last) device call made as given; -1 when none.
    int CallIndex(const std::string& call, bool last = false) const {
        const std::vector<std::string>& calls = api_->Calls();
        int found = -1;
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i] != call) continue;
            found = static_cast<int>(i);
            if (!last) break;
        }
        return found;
    }
    int Calls(const std::string& call) const {
        int n = 0;
        for (const std::string& made : api_->Calls()) n += made == call ? 1 : 0;
        return n;
    }

    ProgramFolder folder;
    std::unique_ptr<RecordingUi> ui_;
    std::unique_ptr<RecordingRemoteApi> api_;
    FakeRegistry registry;
    FakeOsVersion os;
    HostLocalFiles files;
    std::optional<std::wstring> programFolder;
    bool workerCanStart = true;
    std::atomic<bool> interrupted{false};
    std::vector<std::pair<uint32_t, size_t>> sleeps;
    CopyApp* current = nullptr;
    int dialogResult = -1;
    uint64_t total = 0;
};

}  // namespace desktoptest

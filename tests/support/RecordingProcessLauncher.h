/*
 * Construction registers the object with the platform and destruction unregisters it; in between,
 * Launch stores the two strings it is given and returns the scripted result. One mutex guards both
 * the list and the result, so launches may come from a thread other than the test's.
 */
#pragma once
// A process launcher that records what it is asked to start and answers as scripted; it is
// the process's launcher while it lives.
#include <mutex>
#include <string>
#include <vector>

#include "platform/process/ProcessLauncher.h"

class RecordingProcessLauncher final : public platform::ProcessLauncher {
public:
    struct Start {
        std::wstring devicePath;
        std::wstring commandLine;
        bool operator==(const Start&) const = default;
    };

    RecordingProcessLauncher() { platform::SetProcessLauncher(this); }
    // Null is set, not an earlier launcher, so the lifetimes of two instances must not overlap.
    ~RecordingProcessLauncher() override { platform::SetProcessLauncher(nullptr); }
    // A copy's destructor would unregister the launcher while the first object still lives.
    RecordingProcessLauncher(const RecordingProcessLauncher&) = delete;
    RecordingProcessLauncher& operator=(const RecordingProcessLauncher&) = delete;

    bool Launch(const std::wstring& devicePath, const std::wstring& commandLine) override {
        std::lock_guard lock(mutex_);
        starts_.push_back({devicePath, commandLine});
        return succeeds_;
    }

    void SetSucceeds(bool succeeds) {
        std::lock_guard lock(mutex_);
        succeeds_ = succeeds;
    }
    std::vector<Start> Starts() const {
        std::lock_guard lock(mutex_);
        return starts_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Start> starts_;
    bool succeeds_ = true;
};

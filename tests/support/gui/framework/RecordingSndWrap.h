#pragma once
// A sound wrapper for tests: logs LoadSnd and UnloadSnd ("LoadSnd <path> <id> <device>",
// "UnloadSnd <id>") and plays nothing.
#include <string>
#include <vector>

#include "gui/framework/CSndWrap.h"

namespace testsupport {

class RecordingSndWrap : public CSndWrap {
public:
    // Installs a new instance; null when a sound wrapper exists already.
    static RecordingSndWrap* CreateInstance();

    const std::vector<std::string>& Calls() const { return calls_; }

    bool Init() override { return true; }
    int32_t GetVolume() override { return 0; }
    bool PauseSnd(const int32_t&) override { return true; }
    bool Play(const int32_t& soundId, const int32_t& flags) override;
    bool Resume(const int32_t&) override { return true; }
    bool SetVolume(uint32_t) override { return true; }
    bool Stop(const int32_t&) override { return true; }
    void LoadSnd(const CGUIString& fileName, const int32_t& soundId, int32_t deviceId) override;
    void UnloadSnd(const int32_t& soundId, const int32_t& unused) override;

private:
    std::vector<std::string> calls_;
};

}  // namespace testsupport

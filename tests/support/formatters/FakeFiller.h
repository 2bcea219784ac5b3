#pragma once
// A filler that counts its runs and formats nothing; its target is a GUI object that a
// test makes present or absent.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CGUIObject;

namespace testsupport {

class FakeFiller : public CBaseFillerCmd {
public:
    // deletions, when given, counts the filler's own deletion.
    explicit FakeFiller(int32_t targetId, int* deletions = nullptr, std::unique_ptr<CFormatter> formatter = nullptr)
        : CBaseFillerCmd(targetId, std::move(formatter)), deletions_(deletions) {}
    ~FakeFiller() override;
    void Do() override;

    // Runs that found their target.
    int Runs() const { return runs_; }

private:
    int* deletions_;
    int runs_ = 0;
};

// Switches a target object on and off under the GUI root.
class FillerTarget {
public:
    explicit FillerTarget(int32_t objectId, bool present = true);
    ~FillerTarget();
    FillerTarget(const FillerTarget&) = delete;
    FillerTarget& operator=(const FillerTarget&) = delete;

    void SetPresent(bool present);
    bool IsPresent() const { return object_ != nullptr; }

private:
    int32_t objectId_;
    CGUIObject* object_ = nullptr;
};

}  // namespace testsupport

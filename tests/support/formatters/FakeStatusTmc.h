#pragma once
// A TMC manager whose status and filtered-list length the test sets, for the status-bar
// and menu formatters.
#include <string>
#include <vector>

#include "engine/tmc/ITMCManager.h"
#include "engine/tmc/TmcManagerTypes.h"

namespace testsupport {

// A list of the given length that is never walked.
class CountedTmcEntries : public TmcEntryIterator {
public:
    explicit CountedTmcEntries(int count) : count_(count) {}
    void Next() override {}
    TmcMessageRef Current() const override { return nullptr; }
    bool IsValid() const override { return false; }
    int GetPosition() const override { return 0; }
    int GetCount() const override { return count_; }

private:
    int count_;
};

class FakeStatusTmc : public ITMCManager {
public:
    void OnCalculationStart() override {}
    void OnRouteAvailable() override {}
    bool ConnectReceiver(const std::wstring&, bool, const std::wstring&) override { return false; }
    void DisconnectReceiver() override {}
    void OnLanguageChanged() override {}
    TmcStatus GetStatus() override { return status; }
    TmcEntryIteratorPtr GetMessageList(int mask) override {
        masks.push_back(mask);
        return listed < 0 ? nullptr : TmcEntryIteratorPtr(new CountedTmcEntries(listed));
    }

    TmcStatus status;
    int listed = -1;  // no list
    std::vector<int> masks;
};

}  // namespace testsupport

#pragma once
// A facade over the recording fakes, in a temporary device root, with the debug trace
// captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "navcore/core/RariDidCoreImpl.h"
#include "tests/navcore/core/CoreFakes.h"
#include "tests/support/TempDeviceRoot.h"

namespace navcoretest {

// The format texts that reach the debug trace while it lives.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    const std::vector<std::wstring>& Lines() const;
    // The texts that begin with "Created ".
    std::vector<std::wstring> Created() const;
};

class CoreFixture : public ::testing::Test {
protected:
    RariDidCoreImpl& MakeCore();
    RariDidCoreImpl& OpenCore();
    // Every held component, in the order of the facade's member list.
    void CreateAll();

    TempDeviceRoot root_;
    TraceCapture trace_;
    CallLog log_;
    FakeComponents fakes_{log_};
    RariDidCoreImpl::Ptr core_;
};

}  // namespace navcoretest

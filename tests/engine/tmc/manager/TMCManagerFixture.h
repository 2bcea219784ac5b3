#pragma once
// The traffic manager over the fake core link, with a recording in the device root for
// port 0 of the combined receiver.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/tmc/icons/TmcEventIconStore.h"
#include "tests/engine/tmc/manager/TmcManagerFakes.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/GpsTmcRecordingWriter.h"

namespace tmcmanagertest {

inline constexpr wchar_t kManagerIni[] = L"\\RariDid.ini";

class TMCManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::GpsTmcRecordingWriter recording;
        recording.Sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
        root.WriteFile(TMCManagerImpl::kRecordingPath, recording.Str());
    }
    void TearDown() override {
        manager.reset();
        TmcEventIconStore::DestroyInstance();
    }
    TMCManagerImpl& Make() {
        manager = std::make_unique<TMCManagerImpl>(quor::MakeIntfPtr<TmcCoreLink>(link), kManagerIni);
        return *manager;
    }
    FakeTunerControl& Control() { return *link->server.control; }
    std::vector<FakeTunerControl::Sent> Commands() {
        std::lock_guard guard(Control().mutex);
        return Control().commands;
    }
    // Messages as the service announces them.
    void Add(const TmcMessagePtr& message) { link->server.service->AddedListeners().Notify(message); }

    TempDeviceRoot root;
    quor::RefCntPtr<FakeCoreLink> link{new FakeCoreLink};
    std::unique_ptr<TMCManagerImpl> manager;
};

}  // namespace tmcmanagertest

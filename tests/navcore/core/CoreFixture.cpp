/*
 * Records debug trace texts in one list shared by the whole test program and builds the facade
 * over the recording fakes. A TraceCapture empties that list and installs Collect as the sink
 * until its destructor removes it. MakeCore leaves the core closed, OpenCore opens it as well, and
 * CreateAll expects the open core.
 */
#include "tests/navcore/core/CoreFixture.h"

#include <mutex>

#include "engine/render/junction/IJunctionViewDrawer.h"
#include "engine/render/schematic/ISchematicViewDrawer.h"
#include "foundation/errors/DebugTrace.h"

namespace navcoretest {

namespace {

std::mutex traceLock;
std::vector<std::wstring> traceLines;

void Collect(const wchar_t* format) {
    std::lock_guard guard(traceLock);
    // Only the format text is kept, without its arguments, so expected lines still contain %d and
    // %s.
    traceLines.emplace_back(format);
}

}  // namespace

TraceCapture::TraceCapture() {
    traceLines.clear();
    SetDebugTraceSink(&Collect);
}

TraceCapture::~TraceCapture() { SetDebugTraceSink(nullptr); }

const std::vector<std::wstring>& TraceCapture::Lines() const { return traceLines; }

std::vector<std::wstring> TraceCapture::Created() const {
    std::vector<std::wstring> created;
    for (const std::wstring& line : traceLines) {
        // With start position 0, rfind matches at the beginning of the line or not at all.
        if (line.rfind(L"Created ", 0) == 0) created.push_back(line);
    }
    return created;
}

RariDidCoreImpl& CoreFixture::MakeCore() {
    core_ = RariDidCoreImpl::Ptr(new RariDidCoreImpl(RariDidCoreImpl::kCacheKilobytes, L"", L"", L"", fakes_.Creators()));
    return *core_;
}

RariDidCoreImpl& CoreFixture::OpenCore() {
    MakeCore();
    EXPECT_TRUE(core_->Open());
    return *core_;
}

void CoreFixture::CreateAll() {
    EXPECT_TRUE(core_->GetLogFacility(true));
    EXPECT_TRUE(core_->GetAddressSearch(true));
    EXPECT_TRUE(core_->GetRouting(true));
    EXPECT_TRUE(core_->GetPOIWarner(true));
    EXPECT_TRUE(core_->GetSchematicViewDrawer());
    EXPECT_TRUE(core_->GetJunctionViewDrawer());
}

}  // namespace navcoretest

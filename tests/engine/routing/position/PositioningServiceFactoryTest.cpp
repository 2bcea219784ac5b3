#include <gtest/gtest.h>

#include <new>
#include <string>

#include "engine/routing/position/IPositioningService.h"
#include "foundation/pointers/IntfPtr.h"

namespace {

// Answers every operation with nothing; records what the factory handed it.
class NullService : public IPositioningService {
public:
    NullService(const MapDatabasePtr& engine, const wchar_t* path) : engine(engine), path(path ? path : L"") {}
    const wchar_t* GetVersion() const override { return L""; }
    const IErrorInfo* GetErrorInfo() const override { return nullptr; }
    bool GetPosition(PositionInfo&) override { return false; }
    void SetRoute(const RouteResult*) override {}
    void SetRoadGraph(const quor::RefCntPtr<RouterService>&) override {}
    void ReplaceMapMatcher(int, const MapDatabasePtr&) override {}
    bool Command(int) override { return false; }
    bool EnableMatchedLog(const wchar_t*) override { return true; }
    bool DisableMatchedLog() override { return true; }
    bool StartSourceLog(const wchar_t*) override { return false; }
    bool StopSourceLog() override { return false; }
    bool PushSourceText(const wchar_t*) override { return false; }
    quor::IntfPtr<PosSysConfig> GetConfiguration() override { return nullptr; }
    const wchar_t* GetMapMatcherVersion() override { return L""; }
    const wchar_t* GetSourceVersion() override { return L""; }
    bool ReservedQuery1() override { return true; }
    bool ReservedQuery2() override { return true; }
    void ResetMapMatcher() override {}
    quor::RefCntPtr<TextFeedSource> OpenTextFeedSource() override { return nullptr; }
    bool CloseTextFeedSource() override { return false; }

    MapDatabasePtr engine;
    std::wstring path;
};

IPositioningServicePtr MakeNull(const MapDatabasePtr& engine, const wchar_t* path) {
    return IPositioningServicePtr(new (std::nothrow) NullService(engine, path));
}

class PositionCounter : public EventTarget {
public:
    void OnPosition(const PositionInfo& p) {
        ++count;
        lastLongitude = p.longitude;
    }
    int count = 0;
    float lastLongitude = 0.0f;
};

TEST(PositioningServiceFactoryTest, CreatesThroughTheRegisteredFactoryOnly) {
    SetPositioningServiceFactory(nullptr);
    EXPECT_EQ(CreatePositioningServiceFor(nullptr), nullptr);

    SetPositioningServiceFactory(&MakeNull);
    IPositioningServicePtr service = CreatePositioningServiceFor(nullptr, L"\\x\\spgps.ini");
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(static_cast<NullService*>(service.Get())->path, L"\\x\\spgps.ini");
    EXPECT_EQ(static_cast<NullService*>(CreatePositioningServiceFor(nullptr).Get())->path, L"");
    SetPositioningServiceFactory(nullptr);
}

TEST(PositioningServiceFactoryTest, PositionListenersReceiveTheRecordUntilRemoved) {
    NullService service(nullptr, nullptr);
    PositionCounter listener;
    ASSERT_TRUE(service.GetPositionListeners().Add(listener, &PositionCounter::OnPosition));
    PositionInfo p;
    p.longitude = 7.5f;
    service.GetPositionListeners().Raise(p);
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(listener.lastLongitude, 7.5f);
    service.GetPositionListeners().Remove(listener);
    service.GetPositionListeners().Raise(p);
    EXPECT_EQ(listener.count, 1);
}

}  // namespace

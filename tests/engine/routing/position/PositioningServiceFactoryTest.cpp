/*
 * Checks that positioning services come from whatever factory function is registered, and that
 * position listeners get each raised record until they are removed. The factory is a process-wide
 * setting, so the test that registers one clears it before and after. A stub service stands in for
 * a real one and keeps its arguments for inspection.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include "engine/routing/position/IPositioningService.h"
#include "foundation/pointers/IntfPtr.h"
#include "tests/support/NullPositioningService.h"

namespace {

// Answers every operation with nothing; records what the factory handed it.
class NullService : public NullPositioningService {
public:
    // A null path is stored as an empty string, since building a std::wstring from null is
    // undefined.
    NullService(const MapDatabasePtr& engine, const wchar_t* path) : engine(engine), path(path ? path : L"") {}
    bool Command(int) override { return false; }

    MapDatabasePtr engine;
    std::wstring path;
};

IPositioningServicePtr MakeNull(const MapDatabasePtr& engine, const wchar_t* path) {
    // With std::nothrow a failed allocation gives a null pointer instead of an exception.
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
    // The cast is valid because MakeNull is registered at this point and creates nothing but
    // NullService.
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
    // Removal goes by the listener object, and the second Raise must leave the count at 1.
    service.GetPositionListeners().Remove(listener);
    service.GetPositionListeners().Raise(p);
    EXPECT_EQ(listener.count, 1);
}

}  // namespace

// One pass of the formatters that the controller's position event re-runs on the map
// screen: trip indicator, speed field, direction field and GPS information, from a fixed
// position record and route progress. The peer makes the same texts the way a user would:
// the values read straight from the record and printed with snprintf and strftime, the
// distance rounded by hand.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/formatters/map/CDirectionFieldFormatter.h"
#include "app/formatters/map/MapScreenEngine.h"
#include "app/formatters/map/MapStatusFormatters.h"
#include "app/formatters/map/RouteOverviewFormatters.h"
#include "app/formatters/status/CGPSInfoFormatter.h"
#include "app/formatters/status/CoreComponents.h"
#include "app/formatters/status/GpsPositionSource.h"
#include "app/shell/controller/CNavAppController.h"
#include "bench/RatioReporter.h"
#include "tests/app/shell/controller/FakeGpsPosition.h"
#include "tests/support/NullRouteManager.h"

namespace {

// Times one pass of four map-screen formatters against the same kind of texts built by hand with
// the C library. A fixture, built once by SetUp, installs a stub engine, default routing flags, a
// fixed position and a null route manager, so that the inputs stay the same from one iteration to
// the next. Each benchmark calls SetUp before its loop, which keeps that installation out of the
// measured time. main pairs the full pass with the peer loop by their registered names, so
// renaming either function means changing those strings too.
class BenchMapScreenEngine final : public MapScreenEngine {
public:
    MapViewControl* Map() override { return nullptr; }
    void SetSpeedDependentVolume(bool) override {}
    bool HasBluetooth() override { return false; }
    // The peer loop repeats 23456 and 1800 as literals. Change them in both places, or the two
    // sides will format different values.
    bool GetRouteProgress(RouteProgress& out) override {
        out.remainingDistance = 23456;
        out.remainingTime = 1800;
        return true;
    }
    bool HasSchematicPicture(bool) override { return false; }
    std::vector<GeoResultPtr> SearchResults(const SearchBasePtr&) override { return {}; }
};

struct MapScreenSetUp {
    MapScreenSetUp() {
        // The override receives the address of a member, so this object must not move or die while
        // formatters still run. The static in SetUp gives it that lifetime.
        OverrideMapScreenEngineForTesting(&engine);
        OverrideRoutingFlagsForTesting(RoutingFlags{});
        position = shelldevicetest::MakeFix(11.5761f, 48.1374f);
        position->data.speed = 87;
        position->data.heading = 131;
        position->data.height = 519;
        position->data.quality = 1.2f;
        OverrideGpsPositionForTesting(shelldevicetest::AsPosition(position));
        // The condition tests the pointer it declares: without a controller the null route manager
        // is simply not installed, and the rest of the fixture still stands.
        if (CountedPtr<CNavAppController> controller = CNavAppController::GetInstance()) {
            controller->SetRouteManager(quor::MakeIntfPtr<IRouteManager>(
                quor::RefCntPtr<testsupport::NullRouteManager>(new testsupport::NullRouteManager())));
        }
    }

    BenchMapScreenEngine engine;
    shelldevicetest::FakeGpsPositionPtr position;
};

// The local static runs the constructor on the first call and returns the same object afterwards.
// The library may call one benchmark function several times while it settles on an iteration
// count, and the overrides are still installed only once.
MapScreenSetUp& SetUp() {
    static MapScreenSetUp setUp;
    return setUp;
}

void BM_MapScreenEvent1Formatters(benchmark::State& state) {
    SetUp();
    CTripIndicatorFormatter trip;
    CMapSpeedFormatter speed;
    CDirectionFieldFormatter direction;
    CGPSInfoFormatter gps(0);
    for (auto _ : state) {
        // The records are created inside the loop, so building and destroying them counts towards
        // the pass, just as PeerTexts does in the peer.
        TripIndicatorData tripData;
        MapSpeedData speedData;
        DirectionFieldData directionData;
        GPSInfoData gpsData;
        benchmark::DoNotOptimize(trip.GetData(tripData));
        benchmark::DoNotOptimize(speed.GetData(speedData));
        benchmark::DoNotOptimize(direction.GetData(directionData));
        benchmark::DoNotOptimize(gps.GetData(gpsData));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MapScreenEvent1Formatters);

// Each formatter alone, to see where a pass goes.
template <class Formatter, class Record, class... Args>
void BM_OneFormatter(benchmark::State& state, Args... args) {
    SetUp();
    // With no arguments this still defines a value-initialised object: a pack expansion that turns
    // out empty is not reread as a function declaration.
    Formatter formatter(args...);
    for (auto _ : state) {
        Record record;
        benchmark::DoNotOptimize(formatter.GetData(record));
    }
}
BENCHMARK_TEMPLATE(BM_OneFormatter, CTripIndicatorFormatter, TripIndicatorData);
BENCHMARK_TEMPLATE(BM_OneFormatter, CMapSpeedFormatter, MapSpeedData);
BENCHMARK_TEMPLATE(BM_OneFormatter, CDirectionFieldFormatter, DirectionFieldData);
// A wrapper supplies the constructor argument 0, which the plain template registrations above have
// no place for.
void BM_OneGpsInfoFormatter(benchmark::State& state) { BM_OneFormatter<CGPSInfoFormatter, GPSInfoData>(state, 0); }
BENCHMARK(BM_OneGpsInfoFormatter);

// Turns each char into one wchar_t by value without decoding anything, so it suits only ASCII text
// such as the digits and punctuation printed below.
std::wstring Widen(const char* text) { return std::wstring(text, text + std::char_traits<char>::length(text)); }

struct PeerTexts {
    std::wstring distanceValue;
    std::wstring distanceUnit;
    std::wstring arrival;
    std::wstring amPm;
    std::wstring speedValue;
    std::wstring speedUnit;
    int direction = 0;
    std::wstring gpsTime;
    std::wstring localTime;
    std::wstring longitude;
    std::wstring latitude;
    std::wstring height;
    std::wstring heading;
    std::wstring count;
    std::wstring quality;
    std::wstring speed;
};

void BM_SnprintfEvent1Texts(benchmark::State& state) {
    MapScreenSetUp& setUp = SetUp();
    char buffer[64];
    for (auto _ : state) {
        // The position is fetched anew in every pass, so the peer pays for reaching the record as
        // well as for formatting it.
        quor::IntfPtr<IGPSPosition> position = CurrentGpsPosition();
        const GPSPositionData& data = *position->GetData();
        PeerTexts texts;
        const double km = 23456 / 1000.0;
        // The distance is cut down to tenths before printing. Here 23.456 becomes 234 / 10 = 23.4,
        // and since it is not below 10 the "%.0f" format prints 23. Below 10 the tenth is shown
        // and never rounded up: 9.96 becomes 9.9, not 10.0.
        std::snprintf(buffer, sizeof buffer, km < 10 ? "%.1f" : "%.0f", std::floor(km * 10) / 10);
        texts.distanceValue = Widen(buffer);
        texts.distanceUnit = L"km";
        const std::time_t arrival = std::time(nullptr) + 1800;
        std::tm parts{};
        gmtime_r(&arrival, &parts);
        std::strftime(buffer, sizeof buffer, "%H:%M", &parts);
        texts.arrival = Widen(buffer);
        texts.amPm = L" ";
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(data.speed));
        texts.speedValue = Widen(buffer);
        texts.speedUnit = L"km/h";
        // Adding 23, about half a sector, centres the eight 45-degree sectors on their directions.
        // The fixture's heading 131 gives 154 / 45 = 3, and 350 gives 373 / 45 = 8, which the
        // modulo wraps to 0. The value 8 lies outside the sectors and stands for any fix kind
        // other than 2.
        texts.direction = position->GetFixKind() == 2 ? ((data.heading + 23) / 45) % 8 : 8;
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", data.timeBlock[3], data.timeBlock[4], data.timeBlock[5]);
        texts.gpsTime = Widen(buffer);
        const std::time_t now = std::time(nullptr);
        localtime_r(&now, &parts);
        std::strftime(buffer, sizeof buffer, "%H:%M:%S", &parts);
        texts.localTime = Widen(buffer);
        std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(data.longitude));
        texts.longitude = Widen(buffer);
        std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(data.latitude));
        texts.latitude = Widen(buffer);
        std::snprintf(buffer, sizeof buffer, "%d m", static_cast<int>(data.height));
        texts.height = Widen(buffer);
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(data.heading));
        texts.heading = Widen(buffer);
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(data.count));
        texts.count = Widen(buffer);
        std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(data.quality));
        texts.quality = Widen(buffer);
        std::snprintf(buffer, sizeof buffer, "%d km/h", static_cast<int>(data.speed));
        texts.speed = Widen(buffer);
        // Passing the whole struct makes every text count as used. Otherwise the optimiser could
        // drop work whose result is never read.
        benchmark::DoNotOptimize(texts);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(setUp.position);
}
BENCHMARK(BM_SnprintfEvent1Texts);

}  // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"position event pass: map-screen formatters / snprintf loop",
                                  "BM_MapScreenEvent1Formatters", "BM_SnprintfEvent1Texts"}});
}

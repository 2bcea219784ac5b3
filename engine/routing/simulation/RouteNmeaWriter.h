#pragma once
// Writes calculated routes as a GPS log for the simulated drive: sample points about one
// item step apart along the route shapes, each as a GGA and a VTG sentence of one second
// of simulated time. Lines end with CR LF on every platform, as the replay parser expects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routing/result/RouteResult.h"

namespace platform {
class File;
}

class RouteNmeaWriter {
public:
    static constexpr int kWritten = 0;
    static constexpr int kFailed = 1;

    // fileName is a device path.
    RouteNmeaWriter(std::wstring fileName, std::vector<RouteResult> routes);
    ~RouteNmeaWriter();
    RouteNmeaWriter(const RouteNmeaWriter&) = delete;
    RouteNmeaWriter& operator=(const RouteNmeaWriter&) = delete;

    // kWritten, or kFailed with nothing written: no routes, a result without a route, an
    // empty name, no samples, or a file that cannot be opened or written.
    [[nodiscard]] int Write();

    // The last written position outlives the writer (it stands in for samples on the
    // equator or the prime meridian); tests start from zero.
    static void ResetLastWritten();

private:
    struct RoutePoint {
        float x;
        float y;
        int32_t length;
        int32_t steps;
    };

    [[nodiscard]] bool CollectPoints(const RouteResult& route, std::vector<RoutePoint>& points) const;
    void AddSamples(const std::vector<RoutePoint>& points);
    void AddSample(float x, float y, int32_t length, int32_t steps, double course);
    void AdvanceClock();
    void BuildGga(size_t i);
    void BuildVtg(size_t i);
    [[nodiscard]] bool WriteLine(const std::string& line);

    std::vector<RouteResult> routes_;
    std::wstring fileName_;
    std::string ggaLine_;
    std::string vtgLine_;
    std::vector<float> longitudes_;
    std::vector<float> latitudes_;
    std::vector<int32_t> itemLengths_;
    std::vector<int32_t> stepCounts_;
    std::vector<double> courses_;
    int32_t minimumSteppedLength_ = 1;
    int32_t clock_ = 0;
    int32_t nextMinuteEnd_ = 59;
    int32_t nextHourEnd_ = 5959;
    std::unique_ptr<platform::File> file_;
};

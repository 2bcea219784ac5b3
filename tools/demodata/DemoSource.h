#pragma once
// The demo user's data source (data/demo/demo.txt): the addresses and POIs that become the
// stored targets, the demonstration route's stops, the demo drive's start, destination and
// speed profile. Every fault is a SourceError naming the line.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace demodata {

struct DemoPlace {
    size_t line = 0;
    bool poi = false;
    // An address: town, street and number (empty for a street); a POI: category and name.
    std::string town, street, number;
    std::string category, name;
};

struct DemoSource {
    static constexpr size_t kRoadClasses = 7;

    DemoPlace home;
    std::vector<DemoPlace> favourites;
    std::vector<DemoPlace> recent;
    DemoPlace start;
    DemoPlace destination;
    std::vector<DemoPlace> tour;
    // km/h per road class; each line that set one.
    std::array<double, kRoadClasses> classSpeed{};
    std::array<size_t, kRoadClasses> classSpeedLine{};
    double turnAcceleration = 0.0;  // m/s²
    double standSeconds = 0.0;
};

DemoSource ReadDemoSource(const std::string& path);
// The same from the text, `file` naming it in errors.
DemoSource ParseDemoSource(const std::string& file, const std::string& bytes);

}  // namespace demodata

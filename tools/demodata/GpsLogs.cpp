#include "tools/demodata/GpsLogs.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "tests/support/writers/NmeaLogWriter.h"
#include "tools/demodata/DemoDrive.h"
#include "tools/demodata/SourceText.h"
#include "tools/regiongen/RegionGen.h"

namespace demodata {

namespace {

constexpr char kParkLog[] = "park.nmea";
constexpr char kDriveLog[] = "drive1.nmea";
// Fix i lies i / kParkRate seconds after the start, so 120 fixes at 1 Hz run from 12:00:00 to
// 12:01:59.
constexpr size_t kParkFixes = 120;
constexpr int kParkRate = 1;  // Hz
// Noon, so that the automatic day/night style shows the day map.
constexpr double kParkStartSecondsOfDay = 12 * 3600.0;
// The tab belongs to the prefix, so a row whose first column merely begins with "town" does not
// match.
constexpr char kTownRow[] = "town\t";

struct Place {
    double latitude = 0.0;
    double longitude = 0.0;
};

// The first town of the manifest: "town<TAB>name<TAB>postcode<TAB>lat<TAB>lon".
Place FirstTown(const std::string& region) {
    const std::string description = ReadUtf8Source(region);
    regiongen::RegionPlan plan;
    std::string error;
    if (!regiongen::ParseRegion(description, region, plan, error)) throw SourceError(region, 0, error);
    // Generated with the same second argument as in CompileDemoRegion, so the position fits the
    // map made from this region.
    std::istringstream manifest(regiongen::Generate(plan, 1).manifest);
    for (std::string line; std::getline(manifest, line);) {
        if (line.rfind(kTownRow, 0) != 0) continue;
        std::vector<std::string> columns;
        std::istringstream fields(line);
        for (std::string column; std::getline(fields, column, '\t');) columns.push_back(column);
        Place place;
        // The column count is tested first, since the two reads index columns 3 and 4.
        if (columns.size() != 5 || std::sscanf(columns[3].c_str(), "%lf", &place.latitude) != 1 ||
            std::sscanf(columns[4].c_str(), "%lf", &place.longitude) != 1) {
            throw SourceError(region, 0, "the region's manifest has a town row without its position: " + line);
        }
        return place;
    }
    throw SourceError(region, 0, "the region has no town");
}

}  // namespace

void InstallGpsLog(const std::string& region, const std::string& target, const std::string& root,
                   const std::string& settings) {
    const std::string name = LowerAscii(std::filesystem::path(target).filename().string());
    if (name == kDriveLog) {
        if (root.empty() || settings.empty()) {
            throw SourceError(region, 0, "the demo drive needs the tree with its map and the settings sources");
        }
        InstallDriveLog(region, root, target, settings);
        return;
    }
    if (name != kParkLog) throw SourceError(region, 0, "no GPS log is made for \"" + name + "\"");
    const Place town = FirstTown(region);
    std::vector<testsupport::TrackPoint> track(kParkFixes);
    for (size_t i = 0; i < track.size(); ++i) {
        testsupport::TrackPoint& point = track[i];
        point.secondsOfDay = kParkStartSecondsOfDay + static_cast<double>(i) / kParkRate;
        point.latitude = town.latitude;
        point.longitude = town.longitude;
        point.speedKmh = 0.0;
        point.course = 0.0;
    }
    testsupport::NmeaLogWriter writer;
    WriteAtomically(target, writer.Write(track));
}

size_t CheckGpsLog(const std::string& hostPath, const std::string& name) {
    std::ifstream in(hostPath, std::ios::binary);
    if (!in) throw SourceError(name, 0, "cannot be read");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t fixes = 0;
    size_t lineNo = 0;
    for (size_t at = 0; at < bytes.size();) {
        ++lineNo;
        const size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) throw SourceError(name, lineNo, "the line does not end in CR LF");
        const std::string line = bytes.substr(at, end - at);
        at = end + 2;
        const size_t star = line.rfind('*');
        // The star must stand exactly two characters before the end: in "$AB*47" it is at index 3
        // and the size is 6.
        if (line.empty() || line[0] != '$' || star == std::string::npos || star + 3 != line.size()) {
            throw SourceError(name, lineNo, "not a framed NMEA sentence");
        }
        const std::string body = line.substr(1, star - 1);
        // Framing the body anew must give back the same bytes, CR LF included, so the checksum's
        // spelling counts as well as its value.
        if (testsupport::FrameNmea(body) != line + "\r\n") {
            throw SourceError(name, lineNo, "wrong checksum");
        }
        // Counting GGA alone keeps a fix from counting twice when a VTG sentence accompanies it.
        if (body.rfind("GPGGA,", 0) == 0) ++fixes;
    }
    if (fixes == 0) throw SourceError(name, 0, "holds no fix");
    return fixes;
}

}  // namespace demodata

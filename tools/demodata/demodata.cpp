// Builds and checks the demo data tree: puts each file in place from its source after
// checking it, reads a built tree back with the program's own readers, and checks the
// encoding of the source folders. Errors are "file:line: message"; the exit code is 1.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/demodata/DemoSource.h"
#include "tools/demodata/DemoTargets.h"
#include "tools/demodata/EncodingCheck.h"
#include "tools/demodata/GpsLogs.h"
#include "tools/demodata/Install.h"
#include "tools/demodata/Readback.h"
#include "tools/demodata/SourceText.h"

namespace {

// Each form listed here matches a name and argument count tested in Run, so a new command or
// optional argument has to be added in both places.
constexpr char kUsage[] =
    "usage: demodata settings SOURCE TARGET PROFILES PROFILE [VALUES]\n"
    "       demodata ini SOURCE TARGET [PROFILES PROFILE]\n"
    "       demodata copy SOURCE TARGET\n"
    "       demodata sfs FOLDER TARGET\n"
    "       demodata map REGION TARGET\n"
    "       demodata tmc REGION TARGET\n"
    "       demodata poicat SOURCE TARGET\n"
    "       demodata rds SOURCE TARGET [REGION]\n"
    "       demodata gps REGION TARGET\n"
    "       demodata gps DEMO-SOURCE TARGET ROOT SETTINGS\n"
    "       demodata targets DEMO-SOURCE ROOT VALUES\n"
    "       demodata readback ROOT MANIFEST KEYS PROFILES PROFILE\n"
    "       demodata encodings SOURCE-ROOT LIST FOLDER...\n"
    "       demodata demo-source SOURCE\n";

// Picks the command by its name and by the exact number of words, where n counts the command
// itself: "copy SOURCE TARGET" is n == 3. A known command with the wrong count matches no branch
// and ends at the usage text, as does an empty command line. Returns the process exit code; a step
// that fails throws instead, and main turns that into 1.
int Run(const std::vector<std::string>& a) {
    const std::string command = a.empty() ? std::string() : a[0];
    const size_t n = a.size();
    if (command == "settings" && n == 5) {
        demodata::InstallSettings(a[1], a[2], a[3], a[4]);
    } else if (command == "settings" && n == 6) {
        demodata::InstallSettings(a[1], a[2], a[3], a[4], a[5]);
    } else if (command == "ini" && n == 3) {
        demodata::InstallProfileFile(a[1], a[2]);
    } else if (command == "ini" && n == 5) {
        demodata::InstallProfileFile(a[1], a[2], a[3], a[4]);
    } else if (command == "copy" && n == 3) {
        demodata::InstallCopy(a[1], a[2]);
    } else if (command == "sfs" && n == 3) {
        demodata::InstallArchive(a[1], a[2]);
    } else if (command == "map" && n == 3) {
        demodata::InstallMap(a[1], a[2]);
    } else if (command == "tmc" && n == 3) {
        demodata::InstallTmcLocations(a[1], a[2]);
    } else if (command == "poicat" && n == 3) {
        demodata::InstallPoiCategories(a[1], a[2]);
    } else if (command == "rds" && (n == 3 || n == 4)) {
        // REGION is optional here; when it is left out, an empty string is passed in its place.
        demodata::InstallBroadcast(a[1], a[2], n == 4 ? a[3] : std::string());
    } else if (command == "gps" && n == 3) {
        demodata::InstallGpsLog(a[1], a[2]);
    } else if (command == "gps" && n == 5) {
        // The longer form of gps also changes what the first argument means: a demo source here, a
        // region in the three-word form.
        demodata::InstallGpsLog(a[1], a[2], a[3], a[4]);
    } else if (command == "targets" && n == 4) {
        demodata::InstallDemoTargets(a[1], a[2], a[3]);
    } else if (command == "readback" && n == 6) {
        // The braces fill ReadbackInputs by position. All five members are strings, so the
        // compiler would not notice two of them swapped; the order must stay root, manifest, keys,
        // profiles, profile.
        const size_t count = demodata::ReadBack({a[1], a[2], a[3], a[4], a[5]});
        std::printf("%zu files of %s read back\n", count, a[2].c_str());
    } else if (command == "encodings" && n >= 4) {
        // n >= 4 guarantees at least one folder: a[1] is the source root, a[2] the list, and
        // everything from a[3] on is a folder.
        const std::vector<std::string> faults =
            demodata::CheckEncodings(a[1], a[2], std::vector<std::string>(a.begin() + 3, a.end()));
        // Faults come back as a list rather than an exception, so one run reports them all before
        // it ends with 1.
        for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
        return faults.empty() ? 0 : 1;
    } else if (command == "demo-source" && n == 2) {
        // The demo user's data source checked on its own, before the map is there.
        const demodata::DemoSource source = demodata::ReadDemoSource(a[1]);
        std::printf("%s: %zu favourites, %zu recent destinations, %zu tour stops\n", a[1].c_str(),
                    source.favourites.size(), source.recent.size(), source.tour.size());
    } else {
        // Exit code 2 sets a wrong call apart from a failed step, which gives 1.
        std::fputs(kUsage, stderr);
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // argv[0] is the program name, so a[0] in Run is the command.
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

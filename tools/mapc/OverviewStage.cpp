/*
 * Picks the segments and features whose codes belong to the overview, simplifies their shapes and
 * adds them to an already compiled map as a second level. AddOverviewLevel sends both kinds
 * through AddElement into one store and one names writer, then settles the coordinate mode from
 * the collected points before building. The level file is edited last, so it must already be in
 * map.files.
 */
#include "tools/mapc/OverviewStage.h"

#include <algorithm>
#include <map>
#include <string>

#include "tests/support/writers/ElementStoreWriter.h"
#include "tests/support/writers/NameFileWriter.h"

namespace mapc {

namespace {

// Douglas-Peucker level of Simplify: about 9 m, a pixel at the overview's closest scale.
constexpr int kSimplifyLevel = 5;
constexpr uint32_t kIndexPageSize = 2048;
constexpr const char* kProfileSection = "[PDA_Profile]\r\n";

// One element of the overview, or false when a latitude lies beyond the 24-bit range.
bool AddElement(const std::vector<MicroPoint>& points, int code, uint8_t letter, const std::string& name,
                uint8_t drawClass, testsupport::ElementStoreWriter& store, testsupport::NameFileWriter& names,
                std::map<std::string, int32_t>& nameRefs) {
    std::vector<std::pair<int32_t, int32_t>> pts;
    // Places keep their points, as only the first is used; other shapes are simplified here, so
    // the range check and the point count given to LineLetter see the reduced shape.
    for (const MicroPoint& p : letter == 't' ? points : Simplify(points, kSimplifyLevel)) {
        const int32_t x = ToFileUnits(p.lon), y = ToFileUnits(p.lat);
        // Returns before the store or the names are touched, so a rejected element leaves nothing
        // in either.
        if (!LatitudeFits(y)) return false;
        pts.emplace_back(x, y);
    }
    const auto type = static_cast<uint16_t>(code);
    testsupport::ElementDef def =
        letter == 't' ? testsupport::PointElement(pts.front().first, pts.front().second, type) : testsupport::Polyline(pts, type);
    def.letter = letter == 'l' ? LineLetter(pts.size()) : letter;
    def.roadClass = drawClass;
    if (!name.empty()) {
        // A name shared by several elements enters the names file once; the 0 is a placeholder,
        // replaced at once by the reference from Add.
        auto [it, added] = nameRefs.emplace(name, 0);
        if (added) it->second = names.Add(name);
        def.nameRef = it->second;
    }
    store.elements.push_back(def);
    return true;
}

}  // namespace

bool InOverview(int code) {
    return (code >= 1010 && code <= 1040) || code == 1500 || code == 1510 || code == 2130 || (code >= 10 && code <= 12);
}

bool AddOverviewLevel(const MapSources& s, CompiledMap& map) {
    testsupport::ElementStoreWriter store;
    store.pageSize = kIndexPageSize;
    testsupport::NameFileWriter names;
    std::map<std::string, int32_t> nameRefs;
    bool fits = true;
    for (const Segment& seg : s.collector.segments) {
        if (!InOverview(seg.code)) continue;
        const auto name = s.collector.lineNames.find(seg.way);
        // After one failure the short circuit skips AddElement for the rest, and the error is
        // reported once, after both loops.
        fits = fits && AddElement(seg.points, seg.code, 'l', name != s.collector.lineNames.end() ? name->second : "",
                                  DrawClassOf(s.desc, 1, seg.code), store, names, nameRefs);
    }
    for (const Feature& f : s.collector.features) {
        // A place takes its front point, which an empty list does not have.
        if (!InOverview(f.code) || f.points.empty()) continue;
        fits = fits && AddElement(f.points, f.code, f.type == 'P' ? 't' : f.type == 'A' ? 'y' : 'l', f.name,
                                  DrawClassOf(s.desc, 1, f.code), store, names, nameRefs);
    }
    // The coordinate mode as level 0 chooses it: signed, every x west, or every x east.
    int32_t minX = 0, maxX = 0;
    // The starting zeros must not count as coordinates: x values from 500 to 900 give 500 and 900,
    // not 0 and 900.
    bool first = true;
    for (const testsupport::ElementDef& e : store.elements)
        for (const auto& [x, y] : e.points) {
            minX = first ? x : std::min(minX, x);
            maxX = first ? x : std::max(maxX, x);
            first = false;
        }
    if (!fits || !CoordinateModeFor(minX, maxX, store.coordinateMode)) {
        s.diag.Error("the overview level spans more than its 24-bit coordinates hold");
        return false;
    }
    const std::string base = s.desc.mapId + "_1";
    const testsupport::ElementStoreFiles files = store.Build();
    map.files.emplace_back(base + ".rid", files.rid);
    map.files.emplace_back(base + ".dat", files.dat);
    map.files.emplace_back(base + ".nam", names.Build());

    const std::string levelName = s.desc.mapId + ".lvl";
    for (auto& [name, bytes] : map.files) {
        if (name != levelName) continue;
        std::string text(bytes.begin(), bytes.end());
        const std::string oldResolution = "Resolution_0=0\r\n";
        const size_t resolution = text.find(oldResolution);
        // Both offsets are taken before the text changes. The replacement lengthens the text by
        // one byte ("0" becomes "10"), so this offset stays right for the insertion only because
        // the section header stands before the key.
        const size_t section = text.find(kProfileSection);
        if (resolution == std::string::npos || section == std::string::npos) break;
        text.replace(resolution, oldResolution.size(), "Resolution_0=" + std::to_string(kOverviewFromScale) + "\r\n");
        text.insert(section + std::char_traits<char>::length(kProfileSection),
                    "YLevel_1=" + base + ".rid\r\nLevel_1=" + base + ".rid\r\nResolution_1=" +
                        std::to_string(kOverviewToScale) + "\r\n");
        bytes.assign(text.begin(), text.end());
        return true;
    }
    s.diag.Error(levelName + ": no level-0 resolution to follow");
    return false;
}

}  // namespace mapc

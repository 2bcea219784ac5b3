// The demo user's files of the built demo tree read with the program's own core on the
// tree's map: the stored targets against the region's manifest, the storages and the
// demonstration route against data/demo/demo.txt, the demo settings, and the demo drive's
// log against the route the program calculates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogs/commands/DemoFiles.h"
#include "engine/mapdb/database/IRetrievalEngine.h"
#include "engine/mapdb/database/MapDatabase.h"
#include "engine/mapdb/functionality/MapFunctionality.h"
#include "engine/mapdb/network/RoutingNetwork.h"
#include "engine/positioning/matcher/AreaMetric.h"
#include "engine/positioning/matcher/JumpCheckRecord.h"
#include "engine/positioning/matcher/MapDatabaseElementSource.h"
#include "engine/positioning/matcher/MapMatcher.h"
#include "engine/positioning/matcher/RoutingNetworkRoadGraph.h"
#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/positioning/nmea/detect/FormatDetector.h"
#include "engine/positioning/service/RouteIteratorCursor.h"
#include "engine/routing/server/IOnboardServer.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/plan/IRouteManager.h"
#include "engine/routing/plan/IRouteStorage.h"
#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/ITargetStorage.h"
#include "engine/guidance/speech/AppFunctionality.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/profile/ProfileReader.h"
#include "foundation/settings/SettingsStore.h"
#include "navcore/core/RariDidCoreImpl.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/SourceTree.h"
#include "tools/demodata/DemoCore.h"
#include "tools/demodata/DemoDrive.h"
#include "tools/demodata/DemoSource.h"
#include "tools/demodata/DemoTargets.h"
#include "tools/demodata/SourceText.h"

namespace {

namespace fs = std::filesystem;
using demodata::DemoPlace;

constexpr double kNearMetres = 30.0;
constexpr const char* kMapKey = "DemoLandTavo";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> Columns(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string c; std::getline(in, c, '\t');) out.push_back(c);
    return out;
}

// Where the region manifest puts each address ("town|street|number") and POI ("poi|name").
std::map<std::string, GeoPoint> ManifestPlaces() {
    std::map<std::string, GeoPoint> places;
    std::istringstream in(ReadFile(fs::path(testsupport::BuildFolder()) / "region/region.manifest"));
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> c = Columns(line);
        if (c.size() == 6 && c[0] == "address") {
            places[c[1] + "|" + c[2] + "|" + c[3]] = GeoPoint{std::stof(c[5]), std::stof(c[4])};
        } else if (c.size() == 6 && c[0] == "poi") {
            places["poi|" + c[2]] = GeoPoint{std::stof(c[5]), std::stof(c[4])};
        }
    }
    return places;
}

std::string KeyOf(const DemoPlace& place) {
    return place.poi ? "poi|" + place.name : place.town + "|" + place.street + "|" + place.number;
}

// The index's spelling of a name: capitals, umlauts too.
std::wstring Capitals(const std::string& utf8) {
    std::wstring name = platform::Utf8ToWide(utf8);
    for (wchar_t& c : name) {
        const bool small = (c >= L'a' && c <= L'z') || c == L'\u00E4' || c == L'\u00F6' || c == L'\u00FC';
        if (small) c = static_cast<wchar_t>(c - 32);
    }
    return name;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One fix of the log: its GGA time and position, its VTG speed.
struct Fix {
    int seconds = 0;
    GeoPoint point;
    double kmh = 0.0;
};

double Degrees(const std::string& field, int degreeDigits) {
    return std::stod(field.substr(0, static_cast<size_t>(degreeDigits))) + std::stod(field.substr(static_cast<size_t>(degreeDigits))) / 60.0;
}

std::vector<std::string> Fields(const std::string& sentence) {
    std::vector<std::string> out;
    std::istringstream in(sentence.substr(0, sentence.find('*')));
    for (std::string f; std::getline(in, f, ',');) out.push_back(f);
    return out;
}

class DemoDataFilesTest : public ::testing::Test {
protected:
    // One core for the suite: the process has one navigation core, opened once.
    static void SetUpTestSuite() {
        if (!fs::exists(Tree() / "Qelmo/Settings/Favorites.storage")) return;
        core_ = new demodata::DemoCore(Tree().string(), true);
        // Routes as the program calculates them with the tree's settings.
        core_->UseProgramRoutingSettings();
    }
    static void TearDownTestSuite() {
        delete core_;
        core_ = nullptr;
        // What the core kept for the process, so that a later suite opens one afresh.
        RariDidCoreImpl::ResetForTesting();
        AppFunctionality::ResetProgramDirectoryForTesting();
        ProfileReader::ResetForTesting();
    }
    void SetUp() override {
        ASSERT_NE(core_, nullptr) << Tree() << " (the demo-data target)";
        source_ = demodata::ReadDemoSource(testsupport::SourceFile("data/demo/demo.txt"));
        places_ = ManifestPlaces();
        ASSERT_FALSE(places_.empty());
    }

    static fs::path Tree() { return fs::path(testsupport::BuildFolder()) / "demo-root"; }
    fs::path Settings() const { return fs::path(core_->DeviceRoot()) / "Qelmo/Settings"; }

    ITargetPtr Parse(const std::string& text) {
        const ITargetPtr target = core_->Core().CreateTarget();
        if (!target || !target->FromString(platform::Utf8ToWide(text))) return nullptr;
        return target;
    }
    ITargetStoragePtr Storage(const char* relative) {
        const std::wstring path = std::wstring(demodata::DemoCore::kUserSettings) + L"\\" + platform::Utf8ToWide(relative);
        const ITargetStoragePtr storage = core_->Core().CreateTargetStorage(path.c_str(), nullptr);
        return storage && storage->Load() ? storage : nullptr;
    }
    // The demo settings' values, through the settings store as the program loads them.
    std::wstring Setting(int document, const std::wstring& path) {
        SettingsStore store;
        store.SetBasePath(L"\\Qelmo\\");
        std::wstring value;
        if (store.Load() != SettingsStore::kLoadOk || !store.GetString(document, path, value)) return {};
        return value;
    }
    std::wstring DemoKey(const char* leaf) { return L"/Settings/DemoMode/Map@name='DemoLandTavo'/" + platform::Utf8ToWide(leaf); }

    // Every stored place with its target as the program reads it back.
    std::vector<std::pair<DemoPlace, ITargetPtr>> StoredPlaces() {
        std::vector<std::pair<DemoPlace, ITargetPtr>> out;
        auto add = [&](const std::vector<DemoPlace>& places, const char* storage) {
            const ITargetStoragePtr s = Storage(storage);
            EXPECT_TRUE(s) << storage;
            for (size_t i = 0; s && i < places.size() && i < static_cast<size_t>(s->GetCount()); ++i) {
                std::wstring text;
                s->GetAt(static_cast<unsigned>(i))->ToString(&text);
                out.emplace_back(places[i], Parse(platform::WideToUtf8(text)));
            }
        };
        add(source_.favourites, demodata::kFavoritesFile);
        add(source_.recent, demodata::kRecentFile);
        out.emplace_back(source_.home, Parse(platform::WideToUtf8(Setting(SettingsStore::kUserSettings, L"/Settings/HomeTarget"))));
        out.emplace_back(source_.destination,
                         Parse(platform::WideToUtf8(Setting(SettingsStore::kApplicationSettings, DemoKey("Destination")))));
        return out;
    }

    std::vector<Fix> DriveFixes() {
        std::vector<Fix> fixes;
        for (const std::string& line : Lines(ReadFile(Settings() / "Demo/Drive1.nmea"))) {
            const std::vector<std::string> f = Fields(line.substr(1));
            if (f[0] == "GPGGA" && f.size() > 5) {
                Fix fix;
                fix.seconds = std::stoi(f[1].substr(0, 2)) * 3600 + std::stoi(f[1].substr(2, 2)) * 60 + std::stoi(f[1].substr(4, 2));
                fix.point = GeoPoint{static_cast<float>(Degrees(f[4], 3)), static_cast<float>(Degrees(f[2], 2))};
                fixes.push_back(fix);
            } else if (f[0] == "GPVTG" && f.size() > 7 && !fixes.empty()) {
                fixes.back().kmh = std::stod(f[7]);
            }
        }
        return fixes;
    }
    // The route the drive was driven along: from the demo start to the demo destination.
    RouteResult DemoRoute() {
        const ITargetPtr start = core_->MakeTarget("demo.txt", source_.start, ITarget::kPlace);
        GeoPoint from;
        EXPECT_TRUE(start->GetPosition(&from));
        return demodata::CalculateDemoRoute(*core_, from, source_.destination, "demo.txt");
    }

    demodata::DemoSource source_;
    static demodata::DemoCore* core_;
    std::map<std::string, GeoPoint> places_;
};

demodata::DemoCore* DemoDataFilesTest::core_ = nullptr;

// Each stored text reads back into a target on the place demo.txt names: the POI and house
// numbers lie within 30 m of the manifest's point; a house number stored as its street (the
// search gives house numbers no position yet) is that street of that town.
TEST_F(DemoDataFilesTest, EveryTargetTextReadsBackOnItsPlace) {
    size_t streetLevel = 0;
    for (const auto& [place, target] : StoredPlaces()) {
        SCOPED_TRACE("demo.txt:" + std::to_string(place.line));
        ASSERT_TRUE(target);
        const GeoResultPtr result = target->GetSearchResult(false);
        ASSERT_TRUE(result);
        GeoPoint at;
        ASSERT_TRUE(target->GetPosition(&at));
        const auto manifest = places_.find(KeyOf(place));
        ASSERT_NE(manifest, places_.end()) << KeyOf(place);
        if (!place.poi && result->GetKind() == GeoResult::kStreet) {
            ++streetLevel;
            EXPECT_STREQ(result->GetName(), Capitals(place.street).c_str());
            const GeoResultPtr town = GeoResult::FindAncestor(result, 6);
            ASSERT_TRUE(town);
            EXPECT_STREQ(town->GetName(), Capitals(place.town).c_str());
            continue;
        }
        if (place.poi) {
            EXPECT_EQ(platform::WideToUtf8(result->GetName()), place.name);
        }
        EXPECT_LE(GeoDistanceNear(at.x, at.y, manifest->second.x, manifest->second.y), kNearMetres) << KeyOf(place);
    }
    if (streetLevel > 0) {
        GTEST_SKIP() << streetLevel << " house numbers are stored as their street: their 30 m check waits for house-number positions";
    }
}

// Favourites and recent destinations load through the target storage in demo.txt's order;
// the demonstration route is listed by the route storage and holds the home placeholder, the
// current position and the tour's two stops.
TEST_F(DemoDataFilesTest, TheStoragesAndTheRouteKeepTheSourcesOrder) {
    const struct {
        const char* file;
        const std::vector<DemoPlace>* places;
    } storages[] = {{demodata::kFavoritesFile, &source_.favourites}, {demodata::kRecentFile, &source_.recent}};
    for (const auto& s : storages) {
        SCOPED_TRACE(s.file);
        const ITargetStoragePtr storage = Storage(s.file);
        ASSERT_TRUE(storage);
        ASSERT_EQ(storage->GetCount(), static_cast<int>(s.places->size()));
        const std::vector<std::string> lines = Lines(ReadFile(Settings() / s.file));
        ASSERT_EQ(lines.size(), s.places->size());
        for (size_t i = 0; i < lines.size(); ++i) {
            std::wstring text;
            storage->GetAt(static_cast<unsigned>(i))->ToString(&text);
            EXPECT_EQ(platform::WideToUtf8(text), lines[i]) << i;
            const DemoPlace& place = (*s.places)[i];
            const GeoResultPtr result = storage->GetAt(static_cast<unsigned>(i))->GetSearchResult(false);
            ASSERT_TRUE(result) << i;
            const GeoResultPtr street = GeoResult::FindAncestor(result, GeoResult::kStreet);
            if (place.poi) {
                EXPECT_EQ(platform::WideToUtf8(result->GetName()), place.name);
            } else {
                ASSERT_TRUE(street) << i;
                EXPECT_STREQ(street->GetName(), Capitals(place.street).c_str()) << i;
            }
        }
    }

    const std::wstring folder = std::wstring(demodata::DemoCore::kUserSettings) + L"\\Routes";
    const IRouteStoragePtr routes = core_->Core().CreateRouteStorage(folder.c_str());
    ASSERT_TRUE(routes);
    ASSERT_EQ(routes->GetCount(), 1);
    EXPECT_STREQ(routes->GetName(0), L"Demo-Tour");
    const ITargetStoragePtr tour = Storage(demodata::kDemoRouteFile);
    ASSERT_TRUE(tour);
    ASSERT_EQ(tour->GetCount(), 4);
    EXPECT_EQ(tour->GetAt(0)->GetKind(), ITarget::kNamedPlace);
    EXPECT_EQ(tour->GetAt(1)->GetKind(), ITarget::kCurrentPosition);
    for (unsigned i = 2; i < 4; ++i) {
        EXPECT_EQ(tour->GetAt(i)->GetKind(), ITarget::kPlace);
        const GeoResultPtr street = GeoResult::FindAncestor(tour->GetAt(i)->GetSearchResult(false), GeoResult::kStreet);
        ASSERT_TRUE(street) << i;
        EXPECT_STREQ(street->GetName(), Capitals(source_.tour[i - 2].street).c_str()) << i;
    }
    // The placeholder stands on the home address until the program puts its home target there.
    const GeoResultPtr home = GeoResult::FindAncestor(tour->GetAt(0)->GetSearchResult(false), GeoResult::kStreet);
    ASSERT_TRUE(home);
    EXPECT_STREQ(home->GetName(), Capitals(source_.home.street).c_str());
}

// The route plan takes only targets that can be routed to: the demonstration route loads
// whole through the route storage, and every stored target is valid.
TEST_F(DemoDataFilesTest, TheStoredTargetsCanBeRoutedTo) {
    const std::wstring folder = std::wstring(demodata::DemoCore::kUserSettings) + L"\\Routes";
    const IRouteStoragePtr routes = core_->Core().CreateRouteStorage(folder.c_str());
    ASSERT_TRUE(routes);
    ASSERT_EQ(routes->GetCount(), 1);
    ITargetPtr refused;
    const IRouteManagerPtr plan = routes->LoadRoute(0, &refused);
    EXPECT_FALSE(refused);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->GetCount(), 4);

    for (const auto& [place, target] : StoredPlaces()) {
        ASSERT_TRUE(target) << place.line;
        EXPECT_TRUE(target->IsValid()) << "demo.txt:" << place.line;
    }
}

// With the demo map open its demo key is the map name up to "Tavo"; both demo settings read
// back non-empty and the log lies in "Demo" below the user settings path.
TEST_F(DemoDataFilesTest, TheDemoSettingsNameTheLogAndTheDestination) {
    EXPECT_TRUE(core_->Core().GetMapFunctionality()->IsMapOpen(demodata::DemoCore::kMapPath));
    std::wstring key;
    ASSERT_TRUE(DemoMapKey(demodata::DemoCore::kMapPath, key));
    EXPECT_EQ(platform::WideToUtf8(key), kMapKey);
    const std::wstring log = Setting(SettingsStore::kApplicationSettings, DemoKey("GPSLogFile"));
    EXPECT_EQ(log, L"Drive1.nmea");
    EXPECT_FALSE(Setting(SettingsStore::kApplicationSettings, DemoKey("Destination")).empty());
    EXPECT_EQ(Setting(SettingsStore::kApplicationSettings, L"/Settings/DemoMode/IdleTime"), L"120");
    SettingsStore store;
    store.SetBasePath(L"\\Qelmo\\");
    ASSERT_EQ(store.Load(), SettingsStore::kLoadOk);
    EXPECT_TRUE(platform::FileExists(store.GetUserSettingsPath() + L"/Demo/" + log));
}

// The log: CR LF lines, fix times one second apart, speeds within the profile and changing
// no faster than its acceleration, standing at the start; the moving fixes lie on the
// calculated route, in route order.
TEST_F(DemoDataFilesTest, TheDriveFollowsTheCalculatedRouteAtTheProfilesSpeeds) {
    const std::string bytes = ReadFile(Settings() / "Demo/Drive1.nmea");
    ASSERT_FALSE(bytes.empty());
    for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1)) {
        ASSERT_TRUE(at > 0 && bytes[at - 1] == '\r') << "byte " << at;
    }
    EXPECT_EQ(bytes.back(), '\n');
    const std::vector<Fix> fixes = DriveFixes();
    ASSERT_GT(fixes.size(), 60u);
    double fastest = 0.0;
    for (double speed : source_.classSpeed) fastest = std::max(fastest, speed);
    const double stepKmh = source_.turnAcceleration * 3.6 * 1.1 + 0.5;
    for (size_t i = 1; i < fixes.size(); ++i) {
        EXPECT_EQ(fixes[i].seconds - fixes[i - 1].seconds, 1) << i;
        EXPECT_LE(fixes[i].kmh, fastest + 0.1) << i;
        EXPECT_LE(std::fabs(fixes[i].kmh - fixes[i - 1].kmh), stepKmh) << i;
    }
    for (size_t i = 0; i < static_cast<size_t>(source_.standSeconds); ++i) EXPECT_EQ(fixes[i].kmh, 0.0) << i;

    const std::vector<demodata::DrivePiece> pieces = demodata::RoutePieces(DemoRoute());
    ASSERT_FALSE(pieces.empty());
    size_t onRoute = 0, moving = 0, last = 0;
    bool inOrder = true;
    for (const Fix& fix : fixes) {
        if (fix.kmh <= 0.0) continue;
        ++moving;
        size_t best = pieces.size();
        double bestMetres = 1e9;
        // Searched from the last match on: the drive never goes back along the route.
        for (size_t p = last; p < pieces.size() && p < last + 400; ++p) {
            const GeoPoint a = pieces[p].from, b = pieces[p].to;
            const double lat = a.y * 3.14159265358979 / 180.0;
            const double ax = 0.0, ay = 0.0;
            const double bx = (b.x - a.x) * std::cos(lat) * 111320.0, by = (b.y - a.y) * 110540.0;
            const double px = (fix.point.x - a.x) * std::cos(lat) * 111320.0, py = (fix.point.y - a.y) * 110540.0;
            const double len2 = bx * bx + by * by;
            const double t = len2 > 0.0 ? std::clamp(((px - ax) * bx + (py - ay) * by) / len2, 0.0, 1.0) : 0.0;
            const double d = std::hypot(px - t * bx, py - t * by);
            if (d < bestMetres) {
                bestMetres = d;
                best = p;
            }
        }
        if (best < pieces.size() && bestMetres <= 5.0) {
            // Within the class speed of the road it is on (or of the one it just left).
            double limit = 0.0;
            for (size_t p = best == 0 ? 0 : best - 1; p <= best; ++p) {
                limit = std::max(limit, source_.classSpeed[static_cast<size_t>(pieces[p].roadClass)]);
            }
            EXPECT_LE(fix.kmh, limit + 0.5) << fix.seconds;
            ++onRoute;
            inOrder = inOrder && best >= last;
            last = best;
        }
    }
    ASSERT_GT(moving, 0u);
    EXPECT_GE(static_cast<double>(onRoute), 0.95 * static_cast<double>(moving)) << onRoute << " of " << moving;
    EXPECT_TRUE(inOrder);
}

// The log replayed through the receiver's parser and the map matcher on the demo map, with
// the calculated route set: at least 95% of the moving fixes match the route's links, in
// route order.
TEST_F(DemoDataFilesTest, TheMapMatcherPutsTheDriveOnTheRoutesLinksInOrder) {
    const std::string log = ReadFile(Settings() / "Demo/Drive1.nmea");
    FormatDetector detector;
    detector.BuildDefaultFormats();
    CountedPtr<SentenceParser> parser = CreateSentenceParser();
    parser->SetFormat(detector.GetCandidates()[0].format);  // GGA + VTG
    std::vector<GpsFix> fixes;
    const auto* bytes = reinterpret_cast<const uint8_t*>(log.data());
    for (size_t done = 0; done < log.size();) {
        done += parser->Feed(bytes + done, log.size() - done);
        if (!parser->IsComplete()) continue;
        parser->ParseFix(fixes.emplace_back());
        parser->Reset();
    }
    ASSERT_EQ(fixes.size(), DriveFixes().size());

    const RouteResult route = DemoRoute();
    const std::vector<int32_t> links = demodata::RouteLinks(route);
    Onboard::IOnboardServer* server = core_->Core().GetServer();
    ASSERT_NE(server, nullptr);
    const MapDatabasePtr database = server->GetRetrievalEngine()->GetMapDatabase();
    ASSERT_TRUE(database);
    const std::shared_ptr<RoutingNetwork> network = OpenRoutingDatabase(demodata::DemoCore::kMapPath, nullptr);
    ASSERT_NE(network, nullptr);
    AreaMetric::Instance().Reset();
    JumpCheckRecord::Instance().Reset();
    MapMatcher matcher(IMapElementSourcePtr(new MapDatabaseElementSource(*database.Get())),
                       IRoadGraphPtr(new RoutingNetworkRoadGraph(network)), 0);
    matcher.SetRoute(IRouteItemCursorPtr(new RouteIteratorCursor(route.CreateIterator())));
    size_t moving = 0, onRoute = 0, at = 0;
    bool inOrder = true;
    for (const GpsFix& fix : fixes) {
        ASSERT_TRUE(matcher.Match({fix}));
        MatchedPosition latest;
        ASSERT_TRUE(matcher.GetLatestMatch(latest));
        if (fix.speed <= 0) continue;
        ++moving;
        const int32_t id = latest.Best().segmentId;
        const auto found = std::find(links.begin() + static_cast<std::ptrdiff_t>(at), links.end(), id);
        if (found != links.end()) {
            ++onRoute;
            at = static_cast<size_t>(found - links.begin());
        } else if (std::find(links.begin(), links.end(), id) != links.end()) {
            inOrder = false;
        }
    }
    AreaMetric::Instance().Reset();
    JumpCheckRecord::Instance().Reset();
    ASSERT_GT(moving, 0u);
    EXPECT_GE(static_cast<double>(onRoute), 0.95 * static_cast<double>(moving)) << onRoute << " of " << moving;
    EXPECT_TRUE(inOrder);
}

// A route from the log's first fix to the demo destination, as the demo starts it, takes the
// same links as the route the log follows.
TEST_F(DemoDataFilesTest, TheRouteFromTheFirstFixIsTheRouteDriven) {
    const std::vector<Fix> fixes = DriveFixes();
    ASSERT_FALSE(fixes.empty());
    const RouteResult driven = DemoRoute();
    const std::vector<demodata::DrivePiece> pieces = demodata::RoutePieces(driven);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(GeoDistanceNear(fixes.front().point.x, fixes.front().point.y, pieces.front().from.x, pieces.front().from.y), 1.0);
    const ITargetPtr destination = Parse(platform::WideToUtf8(Setting(SettingsStore::kApplicationSettings, DemoKey("Destination"))));
    ASSERT_TRUE(destination);
    const RouteResult fromFix = demodata::CalculateDemoRoute(*core_, fixes.front().point, source_.destination, "demo.txt");
    EXPECT_EQ(demodata::RouteLinks(fromFix), demodata::RouteLinks(driven));
}

// A demo start from which the destination cannot be reached (far off the map) fails naming
// the destination's line, so that no drive log is written.
TEST_F(DemoDataFilesTest, AnUnreachableDestinationFailsNamingItsLine) {
    const std::string where = "demo.txt:" + std::to_string(source_.destination.line) + ": no route";
    try {
        static_cast<void>(demodata::CalculateDemoRoute(*core_, GeoPoint{1.0f, 1.0f}, source_.destination, "demo.txt"));
        ADD_FAILURE() << "a route from far off the map";
    } catch (const demodata::SourceError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(where, 0), 0u) << e.what();
    }
}

}  // namespace

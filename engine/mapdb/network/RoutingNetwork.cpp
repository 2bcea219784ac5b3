/*
 * Opens a road network and answers lookups between its map levels, merged links and street
 * segments. Load settles where the description lies and mounts archives, then LoadLevels opens the
 * record files and the optional segment-to-node table, and creates one store per level within a
 * shared memory budget. Cursors and nearest-node searches then work on those stores. A merged link
 * is recognised by comparing its id with the optimization start of each store, and its segments
 * come from the o2s_ records; s2o_ serves the opposite direction. Lookups depend on state filled
 * during loading, so Load must have succeeded before they give useful answers.
 */
#include "engine/mapdb/network/RoutingNetwork.h"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstring>

#include "engine/mapdb/network/AreaWalker.h"
#include "engine/mapdb/network/IMapFileStream.h"
#include "engine/mapdb/network/LinkCursor.h"
#include "engine/mapdb/network/LoadedRoadGraphStore.h"
#include "engine/mapdb/network/NodeCursor.h"
#include "engine/mapdb/network/PagedRoadGraphStore.h"
#include "engine/mapdb/network/StreetGeometryService.h"
#include "engine/mapdb/records/FsrKeyValue.h"
#include "foundation/errors/ErrorComponents.h"
#include "foundation/errors/ErrorInfo.h"
#include "foundation/files/MapFileNames.h"
#include "foundation/geo/GeoDistance.h"
#include "foundation/paths/DirectoryWalker.h"
#include "foundation/profile/Profile.h"
#include "foundation/sfs/SfsArchive.h"
#include "platform/memory/VirtualMemory.h"

namespace {

// Shared by the whole process: each load and each SetCacheProfile call overwrites it, so with
// several networks it holds the value of the latest one.
std::atomic<uint32_t> g_cacheBudget{0};

// Field-type lists that an opened record file is compared with. The matching list decides how many
// bytes of a record VisitSegmentRecords demands and which fields GetSegmentsOfLink reads, so a
// change here has to be carried into both.
constexpr uint16_t kO2sFull[] = {5, 5, 6, 6, 5, 6, 5};
constexpr uint16_t kO2sPosition[] = {5, 5, 6, 6};
constexpr uint16_t kPair[] = {5, 5};

size_t LastSeparator(const std::wstring& path) { return path.find_last_of(L"\\/"); }

std::wstring FolderOf(const std::wstring& path) {
    const size_t at = LastSeparator(path);
    return at == std::wstring::npos ? std::wstring() : path.substr(0, at);
}

// A bare file name is placed in the description's folder, while a name that already holds a
// separator is taken as it stands.
std::wstring Relative(const std::wstring& folderWithSlash, const std::wstring& name) {
    return name.find_first_of(L"\\/") == std::wstring::npos ? folderWithSlash + name : name;
}

// The geometry provider handed to the stores: segments through the street service,
// links mapped through the network.
class ServiceGeometryProvider : public GeometryProvider {
public:
    // The network pointer is not owned. The provider is kept by the network, given to its stores
    // and handed out by GetGeometryProvider, so whoever holds a copy must not map links after the
    // network is gone.
    ServiceGeometryProvider(const RoutingNetwork* network, std::shared_ptr<StreetGeometryService> service)
        : network_(network), service_(std::move(service)) {}
    bool IsAvailable() const override { return service_ && service_->IsUsable(); }
    // Ids that are not merged links come back unchanged; a merged link without segment records
    // gives -1.
    int32_t MapLinkToSegment(int32_t linkId) const override { return network_->LinkToSegment(linkId); }
    // Returns false without touching points when there is no service or the service has no street
    // object for the segment.
    bool GetSegmentPoints(int32_t segmentId, std::vector<GeoPoint>& points) const override {
        if (!service_) return false;
        const std::shared_ptr<StreetObject> street = service_->GetStreetObject(segmentId);
        if (!street) return false;
        street->GetPolyline(points);
        return true;
    }

private:
    const RoutingNetwork* network_;
    std::shared_ptr<StreetGeometryService> service_;
};

// The smaller of free physical and free virtual memory counts, as either one can run out first.
// The value is capped before the narrowing cast, so a very large machine does not wrap round to a
// small number.
uint32_t AvailableKilobytes() {
    const platform::MemoryStatus status = platform::GlobalMemoryStatus();
    return static_cast<uint32_t>(std::min<uint64_t>(std::min(status.availPhys, status.availVirtual) / 1024, UINT32_MAX));
}

// Record bytes need not be aligned for an int32_t, so the value is copied out instead of being
// read through a cast pointer.
int32_t ReadInt32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

}  // namespace

std::shared_ptr<RoutingNetwork> OpenRoutingDatabase(const std::wstring& path,
                                                   std::shared_ptr<StreetGeometryService> service) {
    const size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos) return nullptr;
    const std::wstring ext = path.substr(dot + 1);
    // The extension test knows just the two spellings "rd" and "RD"; any other path has to pass
    // IsMapFileName.
    const bool accepted = ext == L"rd" || ext == L"RD" || IsMapFileName(path, false);
    if (!accepted) return nullptr;
    auto network = std::make_shared<RoutingNetwork>();
    if (!network->Load(path, std::move(service))) return nullptr;
    return network;
}

RoutingNetwork::RoutingNetwork() {
    // -1 marks a level that was never given a cache size. Level 3 keeps it, because neither
    // loading nor SetCacheProfile sizes its cache.
    cacheSizes_.fill(-1);
    last_.elements.reserve(1024);
}

RoutingNetwork::~RoutingNetwork() {
    // The order matters: mount_ is declared after the stores and record files, so implicit
    // destruction would take it down before them. Here they are let go first and the archives are
    // unmounted afterwards.
    for (auto& store : stores_) store.reset();
    (void)o2s_.Close();
    (void)s2o_.Close();
    (void)mount_.UnmountAll();
    if (c2kwa_) (void)c2kwa_->Close();
}

uint32_t RoutingNetwork::CacheBudget() { return g_cacheBudget.load(); }

// Shares are truncated to whole KB. With three levels and a budget of 4000, levels 2, 1 and 0 get
// 3000, 400 and 600. With four levels, the same budget and level3Kb 1000, 3000 remain and are
// split into 1200, 900 and 900.
std::array<int, RoutingNetwork::kMaxLevels> RoutingNetwork::CacheShares(int levelCount, uint32_t budget,
                                                                        uint32_t level3Kb) {
    std::array<int, kMaxLevels> shares{};
    if (levelCount < 4) {
        shares[2] = static_cast<int>(0.75 * budget);
        shares[1] = static_cast<int>(0.1 * budget);
        shares[0] = static_cast<int>(0.15 * budget);
        return shares;
    }
    shares[3] = static_cast<int>(level3Kb);
    budget = budget > level3Kb ? std::max<uint32_t>(budget - level3Kb, 1536) : 1536;
    shares[2] = static_cast<int>(0.4 * budget);
    shares[1] = static_cast<int>(0.3 * budget);
    shares[0] = static_cast<int>(0.3 * budget);
    return shares;
}

// Finds the description and how it must be read, then leaves the rest to LoadLevels. For an
// archive the checks run from cheap to costly: mount, version, project, description entry. Old
// stores are dropped first, so a failed load does not leave the former levels in use.
bool RoutingNetwork::Load(const std::wstring& path, std::shared_ptr<StreetGeometryService> service) {
    for (auto& store : stores_) store.reset();
    service_ = std::move(service);
    std::wstring folder = FolderOf(path);
    std::wstring description = path;
    bool direct = false;
    int archiveMode = 0;
    if (IsMapFileName(path, true)) {
        std::vector<std::wstring> names;
        if (!mount_.Mount(path.c_str()) || !ListArchiveFileNames(path.c_str(), names)) {
            ReportRouteError(35, 2);
            return false;
        }
        // Takes the first archive name that contains the text anywhere, and keeps just its last
        // path component, put into the archive's own folder. An entry "data\\MapInfo.txt" in an
        // archive in C:\\maps thus becomes C:\\maps\\MapInfo.txt. An empty result means that no
        // entry matched.
        auto entry = [&](const wchar_t* part) -> std::wstring {
            for (const std::wstring& n : names) {
                if (n.find(part) == std::wstring::npos) continue;
                const size_t at = LastSeparator(n);
                return folder + L"\\" + (at == std::wstring::npos ? n : n.substr(at + 1));
            }
            return {};
        };
        const std::wstring info = entry(L"MapInfo.txt");
        if (info.empty()) {
            ReportRouteError(7, 2);
            return false;
        }
        std::wstring version;
        ProfileGetStringEx(version, L"KWAImport", L"Version", info, L"", true);
        if (version.empty()) {
            ReportRouteError(7, 2);
            return false;
        }
        // Only the part before the first dot is compared, and the dot is required: "6.1" passes,
        // while "6" and "10.2" are refused.
        const size_t dot = version.find(L'.');
        const std::wstring major = dot == std::wstring::npos ? std::wstring() : version.substr(0, dot);
        if (dot == std::wstring::npos || (major != L"6" && major != L"5")) {
            ReportRouteError(15, 2);
            return false;
        }
        std::wstring project;
        ProfileGetStringEx(project, L"KWAImport", L"Project", info, L"", true);
        // An archive that names a project is refused, whatever the name is.
        if (!project.empty()) {
            ReportRouteError(16, 2);
            return false;
        }
        description = entry(L".rd");
        if (description.empty()) {
            ReportRouteError(7, 2);
            return false;
        }
        // Tells the profile functions in LoadLevels to read the description in the same way as
        // MapInfo.txt was read above.
        direct = true;
        archiveMode = 1;
    } else {
        // Any nonzero value mounts the folder's .sfs archives, but just the value 1 makes
        // LoadLevels open the record files and graphs as archive entries.
        archiveMode = ProfileGetIntEx(L"General", L"Sfs", description, 0, false);
        if (archiveMode != 0) {
            (void)mount_.UnmountAll();
            DirectoryWalker walker(folder, L"*.sfs", false);
            for (bool more = walker.IsValid(); more; more = walker.Next()) {
                if (walker.Current().isDirectory) continue;
                (void)mount_.Mount(walker.CurrentPath().c_str());
            }
        }
    }
    return LoadLevels(description, folder + L"\\", direct, archiveMode);
}

// Reads the general settings first and the levels after them, since the stores depend on the
// geometry provider, the packed flag and the segment-to-node table. A false return can leave some
// files or levels open, so the network should be discarded then, as OpenRoutingDatabase does.
bool RoutingNetwork::LoadLevels(const std::wstring& rd, const std::wstring& folder, bool direct, int archiveMode) {
    auto getInt = [&](const wchar_t* section, const wchar_t* key, int32_t def) {
        return ProfileGetIntEx(section, key, rd, def, direct);
    };
    auto getString = [&](const wchar_t* section, const wchar_t* key) {
        std::wstring out;
        ProfileGetStringEx(out, section, key, rd, L"", direct);
        return out;
    };
    const bool inArchive = archiveMode == 1;
    levelCount_ = static_cast<uint16_t>(getInt(L"General", L"Maps", 0));
    const int32_t format = getInt(L"General", L"Format", -1);
    additionalAttributes_ = getInt(L"General", L"Additional street attributes", 0) != 0;
    const bool reduced = getInt(L"General", L"Reduced KWA tree", 0) == 1;
    const uint32_t percent = static_cast<uint32_t>(getInt(L"Preferences", L"CacheMaxPercent", 40));
    // The product is formed in 64 bits, because free KB times a percentage can exceed 32 bits on a
    // machine with much memory. With 8388608 KB free and 40 percent the result is 3355443 KB,
    // which the clamp below cuts to 4096.
    uint32_t budget = static_cast<uint32_t>(uint64_t{AvailableKilobytes()} * percent / 100);
    budget = std::clamp<uint32_t>(budget, 1536, 4096);
    g_cacheBudget = budget;

    // Must come before the level loop, where each store receives the provider before it is opened.
    if (service_) {
        provider_ = GeometryProviderPtr(new ServiceGeometryProvider(this, service_));
    }

    // The file is optional: without a name the layout stays None and merged links have no
    // segments. A name that is given but cannot be opened, or whose fields match no known layout,
    // fails the whole load.
    if (const std::wstring name = getString(L"General", L"O2SFsr"); !name.empty()) {
        const std::wstring file = Relative(folder, name);
        const bool opened = inArchive ? o2s_.OpenFromArchive(file.c_str()) : o2s_.OpenFromFile(file.c_str());
        o2sLayout_ = !opened                                      ? O2sLayout::None
                     : o2s_.HasFieldTypes(kO2sFull, std::size(kO2sFull))       ? O2sLayout::Full
                     : o2s_.HasFieldTypes(kPair, std::size(kPair))             ? O2sLayout::NoPosition
                     : o2s_.HasFieldTypes(kO2sPosition, std::size(kO2sPosition)) ? O2sLayout::Position
                                                                                  : O2sLayout::None;
        if (o2sLayout_ == O2sLayout::None) {
            (void)o2s_.Close();
            ReportRouteError(9, 2);
            return false;
        }
    }
    if (const std::wstring name = getString(L"General", L"S2OFsr"); !name.empty()) {
        const std::wstring file = Relative(folder, name);
        if (!s2o_.OpenWithFieldTypes(file.c_str(), inArchive, kPair, std::size(kPair))) {
            ReportRouteError(10, 2);
            return false;
        }
    }
    const bool packed = getInt(L"General", L"DeFrag", 0) != 0;
    // The default of -1 makes a description without a Format entry fail here too.
    if (format != 0) {
        ReportRouteError(12, 2);
        return false;
    }
    if (levelCount_ < 1 || levelCount_ > kMaxLevels) {
        ReportRouteError(34, 2);
        return false;
    }
    if (const std::wstring name = getString(L"General", L"C2KWA"); !name.empty()) {
        if (reduced) return false;
        c2kwa_ = CreateMapFileStream(folder + name, 0, archiveMode != 0);
    }

    std::array<uint32_t, kMaxLevels> pageCounts{};
    // Runs from the highest level down because level 3 takes its memory first; the shares of
    // levels 2 to 0 are computed from what it leaves.
    for (int n = levelCount_ - 1; n >= 0; --n) {
        wchar_t section[16];
        std::swprintf(section, std::size(section), L"Map %d", n);
        GraphLevelFiles files;
        files.graphPath = Relative(folder, getString(section, L"Name"));
        files.indexPath = Relative(folder, getString(section, L"Index"));
        files.pageSize = getInt(section, L"Page Size", 0);
        files.crossings = getInt(section, L"Crossings", 0);
        files.separated = getInt(section, L"Separated", 0) != 0;
        const int32_t lastPage = getInt(section, L"Last page", 0);
        // The narrowed copy is not used until the range test further down has passed on the full
        // value. Page 0xFFFF is refused there, so the page count, last page plus one, stays within
        // 65535.
        files.lastPage = static_cast<uint16_t>(lastPage);
        files.lastOffset = static_cast<uint16_t>(getInt(section, L"Last offset", 0));
        auto coordinate = [&](const wchar_t* key) {
            return static_cast<float>(ProfileGetDoubleEx(section, key, rd, 0.0, direct));
        };
        files.rect = GeoRect{coordinate(L"x1"), coordinate(L"y1"), coordinate(L"x2"), coordinate(L"y2")};
        const int32_t optimizationStart = getInt(section, L"Optimization start", -1);
        // Level 0 alone decides the flag, and its x range must lie wholly inside one of the two
        // bands: 120 to 150 sets it, 100 to 150 does not.
        if (n == 0) {
            const float x1 = files.rect.x0;
            const float x2 = files.rect.x1;
            regionFlag_ = (x1 > -142 && x2 < -50) || (x1 > 112 && x2 < 155);
        }
        // Impossible sizes fail here, before any store sizes a cache from them.
        if (files.pageSize <= 0 || lastPage < 0 || lastPage > 0xFFFE) {
            ReportRouteError(8, 2);
            return false;
        }
        // The last page must start inside the graph file (packed files are shorter).
        if (!packed) {
            const std::unique_ptr<IMapFileStream> graph = CreateMapFileStream(files.graphPath, 0, archiveMode == 1);
            const int64_t size = graph->IsOpen() && graph->Seek(0, 2) ? graph->Tell() : -1;
            // With 4096-byte pages and last page 10 the file must be longer than 40960 bytes. If
            // the size could not be found, the test is passed over and the store's own Open
            // decides.
            if (size >= 0 && int64_t{files.lastPage} * files.pageSize >= size) {
                ReportRouteError(8, 2);
                return false;
            }
        }
        // Pages count from 0, hence the plus one: last page 199 with 4096-byte pages makes 800 KB.
        const uint64_t fileKb = (uint64_t{files.lastPage} + 1) * static_cast<uint32_t>(files.pageSize) / 1024;
        if (n == 3) {
            // A separated level 3 is charged twice its graph size. With a budget of 4000 and a
            // 1000 KB graph, 2000 KB stay for the other levels; the remainder never drops below
            // 1536, even when level 3 alone uses up the budget.
            const uint32_t z = static_cast<uint32_t>(fileKb) * (files.separated ? 2 : 1);
            budget = budget > z ? std::max<uint32_t>(budget - z, 1536) : 1536;
            g_cacheBudget = budget;
        }
        // With four levels the budget was reduced by level 3 above.
        const int share = n == 3 ? static_cast<int>(fileKb) : CacheShares(levelCount_, budget, 0)[n];
        std::unique_ptr<RoadGraphStore> store;
        // A graph that fits its share gets the loaded store, a larger one the paged store; level 3
        // gets the loaded store whatever its size. A level 0 graph of 800 KB with a 600 KB share
        // is therefore paged.
        if (n != 3 && static_cast<uint64_t>(share) < fileKb) {
            store = std::make_unique<PagedRoadGraphStore>();
        } else {
            store = std::make_unique<LoadedRoadGraphStore>();
        }
        files.openMode = 0;
        files.skipIndex = false;
        files.inArchive = archiveMode == 1;
        files.additionalAttributes = additionalAttributes_;
        files.packed = packed;
        // With the segment-to-node table present, FindNearestNode answers level 0 from that table
        // and does not ask the level 0 store.
        files.skipIndex2 = n == 0 && c2kwa_ != nullptr;
        files.reducedTree = reduced && files.pageSize <= 32767;
        if (provider_) store->SetGeometryProvider(provider_);
        if (!store->Open(files)) {
            ReportRouteError(8, 2);
            return false;
        }
        // IsMergedLink and LevelOfLink compare link ids with this value. A level without the entry
        // gets -1, which as an unsigned number is above every id except -1 itself.
        store->SetOptimizationStart(optimizationStart);
        stores_[n] = std::move(store);
        if (n != 3) {
            SetStoreCache(n, share);
            pageCounts[n] = uint32_t{files.lastPage} + 1;
        }
    }
    // The tables are indexed by level and sized by the page counts gathered above, so they must be
    // rebuilt with the stores. Level 3 gets none.
    markTables_.clear();
    for (int n = 0; n < std::min<int>(levelCount_, 3); ++n) {
        markTables_.push_back(std::make_unique<LinkMarkTable>(pageCounts[n]));
    }
    markCounts_.fill(0);
    return true;
}

// Records the size only when a store took it, so CacheSize does not report a value for a level
// that has no store.
void RoutingNetwork::SetStoreCache(int level, int kilobytes) {
    if (level < 0 || level >= kSlots || !stores_[level]) return;
    stores_[level]->SetCacheSize(kilobytes);
    cacheSizes_[level] = kilobytes;
}

int RoutingNetwork::CacheSize(int level) const {
    return level >= 0 && level < kSlots ? cacheSizes_[level] : -1;
}

RoadGraphStore* RoutingNetwork::GetStore(int level) const {
    return level >= 0 && level < kSlots ? stores_[level].get() : nullptr;
}

// Levels at or beyond the level count give 0, and GetStore turns negative ones into null.
int RoutingNetwork::GetCrossingCount(int level) const {
    const RoadGraphStore* store = level < levelCount_ ? GetStore(level) : nullptr;
    return store ? store->CrossingCount() : 0;
}

GeoRect RoutingNetwork::GetMapRect(int level) const {
    const RoadGraphStore* store = level < levelCount_ ? GetStore(level) : nullptr;
    return store ? store->Rect() : GeoRect{};
}

// Null when the reference names a level that is not loaded, so callers must test the result before
// use.
std::unique_ptr<NodeCursor> RoutingNetwork::CreateNodeCursor(const NodeRef& ref) const {
    if (ref.level >= levelCount_ || !GetStore(ref.level)) return nullptr;
    return std::make_unique<NodeCursor>(this, ref);
}

// The walker starts at address {0, 0} with no link filter, and must be told whether the store's
// tree is reduced, since that is a property of the opened file. The cursor receives the walker and
// steps through what it finds.
std::unique_ptr<NodeCursor> RoutingNetwork::CreateAreaCursor(const GeoRect& rect, int level) const {
    RoadGraphStore* store = GetStore(level);
    if (!store) return nullptr;
    auto walker = std::make_shared<AreaWalker>(store, rect, GraphAddress{0, 0}, -1, store->IsReducedTree());
    return std::make_unique<NodeCursor>(this, level, std::move(walker));
}

// The record is asked whether it has an upper address before that address is read, and an address
// of none is refused as well. out is written on success only; its link is -1 because the climb
// carries no link along.
bool RoutingNetwork::GetUpperLevelRef(const NodeCursor& node, NodeRef& out) const {
    if (!node.IsValid()) return false;
    const NodeRecord& record = node.Position()->Record();
    if (!record.HasUpperAddress()) return false;
    const GraphAddress upper = record.UpperAddress();
    if (upper.IsNone()) return false;
    out = NodeRef{upper, -1, static_cast<uint16_t>(node.Level() + 1)};
    return true;
}

std::unique_ptr<NodeCursor> RoutingNetwork::GetUpperLevelNode(const NodeCursor& node) const {
    NodeRef upper;
    return GetUpperLevelRef(node, upper) ? CreateNodeCursor(upper) : nullptr;
}

// Recomputes the budget from the memory free now, with other limits than loading uses, and resizes
// the existing caches. It does not revisit the choice between loaded and paged stores. With a
// budget of 4000 and profile 1 without the flag, row 2 applies and levels 0, 1 and 2 get 1600,
// 2000 and 400 KB.
int RoutingNetwork::SetCacheProfile(int profileType, bool flag) {
    uint32_t budget = static_cast<uint32_t>(uint64_t{AvailableKilobytes()} * 44 / 100);
    budget = std::clamp<uint32_t>(budget, 1792, 4608);
    g_cacheBudget = budget;
    static constexpr double kFactors[5][3] = {
        {0.4, 0.3, 0.3}, {0.8, 0.1, 0.1}, {0.4, 0.5, 0.1}, {0.15, 0.2, 0.65}, {0.4, 0.3, 0.3}};
    int last = 0;
    for (int i = 0; i < levelCount_; ++i) {
        // The factor rows have three columns, so level 3 must be skipped before the table is
        // indexed.
        if (i == 3) continue;
        int size = last;
        // The flag overrides the profile type and uses row 0; types 0 to 3 use rows 1 to 4.
        if (flag) {
            size = static_cast<int>(budget * kFactors[0][i]);
        } else if (profileType >= 0 && profileType <= 3) {
            size = static_cast<int>(budget * kFactors[profileType + 1][i]);
        }
        SetStoreCache(i, size);
        last = size;
    }
    return levelCount_;
}

// Starts at 500 or at the radius itself if smaller, then widens by 1000, 4000, 16000 and so on. A
// radius of 6000 gives 500, 1500 and 5500; a radius of 300 gives just 300.
std::vector<int> RoutingNetwork::SearchRadii(float radius) {
    std::vector<int> radii;
    int64_t step = 1000;
    // 64-bit counters keep the fourfold growth of the step from overflowing before the loop ends.
    for (int64_t c = static_cast<int64_t>(std::min(radius, 500.0f)); c <= radius; c += step, step *= 4) {
        radii.push_back(static_cast<int>(c));
    }
    return radii;
}

// Each segment owns 8 bytes at id times 8, so segment 10 starts at byte 80. They hold two node
// addresses, either of which may be none; true means at least one is present. The stream position
// is shared, so calls must not overlap on several threads.
bool RoutingNetwork::ReadC2kwa(int32_t segmentId, GraphAddress& first, GraphAddress& second) const {
    first = second = GraphAddress{};
    // A negative id ('any node' filters) has no entry; neither has one past the table.
    if (!c2kwa_ || segmentId < 0) return false;
    uint8_t entry[8];
    const bool read = c2kwa_->Seek(int64_t{segmentId} * 8, 0) && c2kwa_->Read(entry, sizeof entry);
    (void)c2kwa_->Seek(0, 0);
    if (!read) return false;
    // Each address is two little-endian words stored in the reverse order of the GraphAddress
    // initialiser: bytes 34 12 05 00 (hex) become {0x0005, 0x1234}.
    first = GraphAddress{static_cast<uint16_t>(entry[2] | entry[3] << 8), static_cast<uint16_t>(entry[0] | entry[1] << 8)};
    second = GraphAddress{static_cast<uint16_t>(entry[6] | entry[7] << 8), static_cast<uint16_t>(entry[4] | entry[5] << 8)};
    return !first.IsNone() || !second.IsNone();
}

// Has two ways to an answer. At level 0 with the segment-to-node table the filter is the segment
// id and the radius plays no part; otherwise the level's store is searched in growing circles. The
// output fields are written on success only, so a failed query keeps its old values.
bool RoutingNetwork::FindNearestNode(NearestNodeQuery& query) const {
    if (query.level == 0 && c2kwa_) {
        GraphAddress first;
        GraphAddress second;
        if (!ReadC2kwa(query.filter, first, second)) {
            ReportRouteError(11, 2);
            return false;
        }
        // With one address present it is taken directly; both nodes are loaded and measured only
        // when there is a real choice. At equal distance the second one wins.
        GraphAddress chosen = first.IsNone() ? second : first;
        if (!first.IsNone() && !second.IsNone()) {
            NodeCursor a(this, NodeRef{first, -1, 0});
            NodeCursor b(this, NodeRef{second, -1, 0});
            const GeoPoint pa = a.GetPosition();
            const GeoPoint pb = b.GetPosition();
            const double da = GeoDistanceFlat(pa, query.position.x, query.position.y);
            const double db = GeoDistanceFlat(pb, query.position.x, query.position.y);
            chosen = da < db ? first : second;
        }
        query.address = chosen;
        // On this path the result is the position asked for, not that of the chosen node.
        query.result = query.position;
    } else {
        RoadGraphStore* store = GetStore(query.level);
        if (!store) {
            ReportRouteError(8, 2);
            return false;
        }
        bool found = false;
        // Small circles come first, and the first hit ends the search, so the wide and costlier
        // ones are tried only when nothing lies near.
        for (int radius : SearchRadii(query.radius)) {
            // The store receives the position by reference and gives its result back in it, so
            // each try needs a fresh copy of the query position.
            GeoPoint at = query.position;
            GraphAddress address;
            if (!store->FindNearestNode(address, at, radius, query.filter).IsNone()) {
                query.result = at;
                query.address = address;
                found = true;
                break;
            }
        }
        if (!found) {
            ReportRouteError(11, 2);
            return false;
        }
    }
    query.resultLinkId = query.filter;
    query.resultLevel = query.level;
    return true;
}

// Picks the level with the greatest optimization start that is not above the link id; with equal
// starts the higher level wins. If levels 1 and 2 start at 1000 and 5000 and no other level has a
// start, link 3000 belongs to level 1, and link 500 gives -1.
int RoutingNetwork::LevelOfLink(int32_t linkId) const {
    int best = -1;
    uint32_t bestStart = 0;
    const auto a = static_cast<uint32_t>(linkId);
    for (int n = 0; n < kSlots; ++n) {
        // There are more slots than levels, and a slot without a level is null.
        if (!stores_[n]) continue;
        const auto start = static_cast<uint32_t>(stores_[n]->OptimizationStart());
        if (start > a) continue;
        if (best < 0 || start >= bestStart) {
            best = n;
            bestStart = start;
        }
    }
    return best;
}

bool RoutingNetwork::IsMergedLink(int32_t linkId) const {
    // Has to come first: as an unsigned number -1 equals the start of a level without merged links
    // and would pass the test below.
    if (linkId == -1) return false;
    for (const auto& store : stores_) {
        if (store && static_cast<uint32_t>(linkId) >= static_cast<uint32_t>(store->OptimizationStart())) return true;
    }
    return false;
}

template <typename Visit>
void RoutingNetwork::VisitSegmentRecords(int32_t linkId, Visit&& visit) const {
    if (!o2s_.IsOpen() || o2sLayout_ == O2sLayout::None) return;
    // The two directions of a link differ in the lowest bit and share one set of records under the
    // even id: links 4000 and 4001 both look up 4000.
    const int32_t key = linkId & ~1;
    FsrKeyValue value;
    value.SetFrom(&key, sizeof key, 5);
    const uint32_t need = o2sLayout_ == O2sLayout::NoPosition ? 8 : o2sLayout_ == O2sLayout::Position ? 16 : 24;
    // A key can hold no more records than the file; the cap keeps a damaged chain finite.
    const uint32_t cap = o2s_.GetRecordCount();
    uint32_t seen = 0;
    for (FsrRecordCursor c = o2s_.FindRecords(value, false); c.IsValid() && seen < cap; c.Next(), ++seen) {
        if (c.RecordSize() < need || c.Record() == nullptr) break;
        if (!visit(c.Record())) break;
    }
}

// Even links list their segments in file order, odd ones in reverse. With records 12 and 34 under
// key 4000, link 4000 gives 12, 34 and link 4001 gives 34, 12. The list is empty when there is no
// record file or no record for the key.
std::vector<LinkSegmentView> RoutingNetwork::GetSegmentsOfLink(int32_t linkId) const {
    std::vector<LinkSegmentView> views;
    VisitSegmentRecords(linkId, [&](const uint8_t* r) {
        LinkSegmentView v;
        if (o2sLayout_ == O2sLayout::Full) {
            std::memcpy(&v.linkId, r, 4);
            std::memcpy(&v.segmentId, r + 4, 4);
            std::memcpy(&v.position.x, r + 8, 4);
            std::memcpy(&v.position.y, r + 12, 4);
            std::memcpy(v.extra, r + 16, 8);
        } else {
            v.linkId = ReadInt32(r);
            v.segmentId = ReadInt32(r + 4);
            if (o2sLayout_ == O2sLayout::Position) {
                std::memcpy(&v.position.x, r + 8, 4);
                std::memcpy(&v.position.y, r + 12, 4);
            } else {
                // Layouts without a position or extra bytes get fixed fill values, so callers can
                // tell missing data from stored data.
                v.position = GeoPoint{FLT_MAX, FLT_MAX};
            }
            std::memset(v.extra, 0xFF, sizeof v.extra);
        }
        views.push_back(v);
        return true;
    });
    if ((linkId & 1) == 0) {
        // For an even link, segment 0 ends the list; it and whatever follows are dropped.
        const auto end = std::find_if(views.begin(), views.end(), [](const LinkSegmentView& v) { return v.segmentId == 0; });
        views.erase(end, views.end());
    } else {
        std::reverse(views.begin(), views.end());
        // The records carry the even key, so the views are relabelled with the odd id that was
        // asked for.
        for (LinkSegmentView& v : views) v.linkId = linkId;
    }
    return views;
}

// Gives the first segment in the link's own direction, so the two directions of a merged link can
// map to different segments.
int32_t RoutingNetwork::LinkToSegment(int32_t linkId) const {
    if (!IsMergedLink(linkId)) return linkId;
    const std::vector<LinkSegmentView> views = GetSegmentsOfLink(linkId);
    return views.empty() ? -1 : views.front().segmentId;
}

// For an unmerged link the ids themselves must be equal. A merged link is scanned until the first
// match, and since 0 ends an even link, segment 0 is never found in one.
bool RoutingNetwork::IsSegmentOfLink(int32_t segmentId, int32_t linkId) const {
    if (!IsMergedLink(linkId)) return segmentId == linkId;
    // As GetSegmentsOfLink lists them, without building the list: the records of an even
    // link end at the first segment 0, an odd link has them all (in reverse order).
    const bool even = (linkId & 1) == 0;
    bool found = false;
    VisitSegmentRecords(linkId, [&](const uint8_t* r) {
        const int32_t id = ReadInt32(r + 4);
        if (even && id == 0) return false;
        found = id == segmentId;
        return !found;
    });
    return found;
}

// Appends to out without clearing it or removing duplicates, so callers can gather the links of
// several segments in one list.
void RoutingNetwork::GetLinksOfSegment(std::vector<int32_t>& out, int32_t segmentId) const {
    if (!s2o_.IsOpen()) return;
    FsrKeyValue value;
    value.SetFrom(&segmentId, sizeof segmentId, 5);
    const uint32_t cap = s2o_.GetRecordCount();
    uint32_t seen = 0;
    for (FsrRecordCursor c = s2o_.FindRecords(value, false); c.IsValid() && seen < cap; c.Next(), ++seen) {
        if (c.RecordSize() < 8 || c.Record() == nullptr) break;
        const int32_t v = ReadInt32(c.Record() + 4);
        out.push_back(v);
        // An even record stands for both directions, an odd one just for itself: 4000 adds 4000
        // and 4001, while 4001 adds 4001 alone.
        if ((v & 1) == 0) out.push_back(v + 1);
    }
}

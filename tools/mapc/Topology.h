#pragma once
// The road topology of the map compiler: ways cut into segments at shared nodes, long
// segments split, coordinates in millionths of a degree, features in Hilbert-curve order
// of their centres, shapes simplified per level.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/mapc/Mapping.h"
#include "tools/mapc/Names.h"
#include "tools/mapc/OsmReader.h"

namespace mapc {

// The most points a decoded shape holds.
inline constexpr size_t kMaxSegmentPoints = 500;

struct MicroPoint {
    int32_t lat = 0, lon = 0;  // millionths of a degree
    bool operator==(const MicroPoint&) const = default;
};

// Ten-millionths to millionths, rounded half away from zero (as rectangles are).
int32_t ToMicro(int32_t degrees7);

struct Segment {
    int64_t way = 0;
    size_t part = 0;  // index of the segment within its way
    int code = 0;
    int64_t firstNode = 0, lastNode = 0;
    std::vector<MicroPoint> points;
};

// A mapped object with its points: a line (its way's points), an area (its ring) or a point.
struct Feature {
    int64_t id = 0;
    int code = 0;
    char type = 'P';
    std::string name;  // Windows-1252
    std::vector<MicroPoint> points;
};

struct LineWay {
    int64_t id = 0;
    int code = 0;
    std::vector<int64_t> refs;
};

using NodeTable = std::unordered_map<int64_t, MicroPoint>;

// Cuts every way at each interior node that another occurrence in the given ways shares
// (another way, or the same way passing again) and splits pieces above kMaxSegmentPoints
// into even parts sharing their end points. Ways whose nodes are not all in nodes are
// skipped (the loader reports them). Segments come in way order.
std::vector<Segment> CutSegments(const std::vector<LineWay>& ways, const NodeTable& nodes);

// Position of a point on a Hilbert curve over the whole globe (31 bits each axis).
uint64_t HilbertKey(MicroPoint p);
// The centre of the points' bounding box.
MicroPoint Centre(const std::vector<MicroPoint>& points);
// Sorts by the Hilbert key of each item's centre; ties keep their order (stable).
void SortSegments(std::vector<Segment>& segments);
void SortFeatures(std::vector<Feature>& features);

// The shape at a level: level 0 keeps every point; higher levels drop points within a
// tolerance that doubles per level (Douglas-Peucker), always keeping both ends.
std::vector<MicroPoint> Simplify(const std::vector<MicroPoint>& points, int level);

// Everything mapc takes from one OSM source: the handler collects nodes, mapped ways and
// points; Finish resolves the ways and reports ways with missing nodes.
class MapCollector : public OsmHandler {
public:
    MapCollector(const MappingTable& table, NameEncoder& names, const std::string& file, Diagnostics& diag)
        : table_(table), names_(names), file_(file), diag_(diag) {}

    void OnNode(const osmxml::Node& node, size_t line) override;
    void OnWay(const osmxml::Way& way, size_t line) override;
    void OnRelation(const osmxml::Relation& relation, size_t line) override;
    void Finish();

    OsmCounts counts;
    std::map<std::string, size_t> unknown;  // "key=value" of objects no rule takes
    NodeTable nodes;
    std::vector<LineWay> lines;      // the ways of line rules (roads and others)
    std::vector<Feature> features;   // points, lines and areas, named
    std::vector<Segment> segments;   // after Finish, in Hilbert order
    size_t skippedWays = 0;
    std::unordered_map<int64_t, std::string> lineNames;  // name text of each mapped line way
    // The routing stage's source: tags and main rule of each routable way, and the
    // type=restriction relations.
    struct RoadWay {
        osmxml::Tags tags;
        const MappingRule* rule = nullptr;
    };
    std::unordered_map<int64_t, RoadWay> roadWays;
    std::vector<osmxml::Relation> restrictions;

private:
    struct PendingWay {
        osmxml::Way way;
        size_t line;
        const MappingRule* main;
        std::vector<const MappingRule*> also;
    };
    const MappingTable& table_;
    NameEncoder& names_;
    std::string file_;
    Diagnostics& diag_;
    std::vector<PendingWay> pending_;
};

}  // namespace mapc

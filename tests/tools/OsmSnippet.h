#pragma once
// OSM documents built in code for the map compiler's tests: nodes on a grid of 0.001 degree
// around 48 N, 10 E.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/writers/OsmXmlWriter.h"

namespace maptoolstest {

inline constexpr int32_t kLat = 480000000, kLon = 100000000;  // ten-millionths
inline constexpr int32_t kStep = 10000;                        // 0.001 degree

// A small document built in code: nodes on a grid of 0.001 degree.
struct Doc {
    osmxml::Document doc;
    int64_t Node(int x, int y, osmxml::Tags tags = {}) {
        doc.nodes.push_back({static_cast<int64_t>(doc.nodes.size()) + 1, kLat + y * kStep, kLon + x * kStep, std::move(tags)});
        return doc.nodes.back().id;
    }
    int64_t Way(std::vector<int64_t> refs, osmxml::Tags tags = {}) {
        doc.ways.push_back({static_cast<int64_t>(doc.ways.size()) + 1, std::move(refs), std::move(tags)});
        return doc.ways.back().id;
    }
    int64_t Road(int x0, int y0, int x1, int y1, osmxml::Tags tags) {
        tags.push_back({"highway", "residential"});
        return Way({Node(x0, y0), Node(x1, y1)}, std::move(tags));
    }
    // A named residential road through the given nodes.
    int64_t Street(std::vector<int64_t> nodes, const std::string& name, osmxml::Tags tags = {}) {
        tags.push_back({"highway", "residential"});
        if (!name.empty()) tags.push_back({"name", name});
        return Way(std::move(nodes), std::move(tags));
    }
    // A ring through the corners; closed unless open is set.
    int64_t Ring(const std::vector<std::pair<int, int>>& corners, bool open = false) {
        std::vector<int64_t> refs;
        for (const auto& [x, y] : corners) refs.push_back(Node(x, y));
        if (!open) refs.push_back(refs.front());
        return Way(refs);
    }
    void Boundary(std::vector<int64_t> ways, int level, const std::string& name) {
        osmxml::Relation r;
        r.id = static_cast<int64_t>(doc.relations.size()) + 1;
        for (int64_t w : ways) r.members.push_back({"way", w, "outer"});
        r.tags = {{"admin_level", std::to_string(level)}, {"boundary", "administrative"}, {"name", name}, {"type", "boundary"}};
        doc.relations.push_back(r);
    }
    std::string Text() const { return osmxml::WriteOsmXml(doc); }
};

}  // namespace maptoolstest

#pragma once
// What the OSM reader hands over, kept as a document: two forms of one extract compare as
// the XML text of what they gave.
#include "tools/mapc/OsmReader.h"

namespace maptoolstest {

class OsmDocumentCollector : public mapc::OsmHandler {
public:
    osmxml::Document doc;
    void OnBounds(const osmxml::Bounds& b) override { doc.bounds = b; }
    void OnNode(const osmxml::Node& n, size_t) override { doc.nodes.push_back(n); }
    void OnWay(const osmxml::Way& w, size_t) override { doc.ways.push_back(w); }
    void OnRelation(const osmxml::Relation& r, size_t) override { doc.relations.push_back(r); }
};

}  // namespace maptoolstest

/*
 * Builds the XML by appending to one string, in a single pass over the bounds, nodes, ways and
 * relations. Coordinates stay integers all the way to the text, so no floating-point rounding can
 * alter them. Free text from the document goes through Escape, and each coordinate pair is
 * range-checked before it is formatted; a bad one throws and the partial text is lost.
 */
#include "tests/support/writers/OsmXmlWriter.h"

#include <cstdio>
#include <stdexcept>

namespace osmxml {

namespace {

// Works on bytes. They are taken as unsigned so that UTF-8 bytes from 0x80 up do not count as
// below 0x20; they pass through unchanged. A line feed becomes "&#10;", which a parser keeps,
// whereas a raw one in an attribute would be read as a space.
void Escape(std::string& out, const std::string& text) {
    for (unsigned char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "&#%u;", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
}

void WriteTags(std::string& out, const Tags& tags) {
    for (const auto& [k, v] : tags) {
        out += "    <tag k=\"";
        Escape(out, k);
        out += "\" v=\"";
        Escape(out, v);
        out += "\"/>\n";
    }
}

// The limits themselves are allowed: 900000000 is exactly 90 degrees.
void CheckRange(int32_t lat7, int32_t lon7) {
    if (lat7 < -900000000 || lat7 > 900000000 || lon7 < -1800000000 || lon7 > 1800000000)
        throw std::invalid_argument("osm writer: coordinate out of range");
}

}  // namespace

// With duplicate keys the first one wins. The pointer refers into tags and is valid only while
// that list is unchanged.
const std::string* FindTag(const Tags& tags, const std::string& key) {
    for (const auto& [k, v] : tags)
        if (k == key) return &v;
    return nullptr;
}

std::string FormatDegrees7(int32_t value) {
    // Widened first, because negating the smallest int32_t would overflow.
    const int64_t v = value;
    const uint64_t a = static_cast<uint64_t>(v < 0 ? -v : v);
    char buf[32];
    // The sign is written separately since the whole degrees may be 0: -5000000 gives
    // "-0.5000000". The zero padding keeps 10000001 as "1.0000001".
    std::snprintf(buf, sizeof buf, "%s%llu.%07llu", v < 0 ? "-" : "", static_cast<unsigned long long>(a / 10000000),
                  static_cast<unsigned long long>(a % 10000000));
    return buf;
}

std::string WriteOsmXml(const Document& doc, const std::string& generator) {
    std::string out;
    // A rough estimate to save reallocations; the string still grows if needed.
    out.reserve(64 + doc.nodes.size() * 90 + doc.ways.size() * 200);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\" generator=\"";
    Escape(out, generator);
    out += "\">\n";
    if (doc.bounds.present) {
        CheckRange(doc.bounds.minLat7, doc.bounds.minLon7);
        CheckRange(doc.bounds.maxLat7, doc.bounds.maxLon7);
        out += "  <bounds minlat=\"" + FormatDegrees7(doc.bounds.minLat7) + "\" minlon=\"" +
               FormatDegrees7(doc.bounds.minLon7) + "\" maxlat=\"" + FormatDegrees7(doc.bounds.maxLat7) +
               "\" maxlon=\"" + FormatDegrees7(doc.bounds.maxLon7) + "\"/>\n";
    }
    for (const Node& n : doc.nodes) {
        CheckRange(n.lat7, n.lon7);
        out += "  <node id=\"" + std::to_string(n.id) + "\" lat=\"" + FormatDegrees7(n.lat7) + "\" lon=\"" +
               FormatDegrees7(n.lon7) + "\"";
        if (n.tags.empty()) {
            out += "/>\n";
            continue;
        }
        out += ">\n";
        WriteTags(out, n.tags);
        out += "  </node>\n";
    }
    for (const Way& w : doc.ways) {
        out += "  <way id=\"" + std::to_string(w.id) + "\">\n";
        for (int64_t r : w.refs) out += "    <nd ref=\"" + std::to_string(r) + "\"/>\n";
        WriteTags(out, w.tags);
        out += "  </way>\n";
    }
    for (const Relation& r : doc.relations) {
        out += "  <relation id=\"" + std::to_string(r.id) + "\">\n";
        for (const Member& m : r.members) {
            out += "    <member type=\"";
            Escape(out, m.type);
            out += "\" ref=\"" + std::to_string(m.ref) + "\" role=\"";
            Escape(out, m.role);
            out += "\"/>\n";
        }
        WriteTags(out, r.tags);
        out += "  </relation>\n";
    }
    out += "</osm>\n";
    return out;
}

}  // namespace osmxml

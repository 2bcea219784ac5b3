/*
 * Collects address data while the map is read and then turns it into house numbers at points.
 * OnNode and OnWay fill the lists and detail maps of an AddressSource, and PlaceNumbers works on
 * them once they are filled. It places nodes and buildings first and notes which nodes carry a
 * number, because the interpolation ways that follow find their ends among those nodes.
 * ParseHouseNumber reads the written numbers in both passes, so a text it rejects neither gives a
 * number nor serves as an end.
 */
#include "tools/mapc/HouseNumbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace mapc {

namespace {

// The result points into tags, so it must not outlive them. A null pointer means the key is
// absent; a key with an empty value still gives a pointer.
const std::string* TagValue(const osmxml::Tags& tags, const char* key) {
    for (const auto& [k, v] : tags)
        if (k == key) return &v;
    return nullptr;
}

// Reads from at and leaves it behind the last digit taken; false when there was no digit. The loop
// stops as soon as value passes kMaxHouseNumber, so value stays below ten times that limit plus
// ten and cannot overflow 32 bits. A caller has to check the limit itself, since a number too
// large still returns true.
bool ReadDigits(const std::string& text, size_t& at, uint32_t& value) {
    const size_t start = at;
    value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0 && value <= kMaxHouseNumber)
        value = value * 10 + static_cast<uint32_t>(text[at++] - '0');
    return at > start;
}

void SkipBlanks(const std::string& text, size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

// The details of an object that has any.
void KeepDetails(const osmxml::Tags& tags, int64_t id, std::map<int64_t, AddressSource::Details>& out) {
    AddressSource::Details d;
    bool any = false;
    // Order matters where two keys share a field: the first non-empty value wins, so contact:phone
    // counts only when phone gave nothing.
    const std::pair<const char*, std::string AddressSource::Details::*> keys[] = {
        {"addr:street", &AddressSource::Details::street},   {"addr:housenumber", &AddressSource::Details::number},
        {"addr:postcode", &AddressSource::Details::postcode}, {"addr:city", &AddressSource::Details::city},
        {"phone", &AddressSource::Details::phone},           {"contact:phone", &AddressSource::Details::phone},
        {"website", &AddressSource::Details::website},       {"opening_hours", &AddressSource::Details::hours},
    };
    for (const auto& [key, field] : keys)
        if (const std::string* v = TagValue(tags, key); v != nullptr && (d.*field).empty()) {
            d.*field = *v;
            any = true;
        }
    for (const char* key : {"alt_name", "old_name"})
        if (const std::string* v = TagValue(tags, key); v != nullptr && !v->empty()) d.alternates.push_back(*v);
    // A house number, postcode or city alone does not make an entry; it takes a street, phone,
    // website, opening hours or another name.
    if ((any && (!d.phone.empty() || !d.website.empty() || !d.hours.empty() || !d.street.empty())) || !d.alternates.empty())
        out[id] = d;
}

// Distance walked from point `from` to each point up to `to`, in a plane scaled at each
// segment's latitude.
std::vector<double> Walked(const std::vector<MicroPoint>& points, size_t from, size_t to) {
    // Entry i is the distance from `from` to point `from + i`, so the list starts at 0, never
    // decreases and has to - from + 1 entries.
    std::vector<double> walked{0};
    for (size_t i = from; i < to; ++i) {
        // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees, 200 units
        // of longitude count as 100 units of latitude.
        const double scale = std::cos(points[i].lat * 1e-6 * M_PI / 180.0);
        const double dx = (points[i + 1].lon - points[i].lon) * scale, dy = points[i + 1].lat - points[i].lat;
        walked.push_back(walked.back() + std::sqrt(dx * dx + dy * dy));
    }
    return walked;
}

// The point at share t of the way between points `from` and `from + walked.size() - 1`.
MicroPoint AlongWay(const std::vector<MicroPoint>& points, const std::vector<double>& walked, size_t from, double t) {
    // With walked {0, 100, 300} and t = 0.5 the goal is 150: k stops at 1, the piece is 200 long
    // and f is 0.25, a quarter of the way along the second segment.
    const double goal = walked.back() * t;
    size_t k = 0;
    while (k + 2 < walked.size() && walked[k + 1] < goal) ++k;
    const MicroPoint p = points[from + k], q = points[from + std::min(k + 1, walked.size() - 1)];
    const double piece = walked[std::min(k + 1, walked.size() - 1)] - walked[k];
    // Two points at the same place give a piece of length 0; f = 0 then avoids a division by zero.
    const double f = piece > 0 ? std::clamp((goal - walked[k]) / piece, 0.0, 1.0) : 0.0;
    return {static_cast<int32_t>(std::lround(p.lat + (q.lat - p.lat) * f)), static_cast<int32_t>(std::lround(p.lon + (q.lon - p.lon) * f))};
}

}  // namespace

bool ParseHouseNumber(const std::string& text, HouseNumberText& out, bool& exact) {
    out = {};
    exact = true;
    size_t at = 0;
    SkipBlanks(text, at);
    // "0", a text without leading digits and a number above the limit end here. These are the only
    // cases that return false.
    if (!ReadDigits(text, at, out.first) || out.first == 0 || out.first > kMaxHouseNumber) return false;
    out.last = out.first;
    SkipBlanks(text, at);
    if (at == text.size()) return true;
    if (text[at] == '-') {
        size_t next = at + 1;
        SkipBlanks(text, next);
        uint32_t last = 0;
        // A range has to rise and end the text. "12-12", "14-12" and "12-14a" fall through to the
        // end and keep only their first number, with exact false.
        if (ReadDigits(text, next, last) && last > out.first && last <= kMaxHouseNumber && next == text.size()) {
            out.last = last;
            return true;
        }
    } else if (std::isalpha(static_cast<unsigned char>(text[at])) != 0 && at + 1 == text.size()) {
        // Upper and lower case give the same letter, so "12 A" and "12a" are equal. Two letters,
        // as in "12ab", do not get here.
        out.letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
        return true;
    }
    exact = false;  // "12 1/2", "12/3": the base number stands for it
    return true;
}

void AddressSource::OnNode(const osmxml::Node& node, size_t line) {
    if (!node.tags.empty()) KeepDetails(node.tags, node.id, nodeDetails);
    const std::string* number = TagValue(node.tags, "addr:housenumber");
    const std::string* street = TagValue(node.tags, "addr:street");
    // An address needs both number and street, while the details above are kept independently of
    // that.
    if (number != nullptr && street != nullptr) addresses.push_back({*number, *street, node.id, 0, {}, line});
}

void AddressSource::OnWay(const osmxml::Way& way, size_t line) {
    if (!way.tags.empty()) KeepDetails(way.tags, way.id, wayDetails);
    if (const std::string* scheme = TagValue(way.tags, "addr:interpolation")) {
        // An interpolation way is never a building address as well, even when it carries a house
        // number.
        interpolations.push_back({*scheme, way.id, way.refs, line});
        return;
    }
    const std::string* number = TagValue(way.tags, "addr:housenumber");
    const std::string* street = TagValue(way.tags, "addr:street");
    if (number != nullptr && street != nullptr && !way.refs.empty()) addresses.push_back({*number, *street, 0, way.id, way.refs, line});
}

std::vector<PlacedNumber> PlaceNumbers(const AddressSource& source, const NodeTable& nodes, Diagnostics& diag) {
    std::vector<PlacedNumber> out;
    // Points into source.addresses. When a node has several addresses, the last one counts.
    std::map<int64_t, const AddressSource::Address*> numberedNodes;
    for (const AddressSource::Address& a : source.addresses) {
        std::vector<MicroPoint> points;
        // Node id 0 marks a building, which takes its refs. Refs missing from the node table are
        // left out, so the centre comes from the points found; with none found the address is
        // dropped without a warning.
        for (int64_t ref : a.node != 0 ? std::vector<int64_t>{a.node} : a.refs) {
            auto p = nodes.find(ref);
            if (p != nodes.end()) points.push_back(p->second);
        }
        if (points.empty()) continue;
        if (a.node != 0) numberedNodes[a.node] = &a;
        HouseNumberText n;
        bool exact = true;
        if (!ParseHouseNumber(a.number, n, exact)) {
            diag.Warning("line " + std::to_string(a.line) + ": house number \"" + a.number + "\" passed over");
            continue;
        }
        if (!exact) diag.Warning("line " + std::to_string(a.line) + ": house number \"" + a.number + "\" kept as " + std::to_string(n.first));
        const MicroPoint at = Centre(points);
        const std::string object = a.node != 0 ? "node " + std::to_string(a.node) : "way " + std::to_string(a.way);
        out.push_back({a.street, n.first, n.letter, at, object});
        // A range gives its two ends only: "12-14" places 12 and 14 at the same point, and "12-18"
        // adds neither 14 nor 16.
        if (n.last != n.first) out.push_back({a.street, n.last, 0, at, object});
    }
    for (const AddressSource::Interpolation& w : source.interpolations) {
        const int step = w.scheme == "all" ? 1 : w.scheme == "odd" || w.scheme == "even" ? 2 : 0;
        if (step == 0) continue;  // alphabetic and named schemes hold no numbers to expand
        // Numbered nodes along the way, with their position along it.
        struct Stop {
            size_t index;
            uint32_t number;
            std::string street;
        };
        std::vector<Stop> stops;
        std::vector<MicroPoint> points;
        for (size_t i = 0; i < w.refs.size(); ++i) {
            auto p = nodes.find(w.refs[i]);
            // A ref without a point ends the loop early, and the size check below then drops the
            // whole way. Otherwise the indexes kept in stops match those of points.
            if (p == nodes.end()) break;
            points.push_back(p->second);
            auto numbered = numberedNodes.find(w.refs[i]);
            HouseNumberText n;
            bool exact = true;
            if (numbered != numberedNodes.end() && ParseHouseNumber(numbered->second->number, n, exact))
                stops.push_back({i, n.first, numbered->second->street});
        }
        if (points.size() != w.refs.size()) continue;
        if (stops.size() < 2) {
            diag.Warning("line " + std::to_string(w.line) + ": interpolation way with fewer than two numbered ends: its numbered node alone is kept");
            continue;
        }
        for (size_t k = 0; k + 1 < stops.size(); ++k) {
            const Stop& a = stops[k];
            const Stop& b = stops[k + 1];
            const uint32_t low = std::min(a.number, b.number), high = std::max(a.number, b.number);
            // With step 2, ends 10 and 15 do not fit and the pair is skipped, as is a pair more
            // than 2000 apart. Other pairs of the same way still count.
            if ((high - low) % static_cast<uint32_t>(step) != 0 || high - low > 2000) continue;
            // Spread by share of the count along the way's own shape between the two nodes.
            const std::vector<double> walked = Walked(points, a.index, b.index);
            // The ends were placed with the addresses, so only the numbers between them are added.
            // Equal ends give no round, so the division below never sees 0.
            for (uint32_t n = low + static_cast<uint32_t>(step); n < high; n += static_cast<uint32_t>(step)) {
                // The share is measured from stop a, whichever way the numbers run. Number 4 lies
                // at 0.25 from 2 to 10, but at 0.75 from 10 to 2.
                const double t = static_cast<double>(a.number < b.number ? n - low : high - n) / (high - low);
                out.push_back({a.street, n, 0, AlongWay(points, walked, a.index, t), "way " + std::to_string(w.way)});
            }
        }
    }
    return out;
}

}  // namespace mapc

/*
 * Reads the tag mapping text into a MappingTable and picks the rules that fit an object's tags.
 * ParseMapping goes line by line, appending keys, codes and rules, and stops at the first line it
 * rejects, so entries from earlier lines stay in the table. A rule is checked against the codes
 * read so far, so its code line must stand above it. MapTags then walks the rules in file order
 * and returns pointers into the table, which must outlive the result unchanged.
 */
#include "tools/mapc/Mapping.h"

#include <sstream>

namespace mapc {

namespace {

// A map's own element codes end here: codes with bit 11 set belong to overlay maps, and the
// map's searches and the stored targets never find a point of interest under one.
constexpr int kLastOwnPoiCode = 0x7FF;

// Plain decimal digits only: a sign, a blank or an empty text is refused, so no negative number
// gets past it. Six digits at most keep v within 999999, far from overflow; out is written only on
// success.
bool ToInt(const std::string& text, int& out) {
    if (text.empty() || text.size() > 6) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// The pairs are joined by "and": one missing key or different value rules the object out. With "*"
// the key must still be present, whatever its value.
bool Matches(const MappingRule& rule, const osmxml::Tags& tags) {
    for (const auto& [k, v] : rule.match) {
        const std::string* value = osmxml::FindTag(tags, k);
        if (!value || (v != "*" && *value != v)) return false;
    }
    return true;
}

}  // namespace

bool ParseMapping(const std::string& text, const std::string& file, MappingTable& table, std::string& error) {
    std::istringstream in(text);
    std::string line;
    size_t lineNo = 0;
    auto fail = [&](const std::string& message) {
        error = file + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string kind;
        // Blank lines and comments end here; a successful read leaves kind with at least one
        // character, so kind[0] exists.
        if (!(words >> kind) || kind[0] == '#') continue;
        if (kind == "keys") {
            std::string key;
            while (words >> key) table.keys.push_back(key);
        } else if (kind == "code") {
            std::string range;
            CodeMeaning m;
            if (!(words >> range)) return fail("code expected");
            const size_t dash = range.find('-');
            // Without a dash, substr takes the whole word: "7" gives first and last 7, while
            // "12-15" gives 12 and 15.
            if (!ToInt(range.substr(0, dash), m.first)) return fail("bad code \"" + range + "\"");
            m.last = m.first;
            if (dash != std::string::npos && (!ToInt(range.substr(dash + 1), m.last) || m.last < m.first))
                return fail("bad code range \"" + range + "\"");
            std::getline(words >> std::ws, m.text);
            if (m.text.empty()) return fail("code " + range + " without its meaning");
            table.codes.push_back(std::move(m));
        } else if (kind == "rule") {
            MappingRule r;
            r.line = lineNo;
            std::string which, match, code, type, routing, speed, names, category;
            if (!(words >> which >> match >> code >> type >> routing >> speed >> names >> category))
                return fail("rule needs 8 fields");
            if (which != "main" && which != "also") return fail("rule main or also expected");
            r.also = which == "also";
            std::istringstream parts(match);
            std::string part;
            while (std::getline(parts, part, '+')) {
                // The first "=" splits the pair, so a value may itself contain "=".
                const size_t eq = part.find('=');
                if (eq == std::string::npos || eq == 0 || eq + 1 == part.size()) return fail("bad match \"" + part + "\"");
                r.match.emplace_back(part.substr(0, eq), part.substr(eq + 1));
            }
            if (!ToInt(code, r.code)) return fail("bad code \"" + code + "\"");
            bool known = false;
            // Only a line for this single code counts; a range such as 12-15 does not vouch for a
            // rule with code 13.
            for (const CodeMeaning& m : table.codes) known = known || (m.first == r.code && m.last == r.code);
            if (!known) return fail("code " + code + " has no \"code\" line with its meaning");
            if (type != "P" && type != "L" && type != "A") return fail("type P, L or A expected");
            r.type = type[0];
            // "-" keeps the default -1, not routable; a given class lies between 0 and 6.
            if (routing != "-" && (!ToInt(routing, r.routing) || r.routing > 6)) return fail("bad routing class");
            if (r.type == 'P' && r.routing >= 0) return fail("a point takes no routing class");
            if (speed != "-" && (!ToInt(speed, r.speed) || r.speed > 300)) return fail("bad speed");
            if (names == "road") r.names = NameRule::Road;
            else if (names == "name") r.names = NameRule::Name;
            else if (names != "none") return fail("names road, name or none expected");
            if (category != "-") {
                if (r.code > kLastOwnPoiCode) return fail("POI code " + code + " is above 2047, in the overlay maps' codes");
                r.category = category;
            }
            table.rules.push_back(std::move(r));
        } else {
            return fail("unknown line \"" + kind + "\"");
        }
    }
    return true;
}

MappingResult MapTags(const MappingTable& table, const osmxml::Tags& tags, std::map<std::string, size_t>* unknown) {
    MappingResult result;
    for (const MappingRule& rule : table.rules) {
        if (!Matches(rule, tags)) continue;
        // The first matching main rule wins, so specific rules belong above general ones. The
        // "also" rules are gathered from the whole table, before or after the main one.
        if (rule.also) result.also.push_back(&rule);
        else if (!result.main) result.main = &rule;
    }
    if (!result.main) {
        // "Also" rules only add to a main rule; without one the object yields nothing.
        result.also.clear();
        if (unknown) {
            // One object counts once, under the first of the table's keys it carries, so the order
            // of the keys lines decides which value is reported.
            for (const std::string& key : table.keys) {
                if (const std::string* value = osmxml::FindTag(tags, key)) {
                    ++(*unknown)[key + "=" + *value];
                    break;
                }
            }
        }
    }
    return result;
}

}  // namespace mapc

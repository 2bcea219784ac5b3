#pragma once
// The tag mapping table (data/map/mapping.txt): OpenStreetMap tags to element type codes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tests/support/writers/OsmXmlWriter.h"

namespace mapc {

enum class NameRule { None, Name, Road };

struct MappingRule {
    bool also = false;
    std::vector<std::pair<std::string, std::string>> match;  // value "*" matches any
    int code = 0;
    char type = 'L';   // P, L, A
    int routing = -1;  // -1: not routable
    int speed = 0;     // km/h, 0: none
    NameRule names = NameRule::None;
    std::string category;  // empty: none
    size_t line = 0;
};

struct CodeMeaning {
    int first = 0, last = 0;
    std::string text;
};

struct MappingTable {
    std::vector<std::string> keys;
    std::vector<CodeMeaning> codes;
    std::vector<MappingRule> rules;
};

// False with "file:line: message" in error for a line it cannot read, a rule whose code has
// no "code" line, or a point rule with a routing class.
bool ParseMapping(const std::string& text, const std::string& file, MappingTable& table, std::string& error);

// The rules an object's tags match: the main one first (null when none), then the "also"
// rules. An object has a main key without a main rule is counted in unknown ("key=value").
struct MappingResult {
    const MappingRule* main = nullptr;
    std::vector<const MappingRule*> also;
};
MappingResult MapTags(const MappingTable& table, const osmxml::Tags& tags, std::map<std::string, size_t>* unknown);

}  // namespace mapc

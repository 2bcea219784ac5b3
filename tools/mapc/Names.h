#pragma once
// Names of map elements: UTF-8 from the source to Windows-1252, the device's code page.
#include <cstddef>
#include <map>
#include <string>

#include "tests/support/writers/OsmXmlWriter.h"
#include "tools/mapc/Mapping.h"

namespace mapc {

// Marks in the name text of a road: a route number follows "/", an alternate name "\".
inline constexpr char kRouteNumberMark = '/';
inline constexpr char kAlternateNameMark = '\\';

class NameEncoder {
public:
    // data/map/translit.txt: "character TAB replacement" lines, "#" comments. False with
    // "file:line: message" for a line it cannot read or a replacement outside Windows-1252.
    bool LoadTransliterations(const std::string& text, const std::string& file, std::string& error);

    // Windows-1252 bytes of a UTF-8 text. A character the code page lacks becomes its
    // transliteration or "?"; each such character is counted in replaced().
    std::string Encode(const std::string& utf8);

    // The name text by the rule: road: name, then "/ref" for each route number of ref
    // (";"-separated), then "\alt_name" and "\old_name"; name: the name alone.
    std::string NameText(const osmxml::Tags& tags, NameRule rule);

    size_t replaced() const { return replaced_; }
    size_t transliterated() const { return transliterated_; }

private:
    std::map<wchar_t, std::string> table_;  // replacement in Windows-1252
    size_t replaced_ = 0;
    size_t transliterated_ = 0;
};

}  // namespace mapc

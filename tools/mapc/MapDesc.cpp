/*
 * Reads a text of one key and its value per line into a MapDesc, and looks up draw classes in one.
 * ParseMapDesc goes line by line, with SplitLine parting key from value and ToNumber checking the
 * whole numbers of country and state. The first bad line ends the reading with an error that names
 * file and line, and desc then keeps what was stored before it. Required keys can only be checked
 * after the last line, as keys may come in any order.
 */
#include "tools/mapc/MapDesc.h"

#include <sstream>

namespace mapc {

namespace {

// The words of a line and the text after the first word.
void SplitLine(const std::string& line, std::string& key, std::string& rest) {
    // A blank line leaves key and rest untouched, so the caller has to pass both in empty.
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return;
    const size_t end = line.find_first_of(" \t", start);
    key = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) return;
    const size_t restStart = line.find_first_not_of(" \t", end);
    if (restStart == std::string::npos) return;
    rest = line.substr(restStart);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.pop_back();
}

// Digits only, so a sign or a blank fails. Five digits at most keep the value within 99999, and
// out changes only on success.
bool ToNumber(const std::string& text, int& out) {
    if (text.empty() || text.size() > 5) return false;
    int v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

}  // namespace

bool ParseMapDesc(const std::string& text, const std::string& file, MapDesc& desc, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    auto fail = [&](const std::string& message) {
        error = file + ":" + std::to_string(lineNo) + ": " + message;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // getline leaves the carriage return of a CRLF line, which would otherwise end up in the
        // value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string key, rest;
        SplitLine(line, key, rest);
        // A # starts a comment only at the first word; later in a line it belongs to the value. A
        // key that no branch below knows is passed over without an error.
        if (key.empty() || key[0] == '#') continue;
        std::istringstream words(rest);
        std::string a, b, extra;
        if (key == "map-name" || key == "provider" || key == "produced" || key == "time-zone") {
            // The whole rest of the line is the value, blanks inside included, and a repeated key
            // replaces the earlier value.
            if (rest.empty()) return fail(key + " needs a value");
            (key == "map-name" ? desc.mapName : key == "provider" ? desc.provider : key == "produced" ? desc.produced : desc.timeZone) = rest;
        } else if (key == "map-id") {
            // The id names the map's files: letters and digits only.
            if (rest.empty() || rest.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos)
                return fail("map-id needs letters and digits");
            desc.mapId = rest;
        } else if (key == "coord") {
            if (rest != "E" && rest != "NA" && rest != "EA") return fail("coord is E, NA or EA");
            desc.coord = rest;
        } else if (key == "country") {
            // The name is a single word here, since the number has to be the second one. Words
            // after the number are not looked at.
            words >> a >> b;
            if (!ToNumber(b, desc.countryNumber) || desc.countryNumber == 0) return fail("country NAME NUMBER [CODE]");
            desc.countryName = a;
        } else if (key == "state") {
            words >> a >> b >> extra;
            // The number may be left out, but a third word is an error.
            if (a.empty() || !extra.empty() || (!b.empty() && (!ToNumber(b, desc.stateNumber) || desc.stateNumber == 0)))
                return fail("state NAME [NUMBER]");
            desc.stateName = a;
        } else if (key == "origin") {
            if (!(words >> desc.originLat >> desc.originLon)) return fail("origin LAT LON");
        } else if (key == "size") {
            if (!(words >> desc.regionWidth >> desc.regionHeight) || desc.regionWidth <= 0 || desc.regionHeight <= 0)
                return fail("size WIDTH HEIGHT");
        } else if (key == "metres-per-degree") {
            if (!(words >> desc.metresPerDegreeLat >> desc.metresPerDegreeLon) || desc.metresPerDegreeLat <= 0 ||
                desc.metresPerDegreeLon <= 0)
                return fail("metres-per-degree LAT LON");
        }
    }
    // Errors about missing keys name the line after the last one read.
    ++lineNo;
    if (desc.mapId.empty() || desc.mapName.empty() || desc.countryNumber == 0)
        return fail("map-id, map-name and country are needed");
    // Without a state line the country's name stands in for it.
    if (desc.stateName.empty()) desc.stateName = desc.countryName;
    return true;
}

uint8_t DrawClassOf(const MapDesc& desc, int level, int code) {
    // Level is tested for negative values before the cast, which would turn them into huge
    // indexes. An unknown level gives 0, the same as a code without an entry.
    if (level < 0 || static_cast<size_t>(level) >= desc.drawClasses.size()) return 0;
    const auto found = desc.drawClasses[static_cast<size_t>(level)].find(code);
    return found != desc.drawClasses[static_cast<size_t>(level)].end() ? found->second : 0;
}

}  // namespace mapc

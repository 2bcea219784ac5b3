/*
 * Turns the collected POIs into a description file and a searchable name index, and the category
 * text into the program's category file. The two POI files are tied together by the element id
 * that each record carries. The index and the category file both rest on the mapping rules that
 * name a category: the index derives its groups from them, and PoiCategoryFile checks that its
 * text and those rules cover the same codes.
 */
#include "tools/mapc/PoiStage.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "tests/support/writers/ByteWriter.h"
#include "tests/support/writers/FsxFileWriter.h"
#include "tests/support/writers/PlaceIndexFilesWriter.h"

namespace mapc {

namespace {

constexpr uint16_t kDescriptionPageSize = 8192;
constexpr uint16_t kDescriptionFieldType = 5;
constexpr uint16_t kGlobalPoiPageSize = 8192;
// A POI's own name; classes below mark alternate names.
constexpr uint16_t kOwnNameClass = 100;
constexpr uint16_t kAlternateNameClass = 1;

// With one part empty the other comes back alone, without a stray space.
std::string Joined(const std::string& a, const std::string& b) { return a.empty() ? b : b.empty() ? a : a + " " + b; }

}  // namespace

std::string PoiDescriptionText(const PoiSource& poi, NameEncoder& names) {
    const AddressSource::Details& d = poi.details;
    const std::string lines[] = {poi.name,
                                 names.Encode(Joined(d.street, d.number)),
                                 names.Encode(Joined(d.postcode, d.city)),
                                 names.Encode(d.phone),
                                 names.Encode(d.website),
                                 names.Encode(d.hours)};
    std::string text;
    // The address test singles out the first line, so every later one gets its separator even
    // while the text is still empty: no name and the street "Main 5" give "\r\nMain 5", which
    // keeps each line at its fixed position.
    for (const std::string& line : lines) text += (text.empty() && &line == &lines[0] ? "" : "\r\n") + line;
    // The reader stops at the first zero byte.
    std::replace(text.begin(), text.end(), '\0', ' ');
    // The cut counts bytes, separators included, so a long text can end inside a line or lack its
    // last lines.
    if (text.size() > kMaxPoiDescription) text.resize(kMaxPoiDescription);
    return text;
}

std::vector<uint8_t> PoiDescriptionFile(std::vector<PoiSource> pois, NameEncoder& names) {
    // Sorts the function's own copy, so the caller's order is untouched; POIs with equal ids keep
    // their input order.
    std::stable_sort(pois.begin(), pois.end(), [](const PoiSource& a, const PoiSource& b) { return a.element < b.element; });
    std::vector<testsupport::FsxFileWriter::Record> records;
    for (const PoiSource& p : pois) {
        testsupport::ByteWriter w;
        // A record is the four-byte id, the text and a closing zero, at most 4 + 1000 + 1 = 1005
        // bytes, well below the page size.
        w.U32(p.element);
        for (const char c : PoiDescriptionText(p, names)) w.U8(static_cast<uint8_t>(c));
        w.U8(0);
        records.push_back(w.Data());
    }
    testsupport::FsxFileWriter writer;
    writer.types = {kDescriptionFieldType};
    writer.pageSize = kDescriptionPageSize;
    writer.Pack(records);
    return writer.Build();
}

std::vector<uint8_t> GlobalPoiFile(const std::vector<PoiSource>& pois, const MappingTable& table) {
    // Two passes are needed because a later rule can still lower a category's code: rules with
    // codes 30, 10 and 20 in one category put all three into group 10.
    std::map<std::string, int> lowest;
    for (const MappingRule& r : table.rules)
        if (!r.category.empty()) {
            auto [it, added] = lowest.emplace(r.category, r.code);
            if (!added) it->second = std::min(it->second, r.code);
        }
    std::map<int, int> groupOf;
    for (const MappingRule& r : table.rules)
        if (!r.category.empty()) groupOf[r.code] = lowest[r.category];
    std::vector<testsupport::GlobalPoiDef> records;
    for (const PoiSource& p : pois) {
        const auto group = groupOf.find(p.code);
        // Skips the POI together with its alternate names when it has no name of its own or no
        // category rule has its code.
        if (p.name.empty() || group == groupOf.end()) continue;
        records.push_back({static_cast<uint16_t>(group->second), static_cast<uint16_t>(p.code), p.name, p.element, kOwnNameClass});
        for (const std::string& alternate : p.alternates)
            if (!alternate.empty() && alternate != p.name)
                records.push_back({static_cast<uint16_t>(group->second), static_cast<uint16_t>(p.code), alternate, p.element,
                                   kAlternateNameClass});
    }
    // Names compare byte by byte as unsigned values, so accented Windows-1252 letters sort after
    // the ASCII ones.
    std::sort(records.begin(), records.end(), [](const testsupport::GlobalPoiDef& a, const testsupport::GlobalPoiDef& b) {
        return std::tie(a.group, a.name, a.element) < std::tie(b.group, b.name, b.element);
    });
    testsupport::FsrFileWriter file = testsupport::GlobalPoiFile(records);
    file.pageSize = kGlobalPoiPageSize;
    return file.Build();
}

bool PoiCategoryFile(const std::string& text, const std::string& file, const MappingTable& table, std::string& out,
                     std::string& error) {
    // The codes the text has to cover: each listed code must be in this set, and after the last
    // line each member must have been listed.
    std::set<int> ruleCodes;
    for (const MappingRule& r : table.rules)
        if (!r.category.empty()) ruleCodes.insert(r.code);
    std::vector<int> languages;
    std::vector<std::pair<std::string, std::vector<std::string>>> categories;  // codes, names
    std::set<int> listed;
    std::istringstream in(text);
    std::string line;
    // Counts blank and comment lines too, so the number in a message matches the file.
    for (size_t number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::string where = file + ":" + std::to_string(number) + ": ";
        std::istringstream words(line);
        std::string key;
        words >> key;
        if (key == "language") {
            int language = 0;
            if (!(words >> language) || language <= 0) {
                error = where + "a language needs its number";
                return false;
            }
            languages.push_back(language);
            continue;
        }
        std::vector<std::string> fields;
        // The bound includes line.size(), so a tab at the end of the line yields a last, empty
        // field instead of dropping it.
        for (size_t start = 0, tab; start <= line.size(); start = tab + 1) {
            tab = line.find('\t', start);
            if (tab == std::string::npos) tab = line.size();
            fields.push_back(line.substr(start, tab - start));
        }
        // Names are counted against the languages read so far, so language lines belong above the
        // categories; two languages call for three fields. The 9 is the length of "category " with
        // its space, after which at least one character of codes must follow.
        if (key != "category" || fields.size() != languages.size() + 1 || fields[0].size() <= 9) {
            error = where + "expected \"category CODES\" and a name for each language, tab-separated";
            return false;
        }
        const std::string codes = fields[0].substr(9);
        std::istringstream list(codes);
        for (std::string code; std::getline(list, code, ',');) {
            char* end = nullptr;
            const long value = std::strtol(code.c_str(), &end, 10);
            // The empty test catches "10,,20", and the end pointer catches trailing characters
            // such as "10x".
            if (code.empty() || *end != '\0' || ruleCodes.count(static_cast<int>(value)) == 0) {
                error = where + "\"" + code + "\" is no code of a category rule";
                return false;
            }
            listed.insert(static_cast<int>(value));
        }
        categories.push_back({codes, std::vector<std::string>(fields.begin() + 1, fields.end())});
    }
    // The set is ascending, so the lowest unlisted code is the one reported.
    for (const int code : ruleCodes)
        if (listed.count(code) == 0) {
            error = file + ": the category rules' code " + std::to_string(code) + " is in no category";
            return false;
        }
    const std::string nl = "\r\n";
    // Reached only when every check has passed, so out is untouched on failure. Numbers start at 1
    // in file order, and the same Cat_N in a language section names that category; codes "10,20"
    // in the first category give "Cat_1=10,20|".
    out = "[General]" + nl + "NumCat=" + std::to_string(categories.size()) + nl;
    for (size_t i = 0; i < categories.size(); ++i) out += "Cat_" + std::to_string(i + 1) + "=" + categories[i].first + "|" + nl;
    for (size_t l = 0; l < languages.size(); ++l) {
        out += "[" + std::to_string(languages[l]) + "]" + nl;
        for (size_t i = 0; i < categories.size(); ++i) out += "Cat_" + std::to_string(i + 1) + "=" + categories[i].second[l] + nl;
    }
    return true;
}

}  // namespace mapc

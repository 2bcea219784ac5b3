#include "tools/guic/ResourceSources.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "tools/guic/GuiSchema.h"

namespace guic {
namespace {

// The dialog table's marker of a root that other dialogs share.
constexpr const char* kSharedRoot = "shared";

// One meaningful line of a table source: its words, and the text after the first `keep`
// words (for a last field that may hold spaces).
struct TableLine {
    SourceLine where;
    std::vector<std::string> words;
    std::string raw;
};

// Calls `visit(line, number)` for every line, without its CR LF or LF.
template <typename Visit>
void ForEachLine(const std::string& text, Visit visit) {
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        visit(line, number);
    }
}

std::vector<TableLine> TableLines(const std::string& text, const std::string& file) {
    std::vector<TableLine> lines;
    ForEachLine(text, [&](std::string line, int number) {
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        TableLine row{{file, number}, {}, line};
        for (std::string word; words >> word;) row.words.push_back(word);
        if (!row.words.empty()) lines.push_back(std::move(row));
    });
    return lines;
}

[[noreturn]] void Fail(const SourceLine& where, const std::string& message) {
    throw GuicError(where.file, where.line, message);
}

int32_t ResourceSourcesNumber(const SourceLine& where, const std::string& word) {
    try {
        size_t used = 0;
        // Decimal, or hexadecimal after "0x" (colours); a leading 0 is no octal mark here.
        const bool hex = word.rfind("0x", 0) == 0 || word.rfind("0X", 0) == 0;
        const long long value = std::stoll(word, &used, hex ? 16 : 10);
        if (used == word.size() && value >= INT32_MIN && value <= UINT32_MAX) return static_cast<int32_t>(value);
    } catch (const std::exception&) {
    }
    Fail(where, "not a number: '" + word + "'");
}

float Real(const SourceLine& where, const std::string& word) {
    try {
        size_t used = 0;
        const float value = std::stof(word, &used);
        if (used == word.size()) return value;
    } catch (const std::exception&) {
    }
    Fail(where, "not a number: '" + word + "'");
}

void Expect(const TableLine& line, size_t words, const char* form) {
    if (line.words.size() != words) Fail(line.where, std::string("\"") + form + "\" expected");
}

// The text after the first `skip` words.
std::string RestAfter(const TableLine& line, size_t skip) {
    size_t at = 0;
    for (size_t i = 0; i < skip; ++i) {
        at = line.raw.find_first_not_of(" \t", at);
        at = line.raw.find_first_of(" \t", at);
    }
    const size_t begin = line.raw.find_first_not_of(" \t", at);
    const size_t end = line.raw.find_last_not_of(" \t");
    return begin == std::string::npos ? std::string() : line.raw.substr(begin, end - begin + 1);
}

// Each ID once and inside [first, last]; with `all`, every ID of the range present.
template <typename Row>
void CheckIds(std::vector<Row>& rows, int32_t first, int32_t last, bool all, const char* what,
              const std::string& file) {
    std::map<int32_t, const Row*> seen;
    for (const Row& row : rows) {
        if (row.id < first || row.id > last) {
            Fail(row.where, std::string(what) + " " + std::to_string(row.id) + " lies outside " +
                                std::to_string(first) + " to " + std::to_string(last));
        }
        if (!seen.emplace(row.id, &row).second)
            Fail(row.where, std::string(what) + " " + std::to_string(row.id) + " given twice");
    }
    if (all) {
        for (int32_t id = first; id <= last; ++id) {
            if (!seen.count(id)) throw GuicError(file, 0, std::string(what) + " " + std::to_string(id) + " is missing");
        }
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
}

template <typename Row>
void CheckNamesUnique(const std::vector<Row>& rows) {
    std::set<std::string> names;
    for (const Row& row : rows) {
        if (!names.insert(row.name).second) Fail(row.where, "name '" + row.name + "' given twice");
    }
}

struct IdRange {
    int32_t first, last;
    bool all;  // every ID of the range must have a row
    const char* what;
};

// A resource list: one row a line, IDs in their range and names once each.
template <typename Make>
auto ParseList(const std::string& text, const std::string& file, const IdRange& range, Make make) {
    std::vector<decltype(make(std::declval<const TableLine&>()))> rows;
    for (const TableLine& line : TableLines(text, file)) rows.push_back(make(line));
    CheckIds(rows, range.first, range.last, range.all, range.what, file);
    CheckNamesUnique(rows);
    return rows;
}

}  // namespace

ConfigSource ParseConfig(const std::string& text, const std::string& file) {
    ConfigSource config;
    config.where = {file, 0};
    for (const TableLine& line : TableLines(text, file)) {
        if (line.words[0] == "table") {
            Expect(line, 2, "table FILE");
            config.dialogTable = line.words[1];
        } else if (line.words[0] == "resolution") {
            Expect(line, 9, "resolution KEY IMAGES DIALOGFOLDER PROPERTIES FONTS SOUNDS SCALEX SCALEY");
            testsupport::ResolutionRecordDesc record;
            record.key = line.words[1];
            record.imageList = line.words[2];
            record.dialogPath = line.words[3];
            record.propertiesFile = line.words[4];
            record.fontList = line.words[5];
            record.soundList = line.words[6];
            record.scaleX = Real(line.where, line.words[7]);
            record.scaleY = Real(line.where, line.words[8]);
            config.records.push_back(record);
        } else {
            Fail(line.where, "'table' or 'resolution' expected");
        }
    }
    if (config.dialogTable.empty()) Fail(config.where, "no dialog table named");
    if (config.records.empty()) Fail(config.where, "no resolution record");
    return config;
}

std::vector<DialogRow> ParseDialogs(const std::string& text, const std::string& file) {
    std::vector<DialogRow> rows;
    for (const TableLine& line : TableLines(text, file)) {
        const bool shared = line.words.size() == 4 && line.words[3] == kSharedRoot;
        if (!shared) Expect(line, 3, "ID SOURCE ROOT [shared]");
        rows.push_back({ResourceSourcesNumber(line.where, line.words[0]), line.words[1],
                        ResourceSourcesNumber(line.where, line.words[2]), line.where, shared});
    }
    CheckIds(rows, 0, kDialogCount - 1, true, "dialog ID", file);
    // The reverse lookup takes the first match: a root may repeat only where every dialog
    // that has it says so.
    std::map<int32_t, const DialogRow*> roots;
    for (const DialogRow& row : rows) {
        const auto [first, added] = roots.emplace(row.root, &row);
        if (!added && !(row.sharedRoot && first->second->sharedRoot)) {
            Fail(row.where, "root object ID " + std::to_string(row.root) + " is also the root of dialog " +
                                std::to_string(first->second->id));
        }
    }
    return rows;
}

std::vector<PropertyRow> ParseProperties(const std::string& text, const std::string& file) {
    static const std::set<std::string> kTypes = {"int", "float", "colour", "text"};
    std::vector<PropertyRow> rows;
    for (const TableLine& line : TableLines(text, file)) {
        if (line.words.size() < 4) Fail(line.where, "\"ID TYPE VALUE NAME\" expected");
        PropertyRow row{
            ResourceSourcesNumber(line.where, line.words[0]), line.words[1], line.words[2], 0, 0, RestAfter(line, 3), line.where};
        if (!kTypes.count(row.type)) Fail(line.where, "unknown property type '" + row.type + "'");
        if (row.type == "float") {
            row.real = Real(line.where, row.value);
        } else if (row.type != "text") {
            row.number = ResourceSourcesNumber(line.where, row.value);
        }
        rows.push_back(row);
    }
    CheckIds(rows, kFirstProperty, kFirstProperty + kPropertyCount - 1, true, "property", file);
    return rows;
}

std::vector<ImageRow> ParseImages(const std::string& text, const std::string& file) {
    return ParseList(text, file, {kFirstImage, kLastImage, false, "image ID"}, [](const TableLine& line) {
        Expect(line, 5, "ID NAME PATH KEEPLOADED ATTRIBUTE");
        return ImageRow{ResourceSourcesNumber(line.where, line.words[0]),         line.words[1],
                        line.words[2] == "-" ? "" : line.words[2], ResourceSourcesNumber(line.where, line.words[3]) != 0,
                        ResourceSourcesNumber(line.where, line.words[4]),         line.where};
    });
}

std::vector<FontRow> ParseFonts(const std::string& text, const std::string& file) {
    return ParseList(text, file, {kFirstFont, kLastFont, true, "font ID"}, [](const TableLine& line) {
        if (line.words.size() < 4) Fail(line.where, "\"ID NAME SIZE STYLE FACE\" expected");
        FontRow row{ResourceSourcesNumber(line.where, line.words[0]), line.words[1],      ResourceSourcesNumber(line.where, line.words[2]),
                    ResourceSourcesNumber(line.where, line.words[3]), RestAfter(line, 4), line.where};
        if (row.face == "-") row.face.clear();
        if (row.face.empty() && row.id != 0) Fail(line.where, "font " + std::to_string(row.id) + " has no face");
        return row;
    });
}

std::vector<SoundRow> ParseSounds(const std::string& text, const std::string& file) {
    return ParseList(text, file, {0, kSoundCount - 1, true, "sound ID"}, [](const TableLine& line) {
        Expect(line, 5, "ID NAME FILE HZ MILLISECONDS");
        SoundRow row{ResourceSourcesNumber(line.where, line.words[0]), line.words[1], line.words[2], ResourceSourcesNumber(line.where, line.words[3]),
                     ResourceSourcesNumber(line.where, line.words[4]), line.where};
        if (row.frequency <= 0 || row.millis <= 0 || row.millis > 10000) Fail(line.where, "tone out of range");
        return row;
    });
}

std::vector<TextRow> ParseTexts(const std::string& text, const std::string& file, bool complete) {
    std::vector<TextRow> rows;
    ForEachLine(text, [&](const std::string& line, int number) {
        if (line.empty() || line[0] == '#') return;
        const SourceLine where{file, number};
        const size_t first = line.find('\t');
        const size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos) Fail(where, "\"ID<TAB>key<TAB>text\" expected");
        rows.push_back({ResourceSourcesNumber(where, line.substr(0, first)), line.substr(first + 1, second - first - 1),
                        line.substr(second + 1), where});
    });
    CheckIds(rows, 1, kTextCount, complete, "text ID", file);
    return rows;
}

std::vector<LanguageFileRow> ParseLanguageFiles(const std::string& text, const std::string& file) {
    std::vector<LanguageFileRow> rows;
    std::set<std::string> names;
    for (const TableLine& line : TableLines(text, file)) {
        Expect(line, 2, "FILE LANGUAGE");
        if (line.words[1] != "en" && line.words[1] != "de") Fail(line.where, "language 'en' or 'de' expected");
        if (!names.insert(line.words[0]).second) Fail(line.where, "'" + line.words[0] + "' given twice");
        rows.push_back({line.words[0], line.words[1], line.where});
    }
    return rows;
}

}  // namespace guic

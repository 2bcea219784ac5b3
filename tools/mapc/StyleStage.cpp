/*
 * Turns the text style sources into style records and derives the order in which codes are drawn.
 * Each line is split by Words, StyleParser fills a style block by block, and LintStyle holds it
 * against the mapping table; ReadStyleSource chains these steps for one level and mode. Two entry
 * points share that path: ReadDrawClasses ranks the day styles into the map description, and
 * AddStyleStage writes day and night styles into the compiled map and names them in its level
 * file. The first failure ends the work and returns false, with its text in the caller's error
 * string.
 */
#include "tools/mapc/StyleStage.h"

#include <cstdlib>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

#include "tools/mapc/MapFiles.h"
#include "tools/mapc/Mapping.h"
#include "tools/mapc/OverviewStage.h"
#include "tools/mapc/TextFile.h"

namespace mapc {

namespace {

constexpr const char* kPaletteFile = "palette.txt";
// AddStyleStage searches for this text including its line end and inserts right behind it, so a
// section header ended by a bare line feed is not found.
constexpr const char* kProfileSection = "[PDA_Profile]\r\n";
// Draw classes 1 to 255 (the type record's byte); 0 stays for codes no style names.
constexpr size_t kMaxDrawClass = 255;

std::string At(const std::string& file, size_t line, const std::string& message) {
    return file + ":" + std::to_string(line) + ": " + message;
}

// The words of a line without its comment.
std::vector<std::string> Words(const std::string& line) {
    // Without a '#', find gives npos and substr keeps the whole line. Since '#' starts a comment,
    // a colour is written without one. A carriage return is white space to the stream, so sources
    // with CRLF line ends give the same words.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The length and digit checks come first because strtoul alone would also take a sign, a 0x prefix
// or a shorter number. Red and blue change places and green stays: for FF8000 the top byte FF
// moves to the bottom, 8000 stays and the blue 00 goes to the top, giving 0x0080FF. On failure bgr
// keeps its value.
bool HexColour(const std::string& text, uint32_t& bgr) {
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    const auto rgb = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 16));
    bgr = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
    return true;
}

// Accepts the text only if strtod consumed all of it, so "12px" fails at the p. Empty text needs
// its own test, because there the end pointer equals the start and the comparison would hold.
// value is written even when the result is false.
bool Number(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

// The record a block fills; the fields every kind shares are set through `base`.
struct Block {
    // 0 means that no block is open.
    char kind = 0;  // 'l' line, 'a' area, 'i' icon, 't' text
    // Points into the style's record vector that the header line appended to. It holds only until
    // that vector grows, so the block must be closed before another record is appended.
    testsupport::MplRecordBase* base = nullptr;
    // Close reports a missing key at this header line, not at the line where the block ended.
    size_t line = 0;
    bool named = false;    // icons: an icon name was given
    bool limited = false;  // a display limit was given: without one the class never shows
    std::string title;     // "line 1010"
};

// Keeps references to the file name, the palette and the style, so all three must outlive it.
// background_ and seen_ gather over the whole text and are not reset, hence one parser for each
// source.
class StyleParser {
public:
    StyleParser(const std::string& file, const Palette& palette, testsupport::MplFile& style)
        : file_(file), palette_(palette), style_(style) {}

    // An unindented line ends the open block and starts the next; an indented one is a key of the
    // open block. Close runs before Header, and once more after the last line, as no further
    // header would check the final block. Header and Key give a bare message that gets the current
    // line number here, while Close writes the finished error itself.
    bool Parse(const std::string& text, std::string& error) {
        std::istringstream in(text);
        std::string raw;
        // Blank and comment lines are skipped but still counted, so n stays the line number an
        // editor shows.
        for (size_t n = 1; std::getline(in, raw); ++n) {
            const std::vector<std::string> w = Words(raw);
            if (w.empty()) continue;
            std::string message;
            // The line has at least one word at this point, so raw[0] exists.
            const bool indented = raw[0] == ' ' || raw[0] == '\t';
            if (!indented && !Close(error)) return false;
            if (!(indented ? Key(w, message) : Header(w, n, message))) {
                error = At(file_, n, message);
                return false;
            }
        }
        if (!Close(error)) return false;
        if (!background_) {
            error = At(file_, 1, "no background colour");
            return false;
        }
        return true;
    }

private:
    // Hex is tried before the palette, so a palette name made of six letters from a to f, such as
    // "facade", is read as the digits FACADE and its entry is not looked up.
    bool Colour(const std::string& text, uint32_t& bgr, std::string& message) const {
        if (HexColour(text, bgr)) return true;
        const auto named = palette_.find(text);
        if (named != palette_.end()) {
            bgr = named->second;
            return true;
        }
        message = "colour \"" + text + "\" is neither six hex digits nor a palette name";
        return false;
    }

    // With no block open kind is 0 and both checks pass, as before the first header or after a
    // background line. The reset drops base before the next header can append a record and move
    // the vector under it.
    bool Close(std::string& error) {
        if (block_.kind == 'i' && !block_.named) {
            error = At(file_, block_.line, "icon " + std::to_string(block_.base->id) + " has no icon name");
            return false;
        }
        if (block_.kind != 0 && !block_.limited) {
            error = At(file_, block_.line, block_.title + " has no display-limit");
            return false;
        }
        block_ = Block{};
        return true;
    }

    bool Header(const std::vector<std::string>& w, size_t n, std::string& message) {
        if (w[0] == "background") {
            if (w.size() != 2) return (message = "background takes one colour", false);
            background_ = true;
            return Colour(w[1], style_.backgroundColour, message);
        }
        double code = 0;
        // Codes run from 0 to 65534 and must be whole: 12.5 fails because the cast gives 12. The
        // range tests stand before the cast, which is undefined for a double too large for an int.
        if (w.size() != 2 || !Number(w[1], code) || code < 0 || code >= 0xFFFF || code != static_cast<int>(code))
            return (message = "expected \"line|area|icon|text CODE\" or \"background COLOUR\"", false);
        const auto id = static_cast<uint16_t>(code);
        if (!seen_.insert(w[0] + " " + w[1]).second) return (message = w[0] + " " + w[1] + " given twice", false);
        block_.line = n;
        block_.title = w[0] + " " + w[1];
        // The record is appended at once and the keys that follow overwrite its fields, so a key
        // left out keeps the default of its record type.
        if (w[0] == "line") block_.base = &style_.lines.records.emplace_back();
        else if (w[0] == "area") block_.base = &style_.areas.records.emplace_back();
        else if (w[0] == "icon") block_.base = &style_.icons.records.emplace_back();
        else if (w[0] == "text") block_.base = &style_.texts.records.emplace_back();
        else return (message = "unknown block \"" + w[0] + "\"", false);
        // Key casts base to a record type by this letter, so the letter must agree with the vector
        // chosen above.
        block_.kind = w[0] == "text" ? 't' : w[0][0];
        block_.base->id = id;
        return true;
    }

    bool Width(const std::string& text, int16_t& width, std::string& message) const {
        double v = 0;
        if (!Number(text, v) || v < 0 || v > 255 || v != static_cast<int>(v))
            return (message = "width \"" + text + "\" is not a whole number from 0 to 255", false);
        width = static_cast<int16_t>(v);
        return true;
    }

    bool Limit(const std::string& text, float& limit, std::string& message) const {
        double v = 0;
        if (!Number(text, v) || v < 0) return (message = "limit \"" + text + "\" is not a scale of 0 or more", false);
        limit = static_cast<float>(v);
        return true;
    }

    // weight, display-limit and detail-limit go to the shared base record and work in each kind of
    // block; the other keys are looked up by kind. A known key returns directly, so leaving the
    // switch means that the key does not belong to this kind. A setting given twice keeps the last
    // value.
    bool Key(const std::vector<std::string>& w, std::string& message) {
        if (block_.kind == 0) return (message = "a key outside a block", false);
        const std::string& key = w[0];
        std::string value;
        // The line was split at white space, so a value of several words, such as a font face, is
        // joined again with single spaces.
        for (size_t i = 1; i < w.size(); ++i) value += (i > 1 ? " " : "") + w[i];
        if (value.empty()) return (message = "key \"" + key + "\" has no value", false);
        testsupport::MplRecordBase& r = *block_.base;
        double v = 0;
        if (key == "weight") {
            if (!Number(value, v) || v < 0 || v > 0xFFFF || v != static_cast<int>(v))
                return (message = "weight \"" + value + "\" is not a whole number from 0 to 65535", false);
            r.weight = static_cast<uint16_t>(v);
            return true;
        }
        if (key == "display-limit") {
            // The flag can be set before the value is checked, because a bad value ends the parse
            // before Close reads the flag.
            block_.limited = true;
            return Limit(value, r.displayLimit, message);
        }
        if (key == "detail-limit") return Limit(value, r.detailLimit, message);
        switch (block_.kind) {
        case 'l': {
            auto& line = static_cast<testsupport::MplLineRecord&>(r);
            if (key == "colour") return Colour(value, line.colour, message);
            if (key == "width") return Width(value, line.width, message);
            if (key == "inner-colour") return Colour(value, line.innerColour, message);
            if (key == "inner-width") return Width(value, line.innerWidth, message);
            break;
        }
        case 'a':
            if (key == "colour") return Colour(value, static_cast<testsupport::MplAreaRecord&>(r).colour, message);
            break;
        case 'i':
            // The picture comes from the icon painter by this name; the file keeps none.
            if (key == "icon") return block_.named = true;
            break;
        case 't': {
            auto& text = static_cast<testsupport::MplTextRecord&>(r);
            if (key == "face") {
                text.faceName.assign(value.begin(), value.end());
                return true;
            }
            if (key == "size") {
                if (!Number(value, v) || v <= 0) return (message = "size \"" + value + "\" is not above 0", false);
                // Stored negative: the map's fonts take a negative size as the character
                // height in pixels, and a positive one not at all (the default font).
                text.size = -static_cast<float>(v);
                return true;
            }
            if (key == "bold") {
                if (value != "yes" && value != "no") return (message = "bold takes yes or no", false);
                text.styleBits = value == "yes" ? 1 : 0;
                return true;
            }
            if (key == "colour") return Colour(value, text.textColour, message);
            if (key == "halo") return Colour(value, text.haloColour, message);
            break;
        }
        default:
            break;
        }
        message = "unknown key \"" + key + "\"";
        return false;
    }

    const std::string& file_;
    const Palette& palette_;
    testsupport::MplFile& style_;
    Block block_;
    bool background_ = false;
    std::set<std::string> seen_;
};

template <class Record>
bool HasRecord(const std::vector<Record>& records, int id) {
    for (const Record& r : records)
        if (r.id == id) return true;
    return false;
}

}  // namespace

bool ParsePalette(const std::string& text, const std::string& file, Palette& palette, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    for (size_t n = 1; std::getline(in, raw); ++n) {
        const std::vector<std::string> w = Words(raw);
        if (w.empty()) continue;
        uint32_t bgr = 0;
        if (w.size() != 2 || !HexColour(w[1], bgr)) {
            error = At(file, n, "expected \"NAME RRGGBB\" with six hex digits");
            return false;
        }
        if (!palette.emplace(w[0], bgr).second) {
            error = At(file, n, "colour \"" + w[0] + "\" named twice");
            return false;
        }
    }
    return true;
}

bool ParseStyle(const std::string& text, const std::string& file, const Palette& palette, testsupport::MplFile& style,
                std::string& error) {
    // Starts from an empty style, so records from an earlier use of the object cannot mix in.
    // After a failure it holds what was read up to the bad line.
    style = testsupport::MplFile{};
    return StyleParser(file, palette, style).Parse(text, error);
}

// Stops at the first class without a record. A rule type other than L or A is looked up among the
// icons. Above level 0 only codes that belong to the overview are required, so level 1 can leave
// out records that level 0 needs.
bool LintStyle(const testsupport::MplFile& style, const std::string& file, const MappingTable& table, int level,
               std::string& error) {
    for (const MappingRule& rule : table.rules) {
        if (level > 0 && !InOverview(rule.code)) continue;
        const bool has = rule.type == 'L'   ? HasRecord(style.lines.records, rule.code)
                         : rule.type == 'A' ? HasRecord(style.areas.records, rule.code)
                                            : HasRecord(style.icons.records, rule.code);
        if (!has) {
            const char* kind = rule.type == 'L' ? "line" : rule.type == 'A' ? "area" : "icon";
            error = file + ": class " + std::to_string(rule.code) + " has no " + kind + " record";
            return false;
        }
    }
    return true;
}

// Level 1 at night gives "level1-night.mpl". ReadStyleSource cuts the last four characters to get
// the name of the text source, so the extension must keep that length.
std::string StyleFileName(int level, bool night) {
    return "level" + std::to_string(level) + (night ? "-night.mpl" : "-day.mpl");
}

namespace {

bool ReadPalette(const std::string& folder, Palette& palette, std::string& error) {
    const std::string path = folder + "/" + kPaletteFile;
    std::string text;
    if (!ReadTextFile(path, text)) return (error = path + ": cannot open", false);
    return ParsePalette(text, path, palette, error);
}

// The source of a level and mode, parsed and linted; source names the file read.
bool ReadStyleSource(const std::string& folder, const Palette& palette, const MappingTable& table, int level, bool night,
                     testsupport::MplFile& style, std::string& source, std::string& error) {
    const std::string name = StyleFileName(level, night);
    source = folder + "/" + name.substr(0, name.size() - 4) + ".txt";
    std::string text;
    if (!ReadTextFile(source, text)) return (error = source + ": cannot open", false);
    // The lint runs only on a style that parsed, so a syntax error is reported before a missing
    // class.
    return ParseStyle(text, source, palette, style, error) && LintStyle(style, source, table, level, error);
}

template <class Record>
void AddWeights(const std::vector<Record>& records, int kind, std::map<int, std::pair<int, int>>& order) {
    // A code already present is overwritten, so a code with records of several kinds takes the
    // weight and kind added last.
    for (const Record& r : records) order[r.id] = {r.weight, kind};
}

}  // namespace

bool DrawClassesOf(const testsupport::MplFile& style, std::map<int, uint8_t>& classes, std::string& error) {
    // Areas under lines under points where weights are equal, so no class mixes shapes.
    std::map<int, std::pair<int, int>> order;
    AddWeights(style.areas.records, 0, order);
    AddWeights(style.lines.records, 1, order);
    AddWeights(style.icons.records, 2, order);
    std::set<std::pair<int, int>> ranks;
    for (const auto& [code, key] : order) ranks.insert(key);
    // Checked before the numbering, as the class is stored in one byte: 255 ranks fill 1 to 255,
    // and one more would wrap to 0.
    if (ranks.size() > kMaxDrawClass) {
        error = "the style's weights make " + std::to_string(ranks.size()) + " draw classes, more than " +
                std::to_string(kMaxDrawClass);
        return false;
    }
    classes.clear();
    for (const auto& [code, key] : order)
        classes[code] = static_cast<uint8_t>(std::distance(ranks.begin(), ranks.find(key)) + 1);
    return true;
}

// Only the day source is read, so the weights of a night style have no influence on the classes.
// desc.drawClasses gets one entry for each level, indexed by the level.
bool ReadDrawClasses(const std::string& folder, const MappingTable& table, int levels, MapDesc& desc, std::string& error) {
    Palette palette;
    if (!ReadPalette(folder, palette, error)) return false;
    desc.drawClasses.assign(static_cast<size_t>(levels), {});
    for (int level = 0; level < levels; ++level) {
        testsupport::MplFile style;
        std::string source;
        if (!ReadStyleSource(folder, palette, table, level, false, style, source, error)) return false;
        // DrawClassesOf does not know which file the style came from, so the name is put in front
        // here.
        if (!DrawClassesOf(style, desc.drawClasses[static_cast<size_t>(level)], error))
            return (error = source + ": " + error, false);
    }
    return true;
}

// The style files are appended first while their key lines collect in keys; the level file is
// changed once, at the end. A failure can therefore leave some style files already in the map.
bool AddStyleStage(const std::string& folder, const MappingTable& table, int levels, CompiledMap& map,
                   std::string& error) {
    Palette palette;
    if (!ReadPalette(folder, palette, error)) return false;
    std::string keys;
    for (int level = 0; level < levels; ++level) {
        // Day comes before night, so the lines for level 0 are Day_Style_0=level0-day.mpl and then
        // Night_Style_0=level0-night.mpl.
        for (const bool night : {false, true}) {
            testsupport::MplFile style;
            std::string source;
            if (!ReadStyleSource(folder, palette, table, level, night, style, source, error)) return false;
            const std::string name = StyleFileName(level, night);
            map.files.emplace_back(name, testsupport::WriteMpl(style));
            keys += std::string(night ? "Night" : "Day") + "_Style_" + std::to_string(level) + "=" + name + "\r\n";
        }
    }
    for (auto& [name, bytes] : map.files) {
        // The length test comes first, as size - 4 would wrap for a shorter name. The first .lvl
        // file takes the keys and ends the loop.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".lvl") != 0) continue;
        std::string level(bytes.begin(), bytes.end());
        const size_t section = level.find(kProfileSection);
        if (section == std::string::npos) return (error = name + ": no profile section", false);
        level.insert(section + std::char_traits<char>::length(kProfileSection), keys);
        bytes.assign(level.begin(), level.end());
        return true;
    }
    error = "the map has no level file";
    return false;
}

}  // namespace mapc

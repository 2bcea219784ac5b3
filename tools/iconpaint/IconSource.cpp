/*
 * Reads the text of a description into an IconSource. ParseIconSource goes line by line: Tokenise
 * splits the line, and the tokens then open or close a block, join the open block, or set a table
 * or the default format. Body statements are kept as tokens with their "${name}" marks in place;
 * apart from the keyword and the format, their arguments are left to the painter. The first error
 * ends the reading with an IconError.
 */
#include "tools/iconpaint/IconSource.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace iconpaint {

namespace {

// With step 1, 1..1024 is accepted and 0..1024 is not.
constexpr size_t kMaxRangeValues = 1024;

// The statements a block may hold. The painter relies on this list having been applied, so a new
// word here needs handling there too.
const std::set<std::string>& BodyKeywords() {
    static const std::set<std::string> kWords = {"canvas", "format",   "key",      "antialias", "set",  "rect",
                                                 "rrect",  "circle",   "ellipse",  "arc",       "polygon", "polyline",
                                                 "text",   "use"};
    return kWords;
}

bool IsName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// stol stops at the first character that does not fit, so "16px" uses 2 of 4 characters and is
// refused. Its exceptions for no number or one out of range become false.
bool ParseWhole(const std::string& s, long& out) {
    if (s.empty()) return false;
    size_t used = 0;
    try {
        out = std::stol(s, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == s.size();
}

// The caller has made sure that the range contains "..". The end is included when a step lands on
// it: 16..48 step 16 gives 16, 32, 48, and 1..10 step 4 gives 1, 5, 9. Values are written anew, so
// 08 becomes "8", which matters for table keys.
std::vector<std::string> RangeValues(const IconSource& src, const SourceLine& line, const std::string& range) {
    const size_t dots = range.find("..");
    long from = 0, to = 0, step = 1;
    if (!ParseWhole(range.substr(0, dots), from) || !ParseWhole(range.substr(dots + 2), to)) {
        throw IconError(src.file, line.number, "bad range \"" + range + "\"");
    }
    if (line.tokens.size() == 5 && line.tokens[3] == "step") {
        if (!ParseWhole(line.tokens[4], step) || step <= 0) throw IconError(src.file, line.number, "bad step");
    } else if (line.tokens.size() != 3) {
        throw IconError(src.file, line.number, "expected \"param NAME FROM..TO [step N]\"");
    }
    if (to < from || static_cast<size_t>((to - from) / step) >= kMaxRangeValues) {
        throw IconError(src.file, line.number, "range \"" + range + "\" is empty or too long");
    }
    std::vector<std::string> values;
    for (long v = from; v <= to; v += step) values.push_back(std::to_string(v));
    return values;
}

FamilyParam ParseParam(const IconSource& src, const SourceLine& line) {
    if (line.tokens.size() < 2 || !IsName(line.tokens[1])) {
        throw IconError(src.file, line.number, "expected \"param NAME VALUE...\"");
    }
    FamilyParam param{line.tokens[1], {}};
    if (line.tokens.size() == 2) throw IconError(src.file, line.number, "parameter " + param.name + " has no value");
    // Quotes keep a value with ".." in it as plain text.
    if (line.tokens[2].find("..") != std::string::npos && !line.quoted[2]) {
        param.values = RangeValues(src, line, line.tokens[2]);
    } else {
        param.values.assign(line.tokens.begin() + 2, line.tokens.end());
    }
    return param;
}

Table ParseTable(const IconSource& src, const SourceLine& line) {
    if (line.tokens.size() < 4 || !IsName(line.tokens[1]) || !IsName(line.tokens[2])) {
        throw IconError(src.file, line.number, "expected \"table NAME KEY VALUE=RESULT...\"");
    }
    Table table;
    table.key = line.tokens[2];
    table.line = line.number;
    for (size_t i = 3; i < line.tokens.size(); ++i) {
        const size_t eq = line.tokens[i].find('=');
        if (eq == std::string::npos || eq == 0) {
            throw IconError(src.file, line.number, "table entry \"" + line.tokens[i] + "\" is not VALUE=RESULT");
        }
        // The first "=" divides, so a result may hold more of them or be empty. A repeated value
        // keeps its last result.
        table.values[line.tokens[i].substr(0, eq)] = line.tokens[i].substr(eq + 1);
    }
    return table;
}

// Works on the word as written, before parameters are put in, so a format cannot come from
// "${name}".
void CheckFormat(const IconSource& src, const SourceLine& line) {
    static const std::set<std::string> kFormats = {"png", "bmp8", "bmp24"};
    if (line.tokens.size() != 2 || kFormats.count(line.tokens[1]) == 0) {
        throw IconError(src.file, line.number, "expected \"format png|bmp8|bmp24\"");
    }
}

}  // namespace

IconError::IconError(const std::string& file, size_t line, const std::string& message)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}

// Null when nothing matches. Families are passed over, as their bodies need parameter values. The
// pointer holds while blocks is unchanged.
const Block* IconSource::Find(const std::string& name) const {
    for (const Block& b : blocks)
        if (b.kind != BlockKind::Family && b.name == name) return &b;
    return nullptr;
}

bool IsBodyKeyword(const std::string& word) { return BodyKeywords().count(word) != 0; }

// Fills tokens and quoted in step, one flag per token; later code indexes both with the same
// position.
SourceLine Tokenise(const std::string& file, size_t number, const std::string& text) {
    SourceLine line;
    line.number = number;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // The carriage return counts as a blank, so files with Windows line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#' && (i + 1 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])))) {
            break;  // "#RRGGBB" is a colour, "# text" a comment
        } else if (c == '"') {
            // There are no escapes, so a string cannot contain a quote. An empty pair of quotes
            // still makes a token.
            const size_t end = text.find('"', i + 1);
            if (end == std::string::npos) throw IconError(file, number, "string without its closing quote");
            line.tokens.push_back(text.substr(i + 1, end - i - 1));
            line.quoted.push_back(true);
            i = end + 1;
        } else {
            // Inside a word "#" and quotes have no special meaning, so tint=#ff0000 stays one
            // token.
            size_t end = i;
            while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r') ++end;
            line.tokens.push_back(text.substr(i, end - i));
            line.quoted.push_back(false);
            i = end;
        }
    }
    return line;
}

IconSource ParseIconSource(const std::string& file, const std::string& text) {
    IconSource src;
    src.file = file;
    std::istringstream in(text);
    std::string raw;
    size_t number = 0;
    std::string format = "png";
    Block* open = nullptr;
    std::set<std::string> names;
    while (std::getline(in, raw)) {
        ++number;
        SourceLine line = Tokenise(file, number, raw);
        if (line.tokens.empty()) continue;
        const std::string& word = line.tokens[0];
        if (open) {
            if (word == "end") {
                if (line.tokens.size() != 1) throw IconError(file, number, "\"end\" takes nothing");
                // Jobs counts through the parameter lists and depends on there being at least one.
                if (open->kind == BlockKind::Family && open->params.empty()) {
                    throw IconError(file, open->line, "family " + open->name + " has no parameter");
                }
                open = nullptr;
            } else if (word == "param") {
                if (open->kind != BlockKind::Family || !open->body.empty()) {
                    throw IconError(file, number, "\"param\" belongs at the start of a family");
                }
                FamilyParam param = ParseParam(src, line);
                for (const FamilyParam& p : open->params)
                    if (p.name == param.name) throw IconError(file, number, "parameter " + p.name + " listed twice");
                open->params.push_back(std::move(param));
            } else if (IsBodyKeyword(word)) {
                if (word == "format") CheckFormat(src, line);
                // word refers into line, so it must not be read after this move.
                open->body.push_back(std::move(line));
            } else {
                throw IconError(file, number, "unknown statement \"" + word + "\"");
            }
            continue;
        }
        if (word == "picture" || word == "symbol" || word == "family") {
            if (line.tokens.size() != 2) throw IconError(file, number, "expected \"" + word + " NAME\"");
            Block block;
            block.kind = word == "picture" ? BlockKind::Picture : word == "symbol" ? BlockKind::Symbol : BlockKind::Family;
            block.name = line.tokens[1];
            block.line = number;
            // The default format in force here; a later "format" line outside the blocks affects
            // the blocks after it.
            block.format = format;
            // A family's name usually holds "${name}" marks, so it is checked by Jobs after
            // expansion.
            if (block.kind != BlockKind::Family && !IsName(block.name)) {
                throw IconError(file, number, "\"" + block.name + "\" is not a name (letters, digits, _)");
            }
            if (!names.insert(block.name).second) throw IconError(file, number, block.name + " defined twice");
            src.blocks.push_back(std::move(block));
            // Points into the vector. Blocks do not nest, so nothing is added while it is in use
            // and no reallocation can leave it dangling.
            open = &src.blocks.back();
        } else if (word == "format") {
            CheckFormat(src, line);
            format = line.tokens[1];
        } else if (word == "table") {
            Table table = ParseTable(src, line);
            if (!src.tables.emplace(line.tokens[1], std::move(table)).second) {
                throw IconError(file, number, "table " + line.tokens[1] + " defined twice");
            }
        } else {
            throw IconError(file, number, "unknown statement \"" + word + "\"");
        }
    }
    // Reports the line that opened the block, since the end of the file would not show which one
    // is unclosed.
    if (open) throw IconError(file, open->line, open->name + " has no \"end\"");
    return src;
}

IconSource ReadIconSource(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IconError(path, 0, "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return ParseIconSource(path, text.str());
}

}  // namespace iconpaint

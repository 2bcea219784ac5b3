/*
 * Turns line-based schema text into ClassSchema objects and answers lookups on them. Parse splits
 * a line into words, hands a class header to ParseHeader and a field line to ParseField, and keeps
 * a stack of open field lists so that blocks nest until their "end". Base classes stay plain names
 * while parsing and are resolved later by CollectNames, so a class may come before its base.
 * LoadFolder runs Validate after the last file; a caller that uses Parse directly has to call it
 * itself. Bad schema text ends in a GuicError.
 */
#include "tools/guic/GuiSchema.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "gui/framework/CGUIResourceManager.h"

namespace guic {

GuicError::GuicError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message) {}

std::string ReadSourceFile(const std::string& path) {
    // Binary mode leaves line ends as they are, so a CRLF file reaches the parser with its '\r',
    // which Words then skips as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw GuicError(path, 0, "cannot read");
    std::stringstream bytes;
    // An empty file inserts nothing and merely sets the fail bit of the string stream; the result
    // is then an empty string, not an error.
    bytes << in.rdbuf();
    return bytes.str();
}

namespace {

struct KindWord {
    const char* word;
    FieldKind kind;
};
// Read in both directions: ParseField finds the kind by its word, KindName the word by its kind. A
// FieldKind without a row here cannot be written in a schema and is named "?".
constexpr KindWord kKindWords[] = {
    {"int", FieldKind::Int},         {"hex", FieldKind::Hex},           {"float", FieldKind::Float},
    {"short", FieldKind::Short},     {"bool", FieldKind::Bool},         {"string", FieldKind::String},
    {"tag", FieldKind::Tag},         {"text", FieldKind::Text},         {"command", FieldKind::Command},
    {"behaviour", FieldKind::Behaviour}, {"layouter", FieldKind::Layouter}, {"children", FieldKind::Children},
    {"list", FieldKind::List},       {"group", FieldKind::Group},       {"template", FieldKind::Template},
    {"base", FieldKind::Base},       {"count", FieldKind::Count},
};

struct RoleWord {
    const char* word;
    ClassRole role;
};
constexpr RoleWord kRoleWords[] = {{"control", ClassRole::Control},
                                   {"command", ClassRole::Command},
                                   {"behaviour", ClassRole::Behaviour},
                                   {"layouter", ClassRole::Layouter},
                                   {"text", ClassRole::Text}};

// Kinds whose line opens a nested field list. Parse then needs an extra "end" for that list before
// the one that closes the class.
bool IsBlock(FieldKind kind) {
    return kind == FieldKind::List || kind == FieldKind::Group || kind == FieldKind::Template;
}

// Words of a line; "..." keeps blanks and may be empty; # starts a comment.
std::vector<std::string> Words(const std::string& line, const std::string& file, int lineNo) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // There is no escape, so a quoted word cannot hold a quote itself. For "" the closing
            // quote is at i + 1 and the pushed word is empty.
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) throw GuicError(file, lineNo, "unterminated quote");
            words.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            // A bare word ends at a blank and nowhere else: a#b is one word with no comment in it,
            // and ="x" is one word too, which is why the '=' of a default must stand alone.
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

int64_t Number(const std::string& word, const std::string& file, int line) {
    try {
        size_t used = 0;
        // Base 0 lets the prefix choose the base: 16 and 0x10 both give sixteen, 010 gives eight.
        const int64_t value = std::stoll(word, &used, 0);
        // Trailing characters are refused: for "12ab" used is 2 but the size is 4. An empty word
        // or a value beyond 64 bits makes stoll throw, which ends in the same error below.
        if (used == word.size()) return value;
    } catch (const std::exception&) {
    }
    throw GuicError(file, line, "not a number: '" + word + "'");
}

// The ranges the framework holds its resource IDs to, by the symbol kind's name, so that the
// compiler accepts what the program accepts.
struct SchemaNamedRange {
    const char* name;
    int64_t low, high;
};
constexpr SchemaNamedRange kSchemaNamedRanges[] = {
    {"IMG", CGUIResourceManager::kFirstImageID, CGUIResourceManager::kLastImageID},
};

// Null tells ParseField that the word is no range name and has to be read as the lower of two
// numbers.
const SchemaNamedRange* FindSchemaNamedRange(const std::string& word) {
    for (const SchemaNamedRange& range : kSchemaNamedRanges) {
        if (word == range.name) return &range;
    }
    return nullptr;
}

// KIND NAME [= DEFAULT] [ref SYM] [range LO HI | range SYM] [unique] [when FIELD = VALUE]
//   [of LIST] (a count) [counted [by LIST]] (a list; "by": the count of that list again)
Field ParseField(const std::vector<std::string>& w, const std::string& file, int line) {
    // Needs at least one word in w, which Parse ensures by skipping blank lines. The clauses after
    // kind and name may come in any order.
    Field field;
    field.line = line;
    const auto kind = std::find_if(std::begin(kKindWords), std::end(kKindWords),
                                   [&](const KindWord& k) { return w[0] == k.word; });
    if (kind == std::end(kKindWords)) throw GuicError(file, line, "unknown field kind '" + w[0] + "'");
    if (w.size() < 2) throw GuicError(file, line, "field without a name");
    field.kind = kind->kind;
    field.name = w[1];
    size_t i = 2;
    // Called once the keyword is consumed, so w[i - 1] is the keyword and w[i] its first value.
    // For "int x ref" i and the size are both 3, and 3 + 1 > 3 reports that 'ref' lacks its value.
    auto need = [&](size_t count) {
        if (i + count > w.size()) throw GuicError(file, line, "'" + w[i - 1] + "' lacks its value");
    };
    while (i < w.size()) {
        const std::string& word = w[i++];
        if (word == "=") {
            need(1);
            field.defaultValue = w[i++];
        } else if (word == "ref") {
            need(1);
            field.ref = w[i++];
        } else if (word == "range") {
            need(1);
            // The name is tried before two values are demanded, since "range IMG" has one word
            // after the keyword where "range 1 5" has two.
            if (const SchemaNamedRange* named = FindSchemaNamedRange(w[i])) {
                field.low = named->low;
                field.high = named->high;
                i += 1;
                continue;
            }
            need(2);
            field.low = Number(w[i], file, line);
            field.high = Number(w[i + 1], file, line);
            i += 2;
        } else if (word == "unique") {
            field.unique = true;
        } else if (word == "of" && field.kind == FieldKind::Count) {
            need(1);
            field.countOf = w[i++];
        } else if (word == "counted" && field.kind == FieldKind::List) {
            field.counted = true;
            // "by" is taken only with a name after it; a lone trailing "by" is left for the next
            // round, which rejects it as unexpected.
            if (i + 1 < w.size() && w[i] == "by") {
                field.countOf = w[i + 1];
                i += 2;
            }
        } else if (word == "when") {
            need(3);
            if (w[i + 1] != "=") throw GuicError(file, line, "when FIELD = VALUE expected");
            field.whenField = w[i];
            field.whenValue = w[i + 2];
            i += 3;
        } else {
            throw GuicError(file, line, "unexpected '" + word + "'");
        }
    }
    // A count without its list would say nothing about what it counts, so the clause that is
    // optional in the grammar is mandatory for this kind.
    if (field.kind == FieldKind::Count && field.countOf.empty()) {
        throw GuicError(file, line, "count " + field.name + " lacks 'of LIST'");
    }
    return field;
}

// class NAME ROLE [ID] [version V]
ClassSchema ParseHeader(const std::vector<std::string>& w, const std::string& file, int line) {
    ClassSchema schema;
    schema.file = file;
    schema.line = line;
    if (w.size() < 3) throw GuicError(file, line, "class NAME ROLE [ID] [version V] expected");
    schema.name = w[1];
    const auto role = std::find_if(std::begin(kRoleWords), std::end(kRoleWords),
                                   [&](const RoleWord& r) { return w[2] == r.word; });
    if (role == std::end(kRoleWords)) throw GuicError(file, line, "unknown class role '" + w[2] + "'");
    schema.role = role->role;
    size_t i = 3;
    // Text classes carry no ID, so their next word can only be "version". For the other roles
    // "class A control 0x10 version 3" gives ID 16, leaves i at 4, and 4 + 2 equals the 6 words,
    // so nothing may follow the version.
    if (schema.role != ClassRole::Text) {
        if (i >= w.size()) throw GuicError(file, line, "class " + schema.name + " lacks its ID");
        schema.id = static_cast<int32_t>(Number(w[i++], file, line));
    }
    if (i < w.size()) {
        if (w[i] != "version" || i + 2 != w.size()) throw GuicError(file, line, "version V expected");
        schema.version = static_cast<int32_t>(Number(w[i + 1], file, line));
    }
    return schema;
}

// Appends pointers to the fields in read order, putting a base's fields where the Base line
// stands. A list is added as one field without its inner ones, so the names inside it may equal
// names of the class.
void CollectNames(const SchemaSet& set, const ClassSchema& schema, std::vector<const Field*>& out, int depth) {
    // The depth limit is what ends the recursion when a class reaches itself through its bases; a
    // straight chain of more than 16 bases is refused the same way.
    if (depth > 16) throw GuicError(schema.file, schema.line, "base classes of " + schema.name + " form a loop");
    for (const Field& field : schema.fields) {
        if (field.kind != FieldKind::Base) {
            out.push_back(&field);
            // The fields of a group, and of a template written in place, are attributes of
            // the element that holds them.
            if (field.kind == FieldKind::Group || field.kind == FieldKind::Template) {
                for (const Field& inner : field.fields) {
                    if (inner.kind != FieldKind::Tag) out.push_back(&inner);
                }
            }
            continue;
        }
        const ClassSchema* base = set.Find(field.name);
        if (!base) throw GuicError(schema.file, field.line, "unknown base class '" + field.name + "'");
        CollectNames(set, *base, out, depth + 1);
    }
}

}  // namespace

const char* KindName(FieldKind kind) {
    for (const KindWord& k : kKindWords) {
        if (k.kind == kind) return k.word;
    }
    return "?";
}

const char* RoleName(ClassRole role) {
    for (const RoleWord& r : kRoleWords) {
        if (r.role == role) return r.word;
    }
    return "?";
}

void SchemaSet::Parse(const std::string& text, const std::string& file) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    std::optional<ClassSchema> current;
    std::vector<std::vector<Field>*> open;  // innermost field list last
    while (std::getline(in, line)) {
        ++lineNo;
        const std::vector<std::string> w = Words(line, file, lineNo);
        if (w.empty()) continue;
        if (w[0] == "class") {
            if (current) throw GuicError(file, lineNo, "class " + current->name + " lacks its end");
            current = ParseHeader(w, file, lineNo);
            // Checked at the header because emplace at the closing "end" would silently keep the
            // older class. classes_ outlives the call, so a repeat in another file is found too.
            if (classes_.count(current->name)) throw GuicError(file, lineNo, "class " + current->name + " repeated");
            open = {&current->fields};
        } else if (!current) {
            throw GuicError(file, lineNo, "field outside a class");
        } else if (w[0] == "end") {
            open.pop_back();
            // An empty stack means that this "end" closed the class itself and not a block inside
            // it; only now does the class become visible to Find.
            if (open.empty()) {
                classes_.emplace(current->name, std::move(*current));
                current.reset();
            }
        } else {
            Field field = ParseField(w, file, lineNo);
            open.back()->push_back(std::move(field));
            // The pointer stays valid while the block is open: further fields go into the inner
            // list, and the outer vector, whose growth would move this field, is not touched until
            // the block is popped.
            if (IsBlock(open.back()->back().kind)) open.push_back(&open.back()->back().fields);
        }
    }
    if (current) throw GuicError(file, lineNo, "class " + current->name + " lacks its end");
}

void SchemaSet::LoadFolder(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error code a folder that cannot be opened gives an empty iteration instead of an
    // exception, so the code is tested after the loop.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".schema") files.push_back(entry.path());
    }
    if (error) throw GuicError(folder, 0, "cannot read the schema folder");
    // Directory order is unspecified; sorting fixes which of two files with the same class gets
    // the error.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        Parse(ReadSourceFile(path.string()), path.string());
    }
    Validate();
}

void SchemaSet::Validate() const {
    std::set<std::pair<ClassRole, int32_t>> ids;
    for (const auto& [name, schema] : classes_) {
        // IDs are unique per role, so a control and a command may both have ID 5. Text classes are
        // left out because they all keep the default ID 0.
        if (schema.role != ClassRole::Text && !ids.insert({schema.role, schema.id}).second) {
            throw GuicError(schema.file, schema.line,
                            std::string(RoleName(schema.role)) + " ID " + std::to_string(schema.id) + " repeated");
        }
        std::set<std::string> names;
        // Flattening also does the check of the bases: it throws on an unknown base or a loop.
        for (const Field* field : Flattened(schema)) {
            if (!names.insert(field->name).second) {
                throw GuicError(schema.file, field->line, "field '" + field->name + "' repeated in " + name);
            }
        }
    }
}

const ClassSchema* SchemaSet::Find(const std::string& name) const {
    const auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

// A linear search; after Validate at most one class matches for a role other than Text.
const ClassSchema* SchemaSet::FindById(ClassRole role, int32_t id) const {
    for (const auto& [name, schema] : classes_) {
        if (schema.role == role && schema.id == id) return &schema;
    }
    return nullptr;
}

// The pointers lead into the given schema and the classes of this set, so they must not outlive
// either.
std::vector<const Field*> SchemaSet::Flattened(const ClassSchema& schema) const {
    std::vector<const Field*> out;
    CollectNames(*this, schema, out, 0);
    return out;
}

}  // namespace guic

#pragma once
// Class schemas of streamable GUI classes: for each class the ID it is loaded by and the
// fields its ReadFromStream reads, in read order, with kinds and defaults. The binary
// dialog format carries no tags or types, so these are what a dialog is written from.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace guic {

// A source error: "file:line: message" (line 0 leaves the line out).
class GuicError : public std::runtime_error {
public:
    GuicError(const std::string& file, int line, const std::string& message);
};

// The whole file as bytes; GuicError "cannot read" when it does not open.
std::string ReadSourceFile(const std::string& path);

enum class FieldKind {
    Int, Hex, Float, Short, Bool, String,  // one value each
    Tag,                                   // a lone tag
    Text,                                  // tag, presence, the text class's fields, tag
    Command, Behaviour, Layouter,          // tag, ID (0 = none), the object's fields, tag
    Children,                              // count, then elements
    List,                                  // count, then items of the inner fields
    Count,                                 // the item count of a later "counted" list
    Group,                                 // a bool and, when true, the inner fields
    Template,                              // a path; the inner fields come from that file
    Base,                                  // the base class's part
};

// What a class is loaded as: the ID's namespace.
enum class ClassRole { Control, Command, Behaviour, Layouter, Text };

struct Field {
    FieldKind kind = FieldKind::Int;
    std::string name;  // for Base: the base class
    std::optional<std::string> defaultValue;
    std::string ref;  // symbol kind the field takes (IMG, TXT, FONT, SND, DLG, OBJ), or empty
    std::optional<int64_t> low, high;  // allowed range of a numeric value
    bool unique = false;               // an object ID unique within the dialog
    std::string whenField;             // written only when that field has whenValue
    std::string whenValue;
    std::string countOf;  // Count: the list of the same block whose items it counts; a counted
                          // List: the list whose count it shares (empty: its own)
    bool counted = false;  // List: its count was read earlier, by a Count field
    std::vector<Field> fields;  // List, Group and Template
    int line = 0;
};

struct ClassSchema {
    std::string name;
    ClassRole role = ClassRole::Control;
    int32_t id = 0;
    std::optional<int32_t> version;  // written first when the class reads one
    std::vector<Field> fields;
    std::string file;
    int line = 0;
};

class SchemaSet {
public:
    // Reads every *.schema file of the folder (sorted by name).
    void LoadFolder(const std::string& folder);
    // Parses one schema text; file names it in errors.
    void Parse(const std::string& text, const std::string& file);

    // Every base named exists and no class repeats an attribute name through its bases.
    void Validate() const;

    const ClassSchema* Find(const std::string& name) const;
    const ClassSchema* FindById(ClassRole role, int32_t id) const;
    const std::map<std::string, ClassSchema>& Classes() const { return classes_; }
    // The class's fields with base parts and groups expanded in place, as attributes see them.
    std::vector<const Field*> Flattened(const ClassSchema& schema) const;

private:
    std::map<std::string, ClassSchema> classes_;
};

const char* KindName(FieldKind kind);
const char* RoleName(ClassRole role);

}  // namespace guic

/*
 * Turns the XML elements of a dialog source into checked values that a schema walker pulls field
 * by field. Constructing a source merges style and explicit attributes and rejects unknown names.
 * Value, GroupOn and Count then answer for single fields, while Child, Item, Part and Template
 * open further sources for nested elements. All sources of a dialog share one SourceContext, which
 * collects the object IDs and owns the template documents. Errors leave as GuicError with file and
 * line, so the first one ends the walk.
 */
#include "tools/guic/XmlValueSource.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "foundation/xml/XmlAttribute.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "platform/text/TextConvert.h"
#include "tools/guic/SymbolTable.h"

namespace guic {

namespace {

// The binary reader keeps 1023 bytes of a string.
constexpr size_t kMaxStringBytes = 1023;

// Inclusive bounds, held in 64 bits so that signed and unsigned 32-bit ranges fit one type.
struct KindRange {
    FieldKind kind;
    int64_t low, high;
};
constexpr KindRange kKindRanges[] = {
    {FieldKind::Int, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
    {FieldKind::Hex, 0, std::numeric_limits<uint32_t>::max()},
    {FieldKind::Short, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()},
};

// Accepts the text only if all of it is one number. The base is 16 after "0x" and otherwise 10, so
// "010" is ten and not octal eight. value may be overwritten even when the result is false.
bool ParseInteger(const std::string& text, int64_t& value) {
    if (text.empty()) return false;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    // strtoll reports overflow through errno but does not clear it on success, so an old error
    // would otherwise be taken for a new one.
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, hex ? 16 : 10);
    return errno == 0 && end == text.c_str() + text.size();
}

}  // namespace

std::string ElementName(const XmlElement& element) { return platform::WideToUtf8(element.Value().str()); }
// Row counts from 0, messages count from 1.
int ElementLine(const XmlElement& element) { return element.Row() + 1; }

std::map<std::string, std::string> ElementAttributes(const XmlElement& element) {
    std::map<std::string, std::string> out;
    for (const XmlAttribute* a = element.FirstAttribute(); a; a = a->Next()) {
        out[platform::WideToUtf8(a->Name().str())] = platform::WideToUtf8(a->Value().str());
    }
    return out;
}

std::unique_ptr<XmlDocument> ParseXml(const std::string& bytes, const std::string& file) {
    auto document = std::make_unique<XmlDocument>();
    if (!document->ParseFileBytes(bytes) || document->Error()) {
        throw GuicError(file, document->ErrorLocation().row + 1, platform::WideToUtf8(document->ErrorDesc().str()));
    }
    if (!document->FirstChildElement()) throw GuicError(file, 0, "no element");
    return document;
}

std::unique_ptr<XmlDocument> ReadXmlFile(const std::string& path) {
    return ParseXml(ReadSourceFile(path), path);
}

// The order matters: the style's set goes in first, then the element's own attributes overwrite
// it. With width 10 in the style and width 20 on the element, the value is 20. An empty file name
// means the dialog's own file.
XmlValueSource::XmlValueSource(SourceContext& context, const XmlElement& element, const ClassSchema* schema,
                               const std::vector<Field>* itemFields, std::string file)
    : context_(context), element_(element), file_(file.empty() ? context.file : std::move(file)) {
    std::map<std::string, std::string> given = ElementAttributes(element);
    const auto style = given.find("style");
    if (style != given.end()) {
        // The iterator made when there is no style table is a mere placeholder; the next line
        // tests the table pointer before it compares iterators.
        const auto set = context.styles ? context.styles->find(style->second) : StyleTable::const_iterator();
        if (!context.styles || set == context.styles->end()) Fail("unknown style '" + style->second + "'");
        attributes_ = set->second;
        // The style name itself is no field, so CheckNames would reject it if it stayed.
        given.erase(style);
    }
    // A command, behaviour or layouter element names its class; the schema is found by it.
    given.erase("class");
    for (auto& [name, value] : given) {
        explicit_.insert(name);
        attributes_[name] = value;
    }
    // The fields come from the class, from a list item or template, or from both. With neither,
    // any attribute left is an error.
    std::vector<const Field*> fields;
    if (schema) fields = context.schemas->Flattened(*schema);
    if (itemFields) {
        for (const Field& field : *itemFields) fields.push_back(&field);
    }
    // Runs on the merged set, so an attribute the class lacks is refused even when it came from
    // the style.
    CheckNames(fields);
}

int XmlValueSource::Line() const { return ElementLine(element_); }

// Reports the line of this source's own element. Faults in a sub-element are thrown directly with
// that sub-element's line.
void XmlValueSource::Fail(const std::string& message) const { throw GuicError(file_, Line(), message); }

// An attribute must name a scalar, group or template field. A sub-element must name another kind
// of field or else a control class, and the latter only where some field holds children.
void XmlValueSource::CheckNames(const std::vector<const Field*>& fields) {
    bool holdsChildren = false;
    auto find = [&](const std::string& name) -> const Field* {
        for (const Field* field : fields) {
            if (field->name == name) return field;
        }
        return nullptr;
    };
    for (const Field* field : fields) holdsChildren |= field->kind == FieldKind::Children;
    for (const auto& [name, value] : attributes_) {
        const Field* field = find(name);
        if (!field || !(IsScalar(field->kind) || field->kind == FieldKind::Group ||
                        field->kind == FieldKind::Template)) {
            Fail("unknown attribute '" + name + "' of <" + ElementName(element_) + ">");
        }
    }
    for (const XmlElement* sub = element_.FirstChildElement(); sub; sub = sub->NextSiblingElement()) {
        const std::string name = ElementName(*sub);
        const Field* field = find(name);
        // Fields written as elements, such as lists and parts, end here; a scalar or group name
        // falls through and has to be a control class.
        if (field && !IsScalar(field->kind) && field->kind != FieldKind::Group) continue;
        const ClassSchema* schema = context_.schemas->Find(name);
        if (!schema || schema->role != ClassRole::Control) {
            throw GuicError(file_, ElementLine(*sub), "unknown class '" + name + "'");
        }
        if (!holdsChildren) {
            throw GuicError(file_, ElementLine(*sub), "<" + ElementName(element_) + "> holds no children");
        }
    }
}

// Null means that neither the element nor its style gives the attribute; schema defaults are left
// to the caller. The pointer stays valid as long as this source, since attributes_ is not changed
// after construction.
const std::string* XmlValueSource::Attribute(const std::string& name) const {
    const auto it = attributes_.find(name);
    return it == attributes_.end() ? nullptr : &it->second;
}

// Keeps document order, which is what the index of Item refers to.
std::vector<const XmlElement*> XmlValueSource::SubElements(const std::string& name) const {
    std::vector<const XmlElement*> out;
    for (const XmlElement* sub = element_.FirstChildElement(); sub; sub = sub->NextSiblingElement()) {
        if (ElementName(*sub) == name) out.push_back(sub);
    }
    return out;
}

// Count and Child both use this list, so an index below the count finds its element. Sub-elements
// that are not controls take no index.
std::vector<const XmlElement*> XmlValueSource::ClassChildren() const {
    std::vector<const XmlElement*> out;
    for (const XmlElement* sub = element_.FirstChildElement(); sub; sub = sub->NextSiblingElement()) {
        const ClassSchema* schema = context_.schemas->Find(ElementName(*sub));
        if (schema && schema->role == ClassRole::Control) out.push_back(sub);
    }
    return out;
}

// Takes the attribute, else the default, else an empty text, and checks it by kind. Strings may be
// empty; floats and bools may not. A non-zero unique ID is recorded here, so reading the same
// unique field twice from one dialog would count as a repeat.
Scalar XmlValueSource::Value(const Field& field, const std::string&) {
    const std::string* given = Attribute(field.name);
    std::string text = given ? *given : field.defaultValue.value_or("");
    const std::string what = "'" + field.name + "'";
    Scalar value;
    // A template field's value is its path, checked like any other string.
    const FieldKind kind = field.kind == FieldKind::Template ? FieldKind::String : field.kind;
    if (kind == FieldKind::String) {
        // The limit counts UTF-8 bytes, not characters: 600 two-byte letters are 1200 bytes and
        // fail.
        if (text.size() > kMaxStringBytes) Fail(what + " is longer than 1023 bytes");
        // The explicit length 4 keeps the zero byte in the set; built from the bare literal, the
        // string would end before it.
        if (text.find_first_of(std::string("<\r\n\0", 4)) != std::string::npos) {
            Fail(what + " holds a byte a GUI string cannot hold");
        }
        value.text = text;
        return value;
    }
    if (kind == FieldKind::Float) {
        errno = 0;
        char* end = nullptr;
        value.real = std::strtof(text.c_str(), &end);
        // errno catches overflow such as "1e50"; isfinite catches "inf" and "nan", which strtof
        // accepts as valid input.
        if (text.empty() || errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value.real)) {
            Fail(what + " is not a float: '" + text + "'");
        }
        return value;
    }
    if (kind == FieldKind::Bool) {
        // Only these two lower-case spellings count; "1" or "True" is an error.
        if (text != "true" && text != "false") Fail(what + " is not true or false: '" + text + "'");
        value.number = text == "true";
        return value;
    }
    if (!text.empty() && text[0] == '@') {
        // The first dot splits kind and name: "@ABC.x.y" has its dot at 4, so the kind is "ABC"
        // and the name "x.y". The kind must be the one the field refers to.
        const size_t dot = text.find('.');
        const std::string symbolKind = text.substr(1, dot == std::string::npos ? std::string::npos : dot - 1);
        if (dot == std::string::npos || symbolKind != field.ref) {
            Fail(what + " takes no symbol '" + text + "'" + (field.ref.empty() ? "" : " (only @" + field.ref + ".)"));
        }
        // Without a symbol table the lookup yields nothing and ends in the same error as an
        // unknown name.
        const auto found = context_.symbols ? context_.symbols->Find(symbolKind, text.substr(dot + 1)) : std::nullopt;
        if (!found) Fail("unknown symbol '" + text + "'");
        value.number = *found;
    } else if (!ParseInteger(text, value.number)) {
        // A bare name is tried only for fields that refer to OBJ, and only after the text failed
        // as a number. Other symbol kinds need the "@" form.
        const auto named = field.ref == "OBJ" && context_.symbols ? context_.symbols->Find("OBJ", text) : std::nullopt;
        if (!named) Fail(what + " is not a number or known name: '" + text + "'");
        value.number = *named;
    }
    // Applies to resolved symbols as well as literals. 0xFFFFFFFF fits a Hex but not an Int, and
    // 70000 does not fit a Short.
    for (const KindRange& range : kKindRanges) {
        if (range.kind == kind && (value.number < range.low || value.number > range.high)) {
            Fail(what + " " + std::to_string(value.number) + " does not fit a " + KindName(kind));
        }
    }
    if ((field.low && value.number < *field.low) || (field.high && value.number > *field.high)) {
        Fail(what + " " + std::to_string(value.number) + " lies outside " + std::to_string(*field.low) + " to " +
             std::to_string(*field.high));
    }
    // Zero may occur any number of times. Other IDs are compared by resolved number over the whole
    // dialog, so a name and a literal with the same value collide.
    if (field.unique && value.number != 0) {
        if (!context_.uniqueIds.insert(value.number).second) {
            Fail("object ID " + std::to_string(value.number) + " repeated in the dialog");
        }
        context_.objectIds.push_back(value.number);
    }
    return value;
}

// An explicit true or false decides. Without one, the group is on as soon as any inner value is
// given, and otherwise follows its default, which is false if absent. Inner values from a style
// count too, so a style can switch a group on or clash with an explicit false.
bool XmlValueSource::GroupOn(const Field& field) {
    bool anyInner = false;
    for (const Field& inner : field.fields) anyInner |= Attribute(inner.name) != nullptr;
    if (const std::string* given = Attribute(field.name)) {
        if (*given != "true" && *given != "false") Fail("'" + field.name + "' is not true or false");
        if (*given == "false" && anyInner) Fail("values of '" + field.name + "' given while it is false");
        return *given == "true";
    }
    return anyInner || field.defaultValue.value_or("false") == "true";
}

// Children are counted by class role, other lists by element name; a list that is not there gives
// 0.
int32_t XmlValueSource::Count(const Field& field) {
    const size_t count = field.kind == FieldKind::Children ? ClassChildren().size() : SubElements(field.name).size();
    return static_cast<int32_t>(count);
}

// index must be below Count for the same field; at() throws otherwise. schema returns the child's
// class.
std::unique_ptr<ValueSource> XmlValueSource::Child(const Field&, int32_t index, const ClassSchema*& schema) {
    const XmlElement* child = ClassChildren().at(static_cast<size_t>(index));
    schema = context_.schemas->Find(ElementName(*child));
    return std::make_unique<XmlValueSource>(context_, *child, schema);
}

std::unique_ptr<ValueSource> XmlValueSource::Item(const Field& field, int32_t index) {
    const std::vector<const XmlElement*> items = SubElements(field.name);
    // A list that shares another list's count may give fewer items than that count.
    if (static_cast<size_t>(index) >= items.size()) {
        Fail("'" + field.name + "' has " + std::to_string(items.size()) + " items, fewer than its count");
    }
    const XmlElement* item = items[static_cast<size_t>(index)];
    // An item has no class of its own, so its names are checked against the list's inner fields.
    return std::make_unique<XmlValueSource>(context_, *item, nullptr, &field.fields);
}

// Returns null and leaves schema untouched when the part is absent; more than one is an error at
// the second one's line.
std::unique_ptr<ValueSource> XmlValueSource::Part(const Field& field, const ClassSchema*& schema) {
    const std::vector<const XmlElement*> parts = SubElements(field.name);
    if (parts.empty()) return nullptr;
    if (parts.size() > 1) throw GuicError(file_, ElementLine(*parts[1]), "'" + field.name + "' given twice");
    const XmlElement& part = *parts[0];
    if (field.kind == FieldKind::Text) {
        // The text class is found by its role, not by an attribute. If no class has the role,
        // schema keeps the value passed in, so the test below relies on it coming in null.
        for (const auto& [name, candidate] : context_.schemas->Classes()) {
            if (candidate.role == ClassRole::Text) schema = &candidate;
        }
        if (!schema) throw GuicError(file_, ElementLine(part), "no schema of the text class");
    } else {
        const ClassRole role = field.kind == FieldKind::Command     ? ClassRole::Command
                               : field.kind == FieldKind::Behaviour ? ClassRole::Behaviour
                                                                    : ClassRole::Layouter;
        // Read from the element itself, because a source drops "class" on construction; a style
        // therefore cannot supply it.
        const auto attributes = ElementAttributes(part);
        const auto name = attributes.find("class");
        if (name == attributes.end()) {
            throw GuicError(file_, ElementLine(part), "<" + field.name + "> lacks its class");
        }
        schema = context_.schemas->Find(name->second);
        // A class that exists but has another role is refused too, for example a behaviour named
        // in a command element.
        if (!schema || schema->role != role) {
            throw GuicError(file_, ElementLine(part),
                            "unknown " + std::string(RoleName(role)) + " class '" + name->second + "'");
        }
    }
    return std::make_unique<XmlValueSource>(context_, part, schema);
}

// Backslashes in the path become slashes: "fonts\small" is read from templateDir/fonts/small.gui.
std::unique_ptr<ValueSource> XmlValueSource::Template(const Field& field, const std::string& path) {
    std::string relative = path;
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    const std::string file = context_.templateDir + "/" + relative + ".gui";
    std::unique_ptr<XmlDocument> document = ReadXmlFile(file);
    const XmlElement& root = *document->FirstChildElement();
    // A Tag field among the template's fields names the root element the file must have.
    for (const Field& inner : field.fields) {
        if (inner.kind == FieldKind::Tag && ElementName(root) != inner.name) {
            throw GuicError(file, ElementLine(root), "<" + inner.name + "> expected");
        }
    }
    // The new source keeps a reference to root, so the context has to own the document before this
    // function returns. Moving the pointer does not move the document, and root stays valid.
    context_.documents.push_back(std::move(document));
    // Passing file makes the messages of this source name the template instead of the dialog.
    return std::make_unique<XmlValueSource>(context_, root, nullptr, &field.fields, file);
}

}  // namespace guic

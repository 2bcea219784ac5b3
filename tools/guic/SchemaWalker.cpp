#include "tools/guic/SchemaWalker.h"

#include <sstream>

namespace guic {

namespace {

// Where a block's count field leaves its value for the list it counts.
std::string CountKey(const std::string& list) { return "#count " + list; }

}  // namespace

bool IsScalar(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Hex:
        case FieldKind::Float:
        case FieldKind::Short:
        case FieldKind::Bool:
        case FieldKind::String:
            return true;
        default:
            return false;
    }
}

std::string ScalarText(FieldKind kind, const Scalar& value) {
    switch (kind) {
        case FieldKind::Float: {
            std::ostringstream out;
            out << value.real;
            return out.str();
        }
        case FieldKind::Bool:
            return value.number ? "true" : "false";
        case FieldKind::String:
            return value.text;
        default:
            return std::to_string(value.number);
    }
}

void Emitter::Type(const char* kind, const std::string& path) {
    if (typesOwner_) {
        typesOwner_->types_ += "-1 " + std::string(kind) + " " + path + "\n";
    } else {
        types_ += std::to_string(binary_.Bytes().size()) + " " + kind + " " + path + "\n";
    }
}

void Emitter::Value(FieldKind kind, const Scalar& value, const std::string& tag, const std::string& path) {
    Type(KindName(kind), path);
    const auto number = static_cast<int32_t>(value.number);
    for (testsupport::GuiStreamWriter* out : {&binary_, &tagged_}) {
        switch (kind) {
            case FieldKind::Int: out->Int(number, tag); break;
            case FieldKind::Hex: out->Hex(static_cast<uint32_t>(value.number), tag); break;
            case FieldKind::Float: out->Float(value.real, tag); break;
            case FieldKind::Short: out->Short(static_cast<int16_t>(value.number), tag); break;
            case FieldKind::Bool: out->Bool(value.number != 0, tag); break;
            case FieldKind::String: out->String(value.text, testsupport::GuiStringEnd::Zero, tag); break;
            default: break;
        }
        // The sources check every value first; a complaint here is a fault of ours.
        if (!out->Error().empty()) throw GuicError(path, 0, out->Error());
    }
}

void Emitter::UseClass(const ClassSchema& schema) {
    if (typesOwner_) return typesOwner_->UseClass(schema);
    for (const ClassSchema* known : classes_) {
        if (known == &schema) return;
    }
    classes_.push_back(&schema);
}

void Emitter::Tag(const std::string& name, const std::string& path) {
    Type("tag", path);
    binary_.Tag(name);
    tagged_.Tag(name);
}

void SchemaWalker::Dialog(ValueSource& root, const ClassSchema& rootSchema, Emitter& out) {
    out.Tag(kFileTag, kFileTag);
    out.Value(FieldKind::Int, root.Fixed(FieldKind::Int, kDialogFileVersion), "version",
              std::string(kFileTag) + ".version");
    Element(rootSchema, root, out, rootSchema.name);
}

void SchemaWalker::Element(const ClassSchema& schema, ValueSource& source, Emitter& out, const std::string& path) {
    out.UseClass(schema);
    out.Tag(schema.name, path);
    out.Value(FieldKind::Int, source.Fixed(FieldKind::Int, schema.id), "controlId", path + ".controlId");
    ClassPart(schema, source, out, path, false);
    out.Tag("/" + schema.name, path);
}

void SchemaWalker::ClassPart(const ClassSchema& schema, ValueSource& source, Emitter& out, const std::string& path,
                             bool isBase) {
    if (schema.version) {
        // A base part's version is told apart from the class's own.
        const std::string where = isBase ? path + "(" + schema.name + ")" : path;
        out.Value(FieldKind::Int, source.Fixed(FieldKind::Int, *schema.version), "version", where + ".version");
    }
    Fields(schema.fields, source, out, path, true);
}

void SchemaWalker::Fields(const std::vector<Field>& fields, ValueSource& source, Emitter& out,
                          const std::string& path, bool tagsToo) {
    // Values of this block, for "when" conditions.
    std::map<std::string, std::string> seen;
    for (const Field& field : fields) Field1(field, source, out, path, seen, tagsToo);
}

void SchemaWalker::Field1(const Field& field, ValueSource& source, Emitter& out, const std::string& path,
                          std::map<std::string, std::string>& seen, bool tagsToo) {
    if (!field.whenField.empty()) {
        const auto it = seen.find(field.whenField);
        if (it == seen.end() || it->second != field.whenValue) return;
    }
    const std::string here = path + "." + field.name;
    if (IsScalar(field.kind)) {
        const Scalar value = source.Value(field, here);
        out.Value(field.kind, value, field.name, here);
        seen[field.name] = ScalarText(field.kind, value);
        return;
    }
    switch (field.kind) {
        case FieldKind::Tag:
            if (tagsToo) out.Tag(field.name, here);
            break;
        case FieldKind::Base: {
            const ClassSchema* base = schemas_.Find(field.name);
            if (!base) throw GuicError(path, 0, "unknown base class '" + field.name + "'");
            ClassPart(*base, source, out, path, true);
            break;
        }
        case FieldKind::Group: {
            Scalar on;
            on.number = source.GroupOn(field) ? 1 : 0;
            out.Value(FieldKind::Bool, on, field.name, here);
            if (on.number) Fields(field.fields, source, out, path, tagsToo);
            break;
        }
        case FieldKind::Count: {
            // Read where the class reads it, ahead of fields that come before its list.
            Field list;
            list.kind = FieldKind::List;
            list.name = field.countOf;
            Scalar count;
            count.number = source.Count(list);
            out.Value(FieldKind::Int, count, field.name, here);
            seen[CountKey(field.countOf)] = std::to_string(count.number);
            break;
        }
        case FieldKind::Children:
        case FieldKind::List: {
            Scalar count;
            if (field.counted) {
                const std::string& counter = field.countOf.empty() ? field.name : field.countOf;
                const auto given = seen.find(CountKey(counter));
                if (given == seen.end()) throw GuicError(path, 0, "list '" + field.name + "' has no count before it");
                count.number = std::stoll(given->second);
            } else {
                count.number = source.Count(field);
                out.Value(FieldKind::Int, count, field.name, here);
            }
            for (int32_t i = 0; i < count.number; ++i) {
                const std::string item = here + "[" + std::to_string(i) + "]";
                if (field.kind == FieldKind::Children) {
                    const ClassSchema* schema = nullptr;
                    std::unique_ptr<ValueSource> child = source.Child(field, i, schema);
                    Element(*schema, *child, out, item + "." + schema->name);
                } else {
                    std::unique_ptr<ValueSource> entry = source.Item(field, i);
                    Fields(field.fields, *entry, out, item, tagsToo);
                }
            }
            break;
        }
        case FieldKind::Text:
        case FieldKind::Command:
        case FieldKind::Behaviour:
        case FieldKind::Layouter:
            PartElement(field, source, out, here);
            break;
        case FieldKind::Template:
            TemplateField(field, source, out, here);
            break;
        default:
            break;
    }
}

void SchemaWalker::PartElement(const Field& field, ValueSource& source, Emitter& out, const std::string& path) {
    out.Tag(field.name, path);
    const ClassSchema* schema = nullptr;
    std::unique_ptr<ValueSource> part = source.Part(field, schema);
    Scalar id;
    // A text element says whether a text follows; the others give the object's ID.
    id.number = !part ? 0 : field.kind == FieldKind::Text ? 1 : schema->id;
    out.Value(FieldKind::Int, id, field.kind == FieldKind::Text ? "present" : "id", path + ".id");
    if (part) out.UseClass(*schema);
    if (part) ClassPart(*schema, *part, out, path, false);
    out.Tag("/" + field.name, path);
}

void SchemaWalker::TemplateField(const Field& field, ValueSource& source, Emitter& out, const std::string& path) {
    const Scalar file = source.Value(field, path);
    out.Value(FieldKind::String, file, field.name, path);
    if (file.text == field.defaultValue.value_or("")) {
        // No template: the same values follow in the dialog, without the template's tag.
        Fields(field.fields, source, out, path, false);
        return;
    }
    std::unique_ptr<ValueSource> values = source.Template(field, file.text);
    if (!values) return;
    auto& slot = out.Templates()[file.text];
    auto compiled = std::make_unique<Emitter>(&out);
    Fields(field.fields, *values, *compiled, path, true);
    slot = std::move(compiled);
}

}  // namespace guic

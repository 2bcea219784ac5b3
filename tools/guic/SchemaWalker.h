#pragma once
// Walks a class schema in read order, asking a value source for each value and writing it
// to an emitter. The dialog compiler walks with the XML source, the dump with the binary
// file, so the read order is stated once, in the schemas.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/writers/GuiStreamWriter.h"
#include "tools/guic/GuiSchema.h"

namespace guic {

// One value: the number of Int, Hex, Short and Bool, the float, or the string.
struct Scalar {
    int64_t number = 0;
    float real = 0;
    std::string text;
};

// Where values come from. Sub-sources (children, list items, parts, template files) are
// sources of their own; a sequential source may return itself wrapped.
class ValueSource {
public:
    virtual ~ValueSource() = default;
    virtual Scalar Value(const Field& field, const std::string& path) = 0;
    // A value the schema fixes (file and class versions, control IDs): a source answers
    // what it holds there.
    virtual Scalar Fixed(FieldKind kind, int64_t value) = 0;
    virtual bool GroupOn(const Field& field) = 0;
    // Children or list items.
    virtual int32_t Count(const Field& field) = 0;
    virtual std::unique_ptr<ValueSource> Child(const Field& field, int32_t index, const ClassSchema*& schema) = 0;
    virtual std::unique_ptr<ValueSource> Item(const Field& field, int32_t index) = 0;
    // A text, command, behaviour or layouter element; null (and no schema) for none.
    virtual std::unique_ptr<ValueSource> Part(const Field& field, const ClassSchema*& schema) = 0;
    // The values of a template file; null when the source cannot reach it (a dump).
    virtual std::unique_ptr<ValueSource> Template(const Field& field, const std::string& path) = 0;
};

// A compiled file in both forms, with the value kinds and field paths of every read in
// order ("offset kind path" lines; offset -1 for reads from a template file).
class Emitter {
public:
    // A template file's emitter hands its kinds to the dialog's, at offset -1.
    explicit Emitter(Emitter* typesOwner = nullptr) : typesOwner_(typesOwner) {}

    void Value(FieldKind kind, const Scalar& value, const std::string& tag, const std::string& path);
    void Tag(const std::string& name, const std::string& path);

    const std::vector<uint8_t>& Binary() const { return binary_.Bytes(); }
    std::string Tagged() const { return tagged_.Text(); }
    const std::string& Types() const { return types_; }
    // The classes the file names, each once, in first use.
    const std::vector<const ClassSchema*>& Classes() const { return classes_; }
    void UseClass(const ClassSchema& schema);
    // Template files written on the way, by the path the dialog names them with.
    std::map<std::string, std::unique_ptr<Emitter>>& Templates() { return templates_; }

private:
    void Type(const char* kind, const std::string& path);

    Emitter* typesOwner_;
    testsupport::GuiStreamWriter binary_{testsupport::GuiStreamFormat::Binary};
    testsupport::GuiStreamWriter tagged_{testsupport::GuiStreamFormat::TaggedText};
    std::string types_;
    std::vector<const ClassSchema*> classes_;
    std::map<std::string, std::unique_ptr<Emitter>> templates_;
};

class SchemaWalker {
public:
    explicit SchemaWalker(const SchemaSet& schemas) : schemas_(schemas) {}

    // A dialog file: file tag, file version, the root element.
    void Dialog(ValueSource& root, const ClassSchema& rootSchema, Emitter& out);
    // One element: tag, control ID, the class's part, tag.
    void Element(const ClassSchema& schema, ValueSource& source, Emitter& out, const std::string& path);

    static constexpr int32_t kDialogFileVersion = 1;
    static constexpr char kFileTag[] = "Dialog";

private:
    // The class version and fields, base parts in place.
    void ClassPart(const ClassSchema& schema, ValueSource& source, Emitter& out, const std::string& path,
                   bool isBase);
    void Fields(const std::vector<Field>& fields, ValueSource& source, Emitter& out, const std::string& path,
                bool tagsToo);
    void Field1(const Field& field, ValueSource& source, Emitter& out, const std::string& path,
                std::map<std::string, std::string>& seen, bool tagsToo);
    void PartElement(const Field& field, ValueSource& source, Emitter& out, const std::string& path);
    void TemplateField(const Field& field, ValueSource& source, Emitter& out, const std::string& path);

    const SchemaSet& schemas_;
};

bool IsScalar(FieldKind kind);
// The value as the tagged text and a "when" condition spell it.
std::string ScalarText(FieldKind kind, const Scalar& value);

}  // namespace guic

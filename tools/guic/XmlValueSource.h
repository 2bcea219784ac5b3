#pragma once
// The values of one element of a dialog source: explicit attributes, then its style's, then
// the schema's defaults; symbols and object-ID names resolved; every value checked against
// its kind before it is written.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/xml/Forward.h"
#include "tools/guic/SchemaWalker.h"

namespace guic {

class SymbolTable;

// Named attribute sets of styles.gui.
using StyleTable = std::map<std::string, std::map<std::string, std::string>>;

// What every element of one dialog shares.
struct SourceContext {
    const SchemaSet* schemas = nullptr;
    const SymbolTable* symbols = nullptr;
    const StyleTable* styles = nullptr;
    std::string file;          // the source, for messages
    std::string templateDir;   // template sources: <dir>/<path>.gui
    std::set<int64_t> uniqueIds;
    std::vector<int64_t> objectIds;  // every non-zero unique ID, in source order
    // Template documents kept alive while their sources are walked.
    std::vector<std::unique_ptr<XmlDocument>> documents;
};

class XmlValueSource : public ValueSource {
public:
    // Checks the element's attributes and sub-elements against the class.
    // file names the source in messages when it is not the dialog's (a template source).
    XmlValueSource(SourceContext& context, const XmlElement& element, const ClassSchema* schema,
                   const std::vector<Field>* itemFields = nullptr, std::string file = "");

    Scalar Value(const Field& field, const std::string& path) override;
    Scalar Fixed(FieldKind, int64_t value) override {
        Scalar fixed;
        fixed.number = value;
        return fixed;
    }
    bool GroupOn(const Field& field) override;
    int32_t Count(const Field& field) override;
    std::unique_ptr<ValueSource> Child(const Field& field, int32_t index, const ClassSchema*& schema) override;
    std::unique_ptr<ValueSource> Item(const Field& field, int32_t index) override;
    std::unique_ptr<ValueSource> Part(const Field& field, const ClassSchema*& schema) override;
    std::unique_ptr<ValueSource> Template(const Field& field, const std::string& path) override;

    int Line() const;

private:
    [[noreturn]] void Fail(const std::string& message) const;
    const std::string* Attribute(const std::string& name) const;
    std::vector<const XmlElement*> SubElements(const std::string& name) const;
    std::vector<const XmlElement*> ClassChildren() const;
    void CheckNames(const std::vector<const Field*>& fields);

    SourceContext& context_;
    const XmlElement& element_;
    std::string file_;
    std::map<std::string, std::string> attributes_;  // explicit over style
    std::set<std::string> explicit_;
};

// Parses XML bytes; "file:line: message" on failure.
std::unique_ptr<XmlDocument> ParseXml(const std::string& bytes, const std::string& file);
std::unique_ptr<XmlDocument> ReadXmlFile(const std::string& path);
std::string ElementName(const XmlElement& element);
int ElementLine(const XmlElement& element);
// The attributes in UTF-8, by name.
std::map<std::string, std::string> ElementAttributes(const XmlElement& element);

}  // namespace guic

/*
 * Turns XML sources into style tables and compiled dialogs. For a dialog, the header attributes
 * are read first, then the single element below them is matched to a control schema, and
 * SchemaWalker takes its values from an XmlValueSource and hands them to an Emitter. The Emitter
 * yields the binary, the tagged text, the kinds, the classes and the templates, while the object
 * IDs come from the SourceContext that the value sources share. Both results must therefore be
 * read after the walk.
 */
#include "tools/guic/DialogCompiler.h"


#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlElement.h"
#include "tools/guic/SymbolTable.h"

namespace guic {

namespace {

// Only a missing attribute throws; one that is present but empty is returned as it is.
std::string Required(const XmlElement& element, const std::string& name, const std::string& file) {
    const auto attributes = ElementAttributes(element);
    const auto it = attributes.find(name);
    if (it == attributes.end()) {
        throw GuicError(file, ElementLine(element), "<" + ElementName(element) + "> lacks '" + name + "'");
    }
    return it->second;
}

}  // namespace

StyleTable ParseStyles(const std::string& bytes, const std::string& file) {
    const std::unique_ptr<XmlDocument> document = ParseXml(bytes, file);
    StyleTable styles;
    for (const XmlElement* style = document->FirstChildElement()->FirstChildElement(); style;
         style = style->NextSiblingElement()) {
        if (ElementName(*style) != "style") throw GuicError(file, ElementLine(*style), "<style> expected");
        auto attributes = ElementAttributes(*style);
        const std::string name = Required(*style, "name", file);
        // The name is the table key, so it is taken out of the values: name="a" width="5" is
        // stored under "a" with width alone.
        attributes.erase("name");
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated name is caught.
        if (!styles.emplace(name, std::move(attributes)).second) {
            throw GuicError(file, ElementLine(*style), "style '" + name + "' given twice");
        }
    }
    return styles;
}

StyleTable ReadStyles(const std::string& path) { return ParseStyles(ReadSourceFile(path), path); }

CompiledDialog DialogCompiler::Compile(const std::string& xml, const std::string& file,
                                       const std::string& templateDir) const {
    const std::unique_ptr<XmlDocument> document = ParseXml(xml, file);
    const XmlElement& dialog = *document->FirstChildElement();
    if (ElementName(dialog) != "dialog") throw GuicError(file, ElementLine(dialog), "<dialog> expected");
    // The context points at the compiler's own tables and is used by both value sources below, so
    // it has to outlive them.
    SourceContext context;
    context.schemas = &schemas_;
    context.symbols = &symbols_;
    context.styles = &styles_;
    context.file = file;
    context.templateDir = templateDir;

    CompiledDialog out;
    // The dialog's own attributes read as fields would: the root may be named in ids.txt.
    std::vector<Field> headerFields(4);
    headerFields[0].name = "id";
    headerFields[1].name = "file";
    headerFields[1].kind = FieldKind::String;
    headerFields[2].name = "root";
    headerFields[2].ref = "OBJ";
    headerFields[3].name = "element";
    headerFields[3].kind = FieldKind::Children;
    // Called only for its exception: the returned text is dropped, and the values are read through
    // the header source below. The Children field stands for the nested element, not an attribute,
    // so it is passed over.
    for (const Field& field : headerFields) {
        if (field.kind != FieldKind::Children) Required(dialog, field.name, file);
    }
    XmlValueSource header(context, dialog, nullptr, &headerFields);
    out.dialogId = static_cast<int32_t>(header.Value(headerFields[0], "dialog.id").number);
    out.fileName = header.Value(headerFields[1], "dialog.file").text;
    out.root = header.Value(headerFields[2], "dialog.root").number;

    const XmlElement* element = dialog.FirstChildElement();
    // Refuses both an empty dialog and one with a second element.
    if (!element || element->NextSiblingElement()) {
        throw GuicError(file, ElementLine(dialog), "<dialog> holds one element");
    }
    const ClassSchema* schema = schemas_.Find(ElementName(*element));
    // The schema set also holds commands, behaviours, layouters and the text class; a root naming
    // one of these gets the same error as an unknown name.
    if (!schema || schema->role != ClassRole::Control) {
        throw GuicError(file, ElementLine(*element), "unknown class '" + ElementName(*element) + "'");
    }
    XmlValueSource root(context, *element, schema);
    Emitter emitter;
    SchemaWalker(schemas_).Dialog(root, *schema, emitter);
    out.file = {emitter.Binary(), emitter.Tagged()};
    out.types = emitter.Types();
    out.objectIds = context.objectIds;
    out.classes = emitter.Classes();
    // Each template has an emitter of its own, so its bytes stay out of the dialog's binary and
    // are stored under the path the dialog names.
    for (auto& [path, compiled] : emitter.Templates()) out.templates[path] = {compiled->Binary(), compiled->Tagged()};
    return out;
}

CompiledDialog DialogCompiler::CompileFile(const std::string& path, const std::string& templateDir) const {
    return Compile(ReadSourceFile(path), path, templateDir);
}

}  // namespace guic

#pragma once
// Compiles a dialog source (<dialog id file root> holding one element) against the class
// schemas into the binary dialog file, its tagged-text form, the sidecar of value kinds and
// the font template files it names.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/guic/XmlValueSource.h"

namespace guic {

struct CompiledFile {
    std::vector<uint8_t> binary;
    std::string tagged;
};

struct CompiledDialog {
    int32_t dialogId = 0;
    std::string fileName;  // the binary file's name
    int64_t root = 0;      // the root object's ID
    CompiledFile file;
    std::string types;  // "offset kind path" per read, in order
    std::vector<int64_t> objectIds;
    // Every class the dialog names (controls, commands, behaviours, layouters, the text).
    std::vector<const ClassSchema*> classes;
    std::map<std::string, CompiledFile> templates;  // by the path the dialog names
};

// The named styles of a styles file: <styles><style name="..." attribute="value"/>...</styles>.
StyleTable ParseStyles(const std::string& bytes, const std::string& file);
StyleTable ReadStyles(const std::string& path);

class DialogCompiler {
public:
    DialogCompiler(const SchemaSet& schemas, const SymbolTable& symbols, const StyleTable& styles)
        : schemas_(schemas), symbols_(symbols), styles_(styles) {}

    // Template sources are <templateDir>/<path>.gui. Throws GuicError.
    CompiledDialog Compile(const std::string& xml, const std::string& file, const std::string& templateDir) const;
    CompiledDialog CompileFile(const std::string& path, const std::string& templateDir) const;

private:
    const SchemaSet& schemas_;
    const SymbolTable& symbols_;
    const StyleTable& styles_;
};

// The tagged text of a binary dialog file, read through the schemas (template values stay
// in their files). Throws GuicError naming the offset of bytes that do not fit.
std::string DumpDialog(const SchemaSet& schemas, const std::vector<uint8_t>& bytes, const std::string& file);

}  // namespace guic

#pragma once
// What the compiler and load-check tests share: the framework of the control tests, the
// schemas of data/gui/schema, stub symbol registries, a folder for template sources, and
// the load check: a compiled dialog packed into a resource container and loaded through
// the real factory with the checking reader current.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/gui/framework/ControlsFixture.h"
#include "tools/guic/DialogCompiler.h"
#include "tools/guic/SymbolTable.h"

struct DialogCheck {
    std::unique_ptr<CGUIObject> root;
    // Each one names the dialog; empty when the load matched the sidecar in every read.
    std::vector<std::string> faults;
    // Classes the dialog names that neither factory builds yet; the dialog was not loaded.
    std::vector<std::string> unbuilt;
};

class GuicTest : public ControlsTest {
protected:
    static constexpr int32_t kLogoImage = 5;
    static constexpr int32_t kStartText = 1;

    void SetUp() override;
    void TearDown() override;

    // The text of a schema file of data/gui/schema.
    static std::string SchemaText(const std::string& name);
    // The real schemas, or the real ones with one file's text replaced.
    static guic::SchemaSet RealSchemas(const std::string& file = "", const std::string& text = "");

    guic::CompiledDialog Compile(const std::string& xml) const { return CompileWith(schemas, xml); }
    guic::CompiledDialog CompileWith(const guic::SchemaSet& set, const std::string& xml) const;
    // A dialog source around one element.
    static std::string Dialog(const std::string& element, int root = 0, const std::string& file = "t.dlg");
    // The error text of a source that must not compile ("" when it compiled).
    std::string CompileError(const std::string& xml) const;
    void WriteTemplate(const std::string& name, const std::string& xml) const;

    DialogCheck Check(const guic::CompiledDialog& dialog, const std::string& name = "test");

    guic::SchemaSet schemas;
    guic::SymbolTable symbols;
    guic::StyleTable styles;
    std::filesystem::path templateDir;

private:
    std::vector<std::string> UnbuiltClasses(const guic::CompiledDialog& dialog);
    std::vector<uint8_t> container_;
};

// The object IDs, geometry, flags and texts of a tree, one line per object.
std::string TreeText(CGUIObject* root);

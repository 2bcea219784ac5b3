/*
 * Packs a compiled dialog into an in-memory resource container and loads it through the real
 * factory, while a checking reader tests the reads against the types the compiler recorded. SetUp
 * fills the schemas, symbols and styles that compiles draw on, and Check takes the compiled dialog
 * from there. It probes the factories for the dialog's classes first and stops if one can't be
 * built. The stream reader and the resource handler are singletons, so code that changes them has
 * to put them back.
 */
#include "tests/support/BuildPaths.h"
#include "tests/tools/guic/GuicFixture.h"

#include <fstream>
#include <sstream>

#include "foundation/streams/CGUIMemoryFile.h"
#include "gui/framework/CGUIAttachedBehaviour.h"
#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUILayouter.h"
#include "gui/framework/CGUICompositeObject.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/CGUITextField.h"
#include "tests/support/gui/framework/CheckingStreamReader.h"
#include "tests/support/gui/framework/GuiTree.h"
#include "tests/support/writers/ResourceContainerWriter.h"

namespace {

// Every class that a factory builds reads from the stream; with none to read, it throws.
bool Built(const guic::ClassSchema& schema) {
    if (schema.role == guic::ClassRole::Text) return true;
    uint8_t nothing = 0;
    CGUIMemoryFile empty(&nothing, 1, CGUIStream::kRead);
    CGUIStreamReader::GetInstance()->SetStream(&empty);
    bool built = true;
    // The user factory is asked only when the first one returned null; one factory that can build
    // the class is enough.
    for (CGUIFactory* factory : {CGUIFactory::GetInstance(), CGUIFactory::GetUserFactory()}) {
        if (!factory) continue;
        try {
            // A class that reads nothing is made; it is ours to delete, but for commands,
            // which belong to the command handler.
            switch (schema.role) {
                case guic::ClassRole::Control:
                    built = std::unique_ptr<CGUIObject>(factory->LoadControl(schema.id)) != nullptr;
                    break;
                case guic::ClassRole::Behaviour:
                    built = std::unique_ptr<CGUIAttachedBehaviour>(factory->LoadBehaviour(schema.id)) != nullptr;
                    break;
                case guic::ClassRole::Layouter:
                    built = std::unique_ptr<CGUILayouter>(factory->LoadLayouter(schema.id)) != nullptr;
                    break;
                default: built = factory->LoadCommand(schema.id) != nullptr; break;
            }
        } catch (...) {
            // A throw means the factory knew the class and got as far as reading, so it counts as
            // built. A null return means the factory doesn't know it.
            built = true;
        }
        if (built) break;
    }
    // The reader was given the address of a local stream, which must be let go before this
    // function returns.
    CGUIStreamReader::GetInstance()->ReleaseStream();
    return built;
}

// Writes the object, then its children depth first, two spaces deeper per level: at depth 2 the
// line of object 30 is four spaces and #30. Text is added only for a button or text field that has
// a label.
void TreeLines(CGUIObject* object, int depth, std::string& out) {
    out += std::string(depth * 2, ' ') + "#" + std::to_string(object->GetID());
    CGUIText* label = nullptr;
    if (auto* button = dynamic_cast<CGUIButton*>(object)) label = button->GetLabel();
    if (auto* field = dynamic_cast<CGUITextField*>(object)) label = field->GetLabel();
    if (label) out += " text " + std::to_string(label->GetTextID()) + " '" + label->GetTextString().GetUtf8() + "'";
    out += "\n";
    if (auto* composite = dynamic_cast<CGUICompositeObject*>(object)) {
        for (int32_t i = 0; i < composite->GetNumberOfChildren(); ++i) TreeLines(composite->GetChild(i), depth + 1, out);
    }
}

}  // namespace

std::string TreeText(CGUIObject* root) {
    std::string out;
    TreeLines(root, 0, out);
    return testsupport::DumpGuiTree(root) + out;
}

void GuicTest::SetUp() {
    ControlsTest::SetUp();
    schemas = RealSchemas();
    symbols.Add("IMG", "logo", kLogoImage);
    symbols.Add("TXT", "start", kStartText);
    symbols.Add("FONT", "bold", 3);
    symbols.Add("OBJ", "Title", 30);
    styles = guic::ParseStyles("<styles><style name=\"wide\" width=\"300\" height=\"40\"/></styles>", "styles.gui");
    templateDir = std::filesystem::path(device.Path()) / "templates";
    std::filesystem::create_directories(templateDir);
}

void GuicTest::TearDown() {
    testsupport::CheckingStreamReader::DeleteInstance();
    // The handler reads container_ in place, so it is unloaded here, while those bytes still
    // exist; the fixture's members are destroyed only after TearDown.
    CGUIResourceFileHandler::GetInstance()->UnloadResourceFile();
    ControlsTest::TearDown();
}

std::string GuicTest::SchemaText(const std::string& name) {
    std::ifstream in(std::string(testsupport::GuiDataFolder()) + "/schema/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

guic::SchemaSet GuicTest::RealSchemas(const std::string& file, const std::string& text) {
    guic::SchemaSet set;
    // A file name outside this list replaces nothing. Validate runs once, when the last file is in
    // the set.
    for (const char* name : {"object.schema", "text.schema", "controls.schema", "navcontrols.schema", "behaviours.schema"}) {
        set.Parse(name == file ? text : SchemaText(name), name);
    }
    set.Validate();
    return set;
}

// Only the schemas come from the caller. Symbols, styles and the template folder are the
// fixture's, so a template has to be written before the compile that uses it.
guic::CompiledDialog GuicTest::CompileWith(const guic::SchemaSet& set, const std::string& xml) const {
    return guic::DialogCompiler(set, symbols, styles).Compile(xml, "test.gui", templateDir.string());
}

std::string GuicTest::Dialog(const std::string& element, int root, const std::string& file) {
    return "<dialog id=\"8\" file=\"" + file + "\" root=\"" + std::to_string(root) + "\">\n" + element +
           "\n</dialog>\n";
}

std::string GuicTest::CompileError(const std::string& xml) const {
    try {
        Compile(xml);
    } catch (const guic::GuicError& e) {
        return e.what();
    }
    return "";
}

void GuicTest::WriteTemplate(const std::string& name, const std::string& xml) const {
    std::ofstream(templateDir / (name + ".gui"), std::ios::binary) << xml;
}

std::vector<std::string> GuicTest::UnbuiltClasses(const guic::CompiledDialog& dialog) {
    std::vector<std::string> unbuilt;
    for (const guic::ClassSchema* schema : dialog.classes) {
        if (!Built(*schema)) unbuilt.push_back(schema->name);
    }
    // Probes may have logged errors, which would otherwise be taken for the caller's.
    errors.Clear();
    return unbuilt;
}

DialogCheck GuicTest::Check(const guic::CompiledDialog& dialog, const std::string& name) {
    DialogCheck result;
    result.unbuilt = UnbuiltClasses(dialog);
    if (!result.unbuilt.empty()) return result;

    testsupport::ResourceContainerWriter container;
    container.Add(dialog.fileName, dialog.file.binary);
    for (const auto& [path, file] : dialog.templates) container.Add(path, file.binary);
    // The handler reads the block in place: let go of the last one first.
    CGUIResourceFileHandler::GetInstance()->UnloadResourceFile();
    // A member holds the bytes because the handler still points at them after this function
    // returns.
    container_ = container.Build();
    CGUIResourceFileHandler::GetInstance()->SetResourceData(container_.data(), static_cast<uint32_t>(container_.size()));

    testsupport::CheckingStreamReader::DeleteInstance();
    testsupport::CheckingStreamReader::CreateInstance();
    testsupport::CheckingStreamReader& checking = *testsupport::CheckingStreamReader::GetChecking();
    checking.Expect(dialog.types);
    errors.Clear();
    const std::string prefix = "dialog " + name + ": ";
    try {
        result.root.reset(CGUIFactory::GetInstance()->LoadDialogFromFile(CGUIString(dialog.fileName.c_str())));
    } catch (const CGUIException&) {
        // The root stays null here, so the checks that need a tree are skipped. A mismatch is
        // still reported below, as it may be what stopped the load.
        std::string logged;
        for (const std::string& line : errors.Errors()) logged += line;
        result.faults.push_back(prefix + "load failed: " + logged);
    }
    if (!checking.Mismatch().empty()) result.faults.push_back(prefix + checking.Mismatch());
    if (result.root) {
        // No mismatch doesn't prove a full read, since a load that stops early can match as far as
        // it went. With 5 of 7 values read, the fault is "dialog test: 5 of 7 values read".
        if (checking.ReadCount() != checking.ExpectedCount()) {
            result.faults.push_back(prefix + std::to_string(checking.ReadCount()) + " of " +
                                    std::to_string(checking.ExpectedCount()) + " values read");
        }
        if (checking.EndOffset() != checking.FileSize()) {
            result.faults.push_back(prefix + "the root element ends at offset " + std::to_string(checking.EndOffset()) +
                                    " of " + std::to_string(checking.FileSize()));
        }
        if (result.root->GetID() != dialog.root) {
            result.faults.push_back(prefix + "root object ID " + std::to_string(result.root->GetID()) + ", not " +
                                    std::to_string(dialog.root));
        }
        for (int64_t id : dialog.objectIds) {
            // IDs are kept in 64 bits but looked up in 32: 4294967295 is searched for as -1, while
            // the fault prints the wide value.
            if (!result.root->GetObjectByID(static_cast<int32_t>(id))) {
                result.faults.push_back(prefix + "object ID " + std::to_string(id) + " not in the loaded tree");
            }
        }
    }
    // The reference checking names the instance deleted here, so nothing may use it afterwards.
    // The plain binary reader then becomes current again for later loads.
    testsupport::CheckingStreamReader::DeleteInstance();
    CGUIBinaryStreamReader::SetAsCurrent();
    return result;
}

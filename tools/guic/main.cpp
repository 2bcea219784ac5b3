// guic --schemas DIR [--ids FILE] [--styles FILE] [--symbols KIND=FILE]... [--templates DIR]
//      --out DIR SOURCE.gui...
//   compiles each dialog source into OUT/<file> (binary), OUT/<file>.txt (tagged text) and
//   OUT/<file>.types (offset, kind and field path of every read), and the font templates
//   it names into OUT/<path> and OUT/<path>.txt.
// guic --schemas DIR --resources DIR [--styles FILE] [--ids FILE] [--pictures DIR]
//      [--untranslated FILE] [--quiet] --out DIR
//   builds the GUI resource set from the text sources of a folder into OUT/WF6ResourcesBinary.res;
//   the ids of the German texts that fall back to English go into the untranslated file (the
//   warning then gives their count only), --quiet drops the warnings (a second build of the
//   same sources).
// guic --schemas DIR --dump FILE.dlg
//   prints a binary dialog file as tagged text, read through the schemas.
// Errors are "file:line: message" on stderr with exit code 1.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/guic/DialogCompiler.h"
#include "tools/guic/ResourceSet.h"
#include "tools/guic/SymbolTable.h"

namespace {

int Usage(const std::string& error = {}) {
    if (!error.empty()) std::cerr << "guic: " << error << "\n";
    std::cerr << "usage: guic --schemas DIR [--ids FILE] [--styles FILE] [--symbols KIND=FILE]... "
                 "[--templates DIR] --out DIR SOURCE.gui...\n"
                 "       guic --schemas DIR --resources DIR [--styles FILE] [--ids FILE] [--pictures DIR] "
                 "[--untranslated FILE] [--quiet] --out DIR\n"
                 "       guic --schemas DIR --dump FILE.dlg\n";
    return 2;
}

// Written beside and renamed, so a failed run leaves no half file.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw guic::GuicError(temporary.string(), 0, "cannot write");
    }
    std::filesystem::rename(temporary, path);
}

std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::filesystem::path OutPath(const std::string& outDir, const std::string& name) {
    std::string relative = name;
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    return std::filesystem::path(outDir) / relative;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string schemaDir, idsFile, stylesFile, templateDir, outDir, dump, resourceDir, pictureDir, untranslatedFile;
    bool quiet = false;
    std::vector<std::pair<std::string, std::string>> symbolFiles;
    std::vector<std::string> sources;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--schemas" && hasValue) {
            schemaDir = args[++i];
        } else if (args[i] == "--ids" && hasValue) {
            idsFile = args[++i];
        } else if (args[i] == "--styles" && hasValue) {
            stylesFile = args[++i];
        } else if (args[i] == "--templates" && hasValue) {
            templateDir = args[++i];
        } else if (args[i] == "--out" && hasValue) {
            outDir = args[++i];
        } else if (args[i] == "--resources" && hasValue) {
            resourceDir = args[++i];
        } else if (args[i] == "--pictures" && hasValue) {
            pictureDir = args[++i];
        } else if (args[i] == "--untranslated" && hasValue) {
            untranslatedFile = args[++i];
        } else if (args[i] == "--quiet") {
            quiet = true;
        } else if (args[i] == "--dump" && hasValue) {
            dump = args[++i];
        } else if (args[i] == "--symbols" && hasValue) {
            const std::string value = args[++i];
            const size_t equals = value.find('=');
            if (equals == std::string::npos) return Usage("bad value \"" + value + "\" for --symbols (KIND=FILE)");
            symbolFiles.emplace_back(value.substr(0, equals), value.substr(equals + 1));
        } else if (args[i].rfind("--", 0) == 0) {
            static const char* const kValued[] = {"--schemas", "--ids", "--styles", "--templates", "--out", "--resources",
                                                  "--pictures", "--untranslated", "--dump", "--symbols"};
            for (const char* name : kValued) {
                if (args[i] == name) return Usage("missing value for " + args[i]);
            }
            return Usage("unknown switch " + args[i]);
        } else {
            sources.push_back(args[i]);
        }
    }
    if (schemaDir.empty() || (dump.empty() == outDir.empty()) || (!dump.empty() && !sources.empty())) return Usage();
    try {
        guic::SchemaSet schemas;
        schemas.LoadFolder(schemaDir);
        if (!dump.empty()) {
            const std::string file = guic::ReadSourceFile(dump);
            const std::vector<uint8_t> bytes(file.begin(), file.end());
            std::cout << guic::DumpDialog(schemas, bytes, dump);
            return 0;
        }
        guic::SymbolTable symbols;
        if (!idsFile.empty()) symbols.LoadFile("OBJ", idsFile);
        for (const auto& [kind, file] : symbolFiles) symbols.LoadFile(kind, file);
        const guic::StyleTable styles = stylesFile.empty() ? guic::StyleTable() : guic::ReadStyles(stylesFile);
        if (!resourceDir.empty()) {
            if (!sources.empty()) return Usage();
            const guic::ResourceSet set = guic::BuildResourceSet({resourceDir, pictureDir}, schemas, symbols, styles);
            WriteFile(std::filesystem::path(outDir) / guic::kContainerName, AsText(guic::PackContainer(set)));
            const std::string ids = guic::IdRanges(set.untranslated);
            if (!untranslatedFile.empty()) WriteFile(untranslatedFile, ids.empty() ? ids : ids + "\n");
            if (quiet) return 0;
            for (const std::string& warning : set.warnings) std::cerr << warning << "\n";
            if (!set.untranslated.empty()) {
                std::cerr << set.germanSource << ": warning: " << set.untranslated.size()
                          << " texts not translated, English used; "
                          << (untranslatedFile.empty() ? "their ids: " + ids : "their ids are in " + untranslatedFile)
                          << "\n";
            }
            return 0;
        }
        const guic::DialogCompiler compiler(schemas, symbols, styles);
        // Every dialog compiles before any file is written: a failed run leaves nothing.
        std::vector<guic::CompiledDialog> dialogs;
        for (const std::string& source : sources) {
            const std::string templates =
                templateDir.empty() ? std::filesystem::path(source).parent_path().string() : templateDir;
            dialogs.push_back(compiler.CompileFile(source, templates));
        }
        for (const guic::CompiledDialog& dialog : dialogs) {
            const std::filesystem::path binary = OutPath(outDir, dialog.fileName);
            WriteFile(binary.string() + ".txt", dialog.file.tagged);
            WriteFile(binary.string() + ".types", dialog.types);
            for (const auto& [path, file] : dialog.templates) {
                WriteFile(OutPath(outDir, path).string() + ".txt", file.tagged);
                WriteFile(OutPath(outDir, path), AsText(file.binary));
            }
            // The binary file last: it is what the loaders read.
            WriteFile(binary, AsText(dialog.file.binary));
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

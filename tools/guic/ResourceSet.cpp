/*
 * Builds the files of the resource container in memory from the text sources and then packs them.
 * The configuration is read first because it names the other container files and the dialog
 * folder. The image, font, sound and text steps then enter their names into the shared symbol
 * table, and the dialogs, which are compiled against it, come last. The results meet in the files
 * map through AddFile, together with the source line that caused them, so that a later failure in
 * PackContainer can still point to a source.
 */
#include "tools/guic/ResourceSet.h"

#include <filesystem>
#include <set>

#include "tests/support/writers/GlobalPropertiesWriter.h"
#include "tests/support/writers/LanguageFileWriter.h"
#include "tests/support/writers/ResourceContainerWriter.h"
#include "tests/support/writers/ResourceListWriter.h"
#include "tests/support/writers/ShellStartupFilesWriter.h"
#include "tools/guic/DialogCompiler.h"
#include "tools/guic/GuiSchema.h"
#include "tools/guic/SymbolTable.h"
#include "tools/guic/ToneWriter.h"

namespace guic {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLanguageFolder = "language_files/";
// The word in the source column of a dialog row that asks for a generated dialog instead of a
// file.
constexpr const char* kPlaceholderSource = "placeholder";

std::string ReadSource(const fs::path& path) { return ReadSourceFile(path.string()); }

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// emplace never overwrites, so a second file of the same name is an error and not a silent
// replacement. Callers for which a repeated name is normal, such as shared pictures and templates,
// test the map before they call.
void AddFile(ResourceSet& set, const std::string& name, std::vector<uint8_t> data, const SourceLine& where) {
    if (!set.files.emplace(name, ResourceFile{std::move(data), where}).second) {
        throw GuicError(where.file, where.line, "container file '" + name + "' made twice");
    }
}

// The writers report problems as a text that is empty on success. It is read after Build and
// before the bytes are used, so bytes of a failed build do not enter the set.
void CheckWriter(const std::string& error, const SourceLine& where) {
    if (!error.empty()) throw GuicError(where.file, where.line, error);
}

// A dialog without a source of its own: its root composite and one "not available" text.
std::string PlaceholderSource(const DialogRow& row, const std::string& fileName) {
    // The root ID is written twice, as the dialog's root and as the composite's own id, and the
    // two must stay equal. A row with ID 7 and root 100 gives id="7", file="d007.dlg" and
    // root="100".
    return "<dialog id=\"" + std::to_string(row.id) + "\" file=\"" + fileName + "\" root=\"" +
           std::to_string(row.root) + "\">\n<CGUICompositeObject style=\"fullscreen\" id=\"" +
           std::to_string(row.root) +
           "\">\n<CGUITextField x=\"8\" y=\"120\" width=\"464\" height=\"32\"><label literal=\"not "
           "available\"/></CGUITextField>\n</CGUICompositeObject>\n</dialog>\n";
}

std::string PlaceholderName(int32_t id) {
    std::string digits = std::to_string(id);
    // Pads to three digits: 7 becomes d007.dlg and 42 becomes d042.dlg. The min keeps 3 - size
    // from wrapping around to a huge unsigned count for longer numbers, so 1234 becomes d1234.dlg.
    return "d" + std::string(3 - std::min<size_t>(3, digits.size()), '0') + digits + ".dlg";
}

// Compiles a dialog per row, stores it with the templates it uses, and writes the table that maps
// dialog ID to file and root. Needs at least one row, as the table's errors are reported against
// the file of the first.
void BuildDialogs(ResourceSet& set, const std::vector<DialogRow>& rows, const std::string& dialogFolder,
                  const std::string& tableName, const DialogCompiler& compiler, const fs::path& sourceDir) {
    testsupport::DialogTableWriter table;
    for (const DialogRow& row : rows) {
        CompiledDialog dialog;
        if (row.source == kPlaceholderSource) {
            // A placeholder has no file, so its row's "file:line" serves as the source name handed
            // to the compiler.
            const std::string label = row.where.file + ":" + std::to_string(row.where.line);
            dialog = compiler.Compile(PlaceholderSource(row, PlaceholderName(row.id)), label, sourceDir.string());
        } else {
            const fs::path folder = sourceDir / "dialogs";
            dialog = compiler.CompileFile((folder / row.source).string(), folder.string());
            // The table entry is made from the row, the dialog from its own source. If the two
            // disagreed, the table would announce an ID or root that the dialog file does not
            // have. Placeholders are generated from the row and need no such test.
            if (dialog.dialogId != row.id || dialog.root != row.root) {
                throw GuicError(row.where.file, row.where.line,
                                "'" + row.source + "' holds dialog " + std::to_string(dialog.dialogId) + " with root " +
                                    std::to_string(dialog.root));
            }
        }
        // The folder and the name are joined without a separator, so the configured dialog path
        // has to end with its own.
        AddFile(set, dialogFolder + dialog.fileName, dialog.file.binary, row.where);
        for (const auto& [path, file] : dialog.templates) {
            // Dialogs may share a template; the first one to use it adds the file, and its row is
            // the one named in later errors.
            if (!set.files.count(path)) AddFile(set, path, file.binary, row.where);
        }
        table.Entry({row.id, dialog.fileName, row.root});
    }
    const SourceLine where{rows.front().where.file, 0};
    std::vector<uint8_t> bytes = table.Build();
    CheckWriter(table.Error(), where);
    AddFile(set, tableName, std::move(bytes), where);
}

// The row's type decides which of its members is read: real for float, value for text, number for
// the rest. Needs at least one row for the error position.
std::vector<uint8_t> BuildProperties(const std::vector<PropertyRow>& rows) {
    testsupport::GlobalPropertiesWriter writer;
    writer.SetFirstID(kFirstProperty).SetCount(kPropertyCount);
    for (const PropertyRow& row : rows) {
        if (row.type == "float") {
            writer.Float(row.name, row.real);
        } else if (row.type == "text") {
            writer.Text(row.name, row.value);
        } else if (row.type == "colour") {
            writer.Color(row.name, static_cast<uint32_t>(row.number));
        } else {
            // Whatever is not float, text or colour is written as an integer, so a new property
            // type needs a branch of its own above.
            writer.Integer(row.name, row.number);
        }
    }
    std::vector<uint8_t> bytes = writer.Build();
    CheckWriter(writer.Error(), rows.front().where);
    return bytes;
}

// Image paths may use backslashes, which are not separators on every platform: with the directory
// icons, a\b.png is looked up as icons/a/b.png. Just the lookup is changed; the container keeps
// the name as written in the row.
fs::path PicturePath(const std::string& pictureDir, const std::string& path) {
    std::string relative = path;
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    return fs::path(pictureDir) / relative;
}

void BuildImages(ResourceSet& set, const std::vector<ImageRow>& rows, const std::string& listName,
                 const std::string& pictureDir, SymbolTable& symbols, const std::string& file) {
    std::map<int32_t, const ImageRow*> byId;
    for (const ImageRow& row : rows) byId[row.id] = &row;
    testsupport::ResourceListWriter list(testsupport::ResourceListKind::Images);
    list.SetFirstID(kFirstImage).SetLastID(kLastImage);
    // Image is given no ID, so the order of the calls has to carry it. The loop therefore visits
    // the whole range, both ends included, and fills gaps with an "unused" entry; leaving one out
    // would shift the images after it. With rows for the first and third ID, the second gets the
    // filler.
    for (int32_t id = kFirstImage; id <= kLastImage; ++id) {
        const auto found = byId.find(id);
        if (found == byId.end()) {
            list.Image("", false, 0, "unused");
            continue;
        }
        const ImageRow& row = *found->second;
        symbols.Add("IMG", row.name, row.id);
        list.Image(row.path, row.keepLoaded, row.attribute, row.name);
        // A row with an empty path keeps its entry and symbol but brings no file, and a picture
        // used by several rows is stored once.
        if (!row.path.empty() && !set.files.count(row.path)) {
            const fs::path picture = PicturePath(pictureDir, row.path);
            // An empty picture directory is tested by itself because joining it would yield a path
            // relative to the working directory, where a file might exist by chance.
            if (pictureDir.empty() || !fs::exists(picture)) {
                throw GuicError(row.where.file, row.where.line, "no picture '" + row.path + "'");
            }
            AddFile(set, row.path, Bytes(ReadSource(picture)), row.where);
        }
    }
    std::vector<uint8_t> bytes = list.Build();
    // The error names the list's source file as a whole, not a first row, so an image source
    // without rows still works and gives a list of fillers.
    CheckWriter(list.Error(), {file, 0});
    AddFile(set, listName, std::move(bytes), {file, 0});
}

// The list receives its first ID and then the fonts in row order, while the symbols take the ID
// from the row. The rows therefore have to ascend from kFirstFont without gaps for both to agree.
// Needs at least one row.
std::vector<uint8_t> BuildFonts(const std::vector<FontRow>& rows, SymbolTable& symbols) {
    testsupport::ResourceListWriter list(testsupport::ResourceListKind::Fonts);
    list.SetFirstID(kFirstFont);
    for (const FontRow& row : rows) {
        symbols.Add("FONT", row.name, row.id);
        list.Font(row.face, row.size, row.style, row.name);
    }
    std::vector<uint8_t> bytes = list.Build();
    CheckWriter(list.Error(), rows.front().where);
    return bytes;
}

// The sounds are synthesised here from frequency and duration, not read from files. List entries
// again follow row order, counted from ID 0.
void BuildSounds(ResourceSet& set, const std::vector<SoundRow>& rows, const std::string& listName,
                 SymbolTable& symbols) {
    testsupport::ResourceListWriter list(testsupport::ResourceListKind::Sounds);
    list.SetFirstID(0);
    for (const SoundRow& row : rows) {
        symbols.Add("SND", row.name, row.id);
        list.Sound(row.file, false, row.name);
        // Unlike pictures, a sound file cannot be shared: two rows with the same file name fail in
        // AddFile.
        AddFile(set, row.file, WriteTone(row.frequency, row.millis), row.where);
    }
    std::vector<uint8_t> bytes = list.Build();
    CheckWriter(list.Error(), rows.front().where);
    AddFile(set, listName, std::move(bytes), rows.front().where);
}

}  // namespace

std::string IdRanges(const std::vector<int32_t>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size();) {
        // i is the start of a run and j its last member. For 4, 5, 9 the first round ends with j =
        // 1 and writes "4-5", the second writes " 9". The ids must ascend for runs to be found; an
        // empty list gives an empty string.
        size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) ++j;
        if (!out.empty()) out += ' ';
        out += std::to_string(ids[i]) + (j > i ? "-" + std::to_string(ids[j]) : "");
        i = j + 1;
    }
    return out;
}

namespace {

// The German texts in ID order: the translation where there is one, else the English text.
std::vector<TextRow> MergeGerman(const std::vector<TextRow>& english, const std::vector<TextRow>& german,
                                 const std::string& germanFile, std::vector<int32_t>& missing) {
    std::map<int32_t, const TextRow*> translated;
    for (const TextRow& row : german) translated[row.id] = &row;
    std::vector<TextRow> merged;
    missing.clear();
    // The English rows drive the loop, so the result has the same length and order as the English
    // texts, and a German row with an ID that English lacks is not carried over.
    for (const TextRow& row : english) {
        const auto found = translated.find(row.id);
        if (found == translated.end()) {
            missing.push_back(row.id);
            merged.push_back(row);
            continue;
        }
        // Equal IDs with different keys mean that the translation belongs to another text, so this
        // stops the build instead of showing the wrong words.
        if (found->second->key != row.key) {
            throw GuicError(germanFile, found->second->where.line,
                            "key '" + found->second->key + "' of text " + std::to_string(row.id) + " is '" + row.key +
                                "' in the English texts");
        }
        merged.push_back(*found->second);
    }
    return merged;
}

// Writes one line per text and no ID, so a text is identified by its position alone. That is why
// the German texts are merged into English order with gaps filled before they come here. Needs at
// least one text.
std::vector<uint8_t> BuildLanguageFile(const std::vector<TextRow>& texts) {
    testsupport::LanguageFileWriter writer;
    writer.SetByteOrderMark(true).SetLineEnd(testsupport::LanguageLineEnd::Lf);
    for (const TextRow& row : texts) writer.Line(row.text);
    std::vector<uint8_t> bytes = writer.Build();
    CheckWriter(writer.Error(), texts.front().where);
    return bytes;
}

void BuildLanguages(ResourceSet& set, const fs::path& langDir, SymbolTable& symbols) {
    const std::string englishFile = (langDir / "en.txt").string();
    const std::string germanFile = (langDir / "de.txt").string();
    const std::vector<TextRow> english = ParseTexts(ReadSource(englishFile), englishFile, true);
    const std::vector<TextRow> german =
        MergeGerman(english, ParseTexts(ReadSource(germanFile), germanFile, false), germanFile, set.untranslated);
    set.germanSource = germanFile;
    for (const TextRow& row : english) {
        // Tested before Add so that the error can name the line of the second use. The keys are
        // registered from the English rows alone, since MergeGerman has made sure that the German
        // keys match.
        if (symbols.Find("TXT", row.key)) {
            throw GuicError(row.where.file, row.where.line, "key '" + row.key + "' given twice");
        }
        symbols.Add("TXT", row.key, row.id);
    }
    // Both versions are built once and copied into as many container files as the language list
    // names.
    const std::vector<uint8_t> englishBytes = BuildLanguageFile(english);
    const std::vector<uint8_t> germanBytes = BuildLanguageFile(german);
    const std::string filesSource = (langDir / "languages.txt").string();
    for (const LanguageFileRow& row : ParseLanguageFiles(ReadSource(filesSource), filesSource)) {
        // Any language other than "de" receives the English texts.
        AddFile(set, kLanguageFolder + row.file, row.language == "de" ? germanBytes : englishBytes, row.where);
    }
}

std::string SourcePath(const fs::path& dir, const char* name) { return (dir / name).string(); }

}  // namespace

ResourceSet BuildResourceSet(const ResourceSetInput& input, const SchemaSet& schemas, SymbolTable& symbols,
                             const StyleTable& styles) {
    const fs::path dir(input.sourceDir);
    ResourceSet set;
    const std::string configFile = SourcePath(dir, "binaryconfig.txt");
    const ConfigSource config = ParseConfig(ReadSource(configFile), configFile);
    testsupport::ResolutionConfigWriter configWriter;
    configWriter.SetDialogTableFile(config.dialogTable);
    for (const auto& record : config.records) configWriter.Record(record);
    std::vector<uint8_t> configBytes = configWriter.Build();
    CheckWriter(configWriter.Error(), config.where);
    AddFile(set, "BinaryConfig.xml", std::move(configBytes), config.where);
    // The lists of the first record; every record names the same set here.
    const testsupport::ResolutionRecordDesc& record = config.records.front();

    const std::string propertiesFile = SourcePath(dir, "properties.txt");
    AddFile(set, record.propertiesFile, BuildProperties(ParseProperties(ReadSource(propertiesFile), propertiesFile)),
            {propertiesFile, 0});
    const std::string imagesFile = SourcePath(dir, "images.txt");
    BuildImages(set, ParseImages(ReadSource(imagesFile), imagesFile), record.imageList, input.pictureDir, symbols,
                imagesFile);
    const std::string fontsFile = SourcePath(dir, "fonts.txt");
    AddFile(set, record.fontList, BuildFonts(ParseFonts(ReadSource(fontsFile), fontsFile), symbols), {fontsFile, 0});
    const std::string soundsFile = SourcePath(dir, "sounds.txt");
    BuildSounds(set, ParseSounds(ReadSource(soundsFile), soundsFile), record.soundList, symbols);
    BuildLanguages(set, dir / "lang", symbols);

    const std::string dialogsFile = SourcePath(dir, "dialogs.txt");
    const DialogCompiler compiler(schemas, symbols, styles);
    // Comes after the lists and languages because a dialog may refer to images, fonts, sounds and
    // texts by symbol, and a name not yet added could not be resolved.
    BuildDialogs(set, ParseDialogs(ReadSource(dialogsFile), dialogsFile), record.dialogPath, config.dialogTable,
                 compiler, dir);
    return set;
}

namespace {

// Whether a UTF-8 name decodes to characters of Latin-1 only.
bool IsLatin1(const std::string& name) {
    for (size_t i = 0; i < name.size(); ++i) {
        // The cast matters where char is signed: a byte such as 0xC3 would be negative there and
        // pass the ASCII test below.
        const auto c = static_cast<uint8_t>(name[i]);
        if (c < 0x80) continue;
        // Two-byte sequences C2 and C3 cover U+0080 to U+00FF.
        if ((c != 0xC2 && c != 0xC3) || i + 1 >= name.size()) return false;
        // The increment consumes the second byte, so the loop goes on with the next character. For
        // C3 BC the masked second byte is 0x80 and the name passes; C3 41 fails, and a name with
        // E2 was already refused at its first byte.
        const auto next = static_cast<uint8_t>(name[++i]);
        if ((next & 0xC0) != 0x80) return false;
    }
    return true;
}

}  // namespace

std::vector<uint8_t> PackContainer(const ResourceSet& set) {
    testsupport::ResourceContainerWriter container;
    // The map is sorted by name, so the order of the entries does not depend on the order in which
    // the files were built.
    for (const auto& [name, file] : set.files) {
        if (!IsLatin1(name)) {
            throw GuicError(file.where.file, file.where.line, "container name '" + name + "' is not Latin-1");
        }
        // The handler cannot open an entry of size 0.
        if (file.data.empty()) throw GuicError(file.where.file, file.where.line, "'" + name + "' is empty");
        container.Add(name, file.data);
    }
    std::vector<uint8_t> bytes = container.Build();
    if (!container.Error().empty()) throw GuicError(kContainerName, 0, container.Error());
    return bytes;
}

}  // namespace guic

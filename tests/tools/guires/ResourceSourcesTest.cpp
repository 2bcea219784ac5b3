// Bad sources of the GUI resource set: each stops the build with "file:line: message".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/BuildPaths.h"
#include "tests/support/TempDeviceRoot.h"
#include "tools/guic/DialogCompiler.h"
#include "tools/guic/GuiSchema.h"
#include "tools/guic/ResourceSet.h"
#include "tools/guic/SymbolTable.h"

namespace {

namespace fs = std::filesystem;

const std::string kBadSourceData = testsupport::GuiDataFolder();

// Reads in binary so that line ends and UTF-8 bytes survive the edit and the rewrite unchanged. A
// file that cannot be opened gives "".
std::string ReadSourceText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An empty `message` marks an edit that must still build; `line` then plays no part in the check.
struct BadSource {
    const char* what;
    const char* file;  // below data/gui
    const char* from;  // replaced by `to`; empty: `to` is appended
    const char* to;
    const char* line;  // a line of the edited file the error names ("" for line 0)
    const char* message;
};

// The sources of data/gui copied into a scratch folder with one edit, built and packed;
// the error text, or "" when it built.
std::string BuildEdited(const fs::path& scratch, const BadSource& bad, std::string& expectedWhere) {
    // Each case starts from an empty folder: an edit left by the previous case would otherwise
    // leak into this one, and copy_file throws when its target already exists.
    fs::remove_all(scratch);
    fs::create_directories(scratch / "lang");
    for (const char* name : {"binaryconfig.txt", "dialogs.txt", "properties.txt", "images.txt", "fonts.txt",
                             "sounds.txt", "ids.txt", "lang/en.txt", "lang/de.txt", "lang/languages.txt"}) {
        fs::copy_file(fs::path(kBadSourceData) / name, scratch / name);
    }
    // The dialog sources the table names.
    fs::copy(fs::path(kBadSourceData) / "dialogs", scratch / "dialogs", fs::copy_options::recursive);
    // The picture folder: the painted pictures the image list names, and one more.
    fs::copy(fs::path(testsupport::BuildFolder()) / "icons", scratch / "pictures", fs::copy_options::recursive);
    // The folder name appears twice because the image list's path "pictures\there.png" is resolved
    // below the second source folder, which is itself scratch/pictures.
    fs::create_directories(scratch / "pictures" / "pictures");
    std::ofstream(scratch / "pictures" / "pictures" / "there.png", std::ios::binary) << "png";
    const fs::path edited = scratch / bad.file;
    std::string text = ReadSourceText(edited);
    // Only the first match is replaced. If the text is no longer in the data, the message returned
    // here equals no expected one, so an outdated case fails instead of passing without its edit.
    if (*bad.from) {
        const size_t at = text.find(bad.from);
        if (at == std::string::npos) return std::string("no '") + bad.from + "' in " + bad.file;
        text.replace(at, std::strlen(bad.from), bad.to);
    } else {
        // The data file has to end in a newline, or the added text would run on from its last
        // line.
        text += bad.to;
    }
    // The temporary stream closes at the end of this statement, so the whole text is written
    // before the build reads the file.
    std::ofstream(edited, std::ios::binary) << text;
    int line = 0;
    if (*bad.line) {
        const size_t at = text.find(bad.line);
        line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    }
    expectedWhere = edited.string() + (line ? ":" + std::to_string(line) : "") + ": ";
    try {
        guic::SchemaSet schemas;
        schemas.LoadFolder(kBadSourceData + "/schema");
        guic::SymbolTable symbols;
        // As the demo's gui step names them (--ids).
        symbols.LoadFile("OBJ", (scratch / "ids.txt").string());
        // Schemas and styles come from the unedited data folder, the sources from the scratch
        // copy. The set is packed as well because PackContainer raises errors of its own.
        const guic::ResourceSet set =
            guic::BuildResourceSet({scratch.string(), (scratch / "pictures").string()}, schemas, symbols,
                                   guic::ReadStyles(kBadSourceData + "/styles.gui"));
        (void)guic::PackContainer(set);
    } catch (const guic::GuicError& e) {
        // The text is copied into the returned string before the exception goes away. Exceptions
        // of other types pass through and fail the test.
        return e.what();
    }
    return "";
}

TEST(ResourceSourcesTest, BadSourcesStopTheBuildNamingTheLine) {
    // The range cases use the first value past the end, such as 703 after 702 or 1047 after 1046.
    // In the name cases, E2 82 AC is U+20AC, beyond Latin-1's last code U+00FF, while C3 BC is
    // U+00FC and still fits.
    const BadSource cases[] = {
        {"a dialog ID twice", "dialogs.txt", "", "5 placeholder 30000\n", "5 placeholder 30000",
         "dialog ID 5 given twice"},
        {"a root twice", "dialogs.txt", "9    placeholder 19009", "9    placeholder 14", "9    placeholder 14",
         "root object ID 14 is also the root of dialog 8"},
        {"a shared root where the other dialog does not share it", "dialogs.txt", "9    placeholder 19009",
         "9    placeholder 14 shared", "9    placeholder 14 shared", "root object ID 14 is also the root of dialog 8"},
        {"a root both dialogs share", "dialogs.txt", "9    placeholder 19009\n10   placeholder 19010",
         "9    placeholder 30009 shared\n10   placeholder 30009 shared", "", ""},
        {"a dialog ID missing", "dialogs.txt", "156  placeholder 19156\n", "", "", "dialog ID 156 is missing"},
        {"an image outside its range", "images.txt", "", "703 late - 0 0\n", "703 late",
         "image ID 703 lies outside -47 to 702"},
        {"a picture that is not there", "images.txt", "", "698 logo pictures\\logo.png 0 0\n", "698 logo",
         "no picture 'pictures\\logo.png'"},
        {"a picture that is there", "images.txt", "", "699 there pictures\\there.png 0 0\n", "", ""},
        {"a font without a face", "fonts.txt", "5    font_5 24 0 DejaVu Sans Condensed", "5    font_5 24 0 -",
         "5    font_5 24 0 -", "font 5 has no face"},
        {"a property outside -29 to 3", "properties.txt", "", "4 int 0 Extra\n", "4 int 0 Extra",
         "property 4 lies outside -29 to 3"},
        {"a text ID outside 1 to 1046", "lang/en.txt", "", "1047\textra\tExtra\n", "1047\textra",
         "text ID 1047 lies outside 1 to 1046"},
        {"a language line without a tab", "lang/de.txt", "", "5 no tab here\n", "5 no tab here",
         "\"ID<TAB>key<TAB>text\" expected"},
        {"a German key that differs", "lang/de.txt", "126\tyes\tJa", "126\tja\tJa", "126\tja\tJa",
         "key 'ja' of text 126 is 'yes' in the English texts"},
        {"a container name outside Latin-1", "sounds.txt", "click.wav", "klick\xE2\x82\xAC.wav", "klick",
         "container name 'klick\xE2\x82\xAC.wav' is not Latin-1"},
        {"a name inside Latin-1 but not ASCII", "sounds.txt", "click.wav", "kl\xC3\xBCk.wav", "", ""},
    };
    TempDeviceRoot scratchRoot;
    for (const BadSource& bad : cases) {
        std::string where;
        const std::string error = BuildEdited(fs::path(scratchRoot.Path()) / "src", bad, where);
        // An edit that must build is compared with "" alone, since `where` is filled in even when
        // no error is expected.
        if (!*bad.message) {
            EXPECT_EQ(error, "") << bad.what;
            continue;
        }
        EXPECT_EQ(error, where + bad.message) << bad.what;
    }
}

TEST(ResourceSourcesTest, TheContainerRefusesEmptyFiles) {
    // The handler cannot open an entry of size 0.
    guic::ResourceSet set;
    // Each entry holds its bytes and then the source file and line that asked for it; the expected
    // error quotes that position, "a.txt:3".
    set.files["full.bin"] = {{1}, {"a.txt", 2}};
    set.files["empty.bin"] = {{}, {"a.txt", 3}};
    try {
        (void)guic::PackContainer(set);
        // Without this line a container that packs without an error would let the test pass.
        ADD_FAILURE() << "packed";
    } catch (const guic::GuicError& e) {
        EXPECT_STREQ(e.what(), "a.txt:3: 'empty.bin' is empty");
    }
}

}  // namespace

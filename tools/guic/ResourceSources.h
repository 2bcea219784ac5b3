#pragma once
// The text sources of the GUI resource set (data/gui): resolution configuration, dialog
// table, global properties, the image, font and sound lists, language texts and the
// language file names. Each parser checks what its source says (ranges, repeats, the IDs it
// must cover) and throws GuicError "file:line: message".
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/writers/ShellStartupFilesWriter.h"

namespace guic {

struct SourceLine {
    std::string file;
    int line = 0;
};

struct ConfigSource {
    std::string dialogTable;
    std::vector<testsupport::ResolutionRecordDesc> records;
    SourceLine where;
};

struct DialogRow {
    int32_t id = 0;
    std::string source;  // a dialog source of the dialog folder, or "placeholder"
    int32_t root = 0;
    SourceLine where;
    // Marked "shared": the root may be that of other dialogs marked so too (the keyboard
    // pages of the two editions).
    bool sharedRoot = false;
};

struct PropertyRow {
    int32_t id = 0;
    std::string type;    // int, float, colour, text
    std::string value;   // as written
    int32_t number = 0;  // int and colour
    float real = 0;
    std::string name;
    SourceLine where;
};

struct ImageRow {
    int32_t id = 0;
    std::string name;
    std::string path;  // empty: counted, never loaded
    bool keepLoaded = false;
    int32_t attribute = 0;
    SourceLine where;
};

struct FontRow {
    int32_t id = 0;
    std::string name;
    int32_t size = 0;
    int32_t style = 0;
    std::string face;  // empty only for ID 0
    SourceLine where;
};

struct SoundRow {
    int32_t id = 0;
    std::string name;
    std::string file;
    int32_t frequency = 0;  // Hz of the tone
    int32_t millis = 0;
    SourceLine where;
};

struct TextRow {
    int32_t id = 0;
    std::string key;
    std::string text;  // "\n" stays two characters
    SourceLine where;
};

struct LanguageFileRow {
    std::string file;      // below "language_files/"
    std::string language;  // "en" or "de": the text source it takes
    SourceLine where;
};

// ID ranges the readers hold the lists to.
constexpr int32_t kDialogCount = 157;
constexpr int32_t kFirstProperty = -29;
constexpr int32_t kPropertyCount = 33;
constexpr int32_t kFirstImage = -47;
constexpr int32_t kLastImage = 702;
constexpr int32_t kFirstFont = -1;
constexpr int32_t kLastFont = 35;
constexpr int32_t kSoundCount = 3;
constexpr int32_t kTextCount = 1046;

ConfigSource ParseConfig(const std::string& text, const std::string& file);
std::vector<DialogRow> ParseDialogs(const std::string& text, const std::string& file);
std::vector<PropertyRow> ParseProperties(const std::string& text, const std::string& file);
std::vector<ImageRow> ParseImages(const std::string& text, const std::string& file);
std::vector<FontRow> ParseFonts(const std::string& text, const std::string& file);
std::vector<SoundRow> ParseSounds(const std::string& text, const std::string& file);
// Rows in ID order; `complete` demands every ID from 1 to 1046.
std::vector<TextRow> ParseTexts(const std::string& text, const std::string& file, bool complete);
std::vector<LanguageFileRow> ParseLanguageFiles(const std::string& text, const std::string& file);

}  // namespace guic

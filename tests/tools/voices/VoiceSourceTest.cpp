/*
 * Parses voice sources, lines of a name, a tab and a text, and lints them against the list of
 * sound names the guidance tables use. ParseVoiceSource and LintVoiceSource add to the same errors
 * list of a source, so a check after linting sees the faults of both steps. Most cases use short
 * texts written in the test; the last one reads the demo voices and the tables from the build. A
 * fault is reported as file, line and name, where the file is either the source or the table.
 */
#include "tools/voices/VoiceSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "tools/demodata/SourceText.h"

namespace voicetool {
namespace {

// Every name a voice needs besides the table's, with a line each.
std::string CommonLines() {
    // Appended after the lines of a case, never before them, so the line numbers in the expected
    // messages stay those of the case. Without these lines each case would also report the missing
    // event sounds.
    std::string lines;
    for (const char* name : kEventSounds) lines += std::string(name) + "\tx\n";
    return lines + "Beep\t(tone)\nEOF\t(silence)\n";
}

// Compares whole messages; a message that merely contains the text does not count.
bool Contains(const std::vector<std::string>& list, const std::string& text) {
    for (const std::string& s : list) {
        if (s == text) return true;
    }
    return false;
}

std::string Joined(const std::vector<std::string>& list) {
    std::string all;
    for (const std::string& s : list) all += s + "\n";
    return all;
}

TEST(VoiceSourceTest, LintFaultsNameTheFileTheLineAndTheName) {
    struct Case {
        const char* what;
        std::string source;
        std::vector<std::string> table;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a table name without a line", "# voice\nlinks_abbiegen\tlinks abbiegen\n" + CommonLines(),
         {"links_abbiegen", "rechts_abbiegen"},
         "sounds-german.txt:2: rechts_abbiegen: no line of german.txt speaks it"},
        {"a name outside the letters", "Straße_ä\tStraße\n" + CommonLines(), {},
         "german.txt:1: Straße_ä: a sound name has only letters, digits, \"_\" and \"-\""},
        {"a duplicate name", "wenden\tbitte wenden\n\nwenden\twenden\n" + CommonLines(), {"wenden"},
         "german.txt:3: wenden: a second line for this name"},
        {"an empty text", "jetzt\t \n" + CommonLines(), {}, "german.txt:1: jetzt: no text to speak"},
        {"a line without a tab", "jetzt\n" + CommonLines(), {}, "german.txt:1: jetzt: no text to speak"},
        {"an event sound without a line", "Beep\tt\nEOF\ts\n", {},
         "german.txt: every voice has Radar: no line of german.txt speaks it"},
        {"a table name no archive can hold", CommonLines(), {"Bundesstraße"},
         "sounds-german.txt:1: Bundesstraße: a sound name has only letters, digits, \"_\" and \"-\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VoiceSource source = ParseVoiceSource("german.txt", c.source);
        LintVoiceSource(source, c.table, "sounds-german.txt");
        // Other errors may stand beside the expected one; they are printed when it is missing.
        EXPECT_TRUE(Contains(source.errors, c.error)) << Joined(source.errors);
    }
}

TEST(VoiceSourceTest, LinesNoTableUsesAreWarningsOnly) {
    VoiceSource source = ParseVoiceSource("english.txt", "turn_left\tturn left\nspare\tspare\n" + CommonLines());
    // The empty table entry must be passed over and not reported as a name without a line. The
    // event sounds, Beep and EOF are in no table either, yet just "spare" gets a warning.
    LintVoiceSource(source, {"turn_left", ""}, "sounds-english.txt");
    EXPECT_TRUE(source.errors.empty()) << Joined(source.errors);
    EXPECT_EQ(source.warnings, (std::vector<std::string>{"english.txt:2: spare: no table uses this line"}));
    // Has to stop the test on null, since the next line dereferences the result.
    ASSERT_NE(source.Find("turn_left"), nullptr);
    EXPECT_EQ(source.Find("turn_left")->text, "turn left");
    EXPECT_EQ(source.Find("Turn_left"), nullptr);  // names keep their case
}

TEST(VoiceSourceTest, ASourceThatIsNotUtf8IsOneErrorWithItsLine) {
    // The byte 0xFF cannot occur in UTF-8, and it stands on the second line.
    const VoiceSource source = ParseVoiceSource("english.txt", "a\tb\nc\t\xff\n");
    ASSERT_EQ(source.errors.size(), 1u);
    // rfind with position 0 matches at the start only, so this tests the prefix and leaves the
    // wording after it open.
    EXPECT_EQ(source.errors[0].rfind("english.txt:2: ", 0), 0u) << source.errors[0];
    // A file that cannot be read is reported in the errors list as well, not thrown.
    EXPECT_EQ(ReadVoiceSource("/nonexistent/german.txt").errors.size(), 1u);
}

// The sources of the demo voices against the guidance tables of this build; a copy with
// one name the tables use taken out is caught here, not by a silent sound on the road.
TEST(VoiceSourceTest, TheDemoVoicesCoverTheGuidanceTablesAndACopyWithoutANameDoesNot) {
    for (const std::string voice : {"english", "german"}) {
        SCOPED_TRACE(voice);
        const std::string file = std::string(testsupport::SourceFolder()) + "/data/voice/" + voice + ".txt";
        const std::string sounds = std::string(testsupport::BuildFolder()) + "/guidance/sounds-" + voice + ".txt";
        VoiceSource source = ReadVoiceSource(file);
        // This overload is given the path of the table, while the one used for the damaged copy
        // below takes names already read.
        LintVoiceSource(source, sounds);
        EXPECT_TRUE(source.errors.empty()) << Joined(source.errors);
        EXPECT_TRUE(source.warnings.empty()) << Joined(source.warnings);

        const std::vector<std::string> table =
            demodata::SplitLines(sounds, demodata::ReadUtf8Source(sounds), false);
        // Guards the access to table[60], which needs at least 61 names.
        ASSERT_GT(table.size(), 60u);
        const std::string removed = table[60];
        std::string copy;
        for (const std::string& line : demodata::SplitLines(file, demodata::ReadBytes(file), false)) {
            // The tab belongs to the prefix, so that a longer name beginning with the removed one
            // keeps its line: taking out "turn" must not take out "turn_left".
            if (line.rfind(removed + "\t", 0) != 0) copy += line + "\n";
        }
        VoiceSource damaged = ParseVoiceSource("copy.txt", copy);
        LintVoiceSource(damaged, table, sounds);
        EXPECT_EQ(damaged.errors, (std::vector<std::string>{sounds + ":61: " + removed + ": no line of copy.txt speaks it"}));
    }
}

}  // namespace
}  // namespace voicetool

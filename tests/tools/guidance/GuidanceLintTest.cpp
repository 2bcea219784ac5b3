// The builder's checks: every fault names its file, line and key, and fails the build.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/tools/guidance/GuidanceSourcesFixture.h"

namespace {

// Feeds the guidance builder a small valid source set, damages one thing in it and checks the text
// of the fault the builder reports. Each case gets the set as a map from file name to text, lets a
// lambda edit that map, writes the result below the fixture's temporary root and builds from
// there. The table cases look for their fault anywhere in the list, while the undamaged set and
// the missing english table have tests of their own.
class GuidanceLintTest : public GuidanceSourcesFixture {
protected:
    // The faults of a build of the small set after `spoil` changed it.
    template <class Spoil>
    std::vector<std::string> FaultsAfter(Spoil spoil) {
        std::map<std::string, std::string> files = SmallSources();
        spoil(files);
        guidancetool::GuidanceBuilder builder(WriteSources(files));
        // EXPECT and not ASSERT: gtest's fatal checks need a function that returns void, and this
        // one returns the fault list.
        EXPECT_FALSE(builder.Build());
        return builder.Problems().List();
    }
};

TEST_F(GuidanceLintTest, SmallSetBuilds) {
    guidancetool::GuidanceBuilder builder(WriteSources(SmallSources()));
    EXPECT_TRUE(builder.Build());
    // The streamed message is evaluated only when the check fails, so front() is not reached on an
    // empty result.
    EXPECT_TRUE(builder.Problems().Empty()) << builder.Problems().List().front();
}

using Files = std::map<std::string, std::string>;

struct LintCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*spoil)(Files&);
    const char* fault;  // the one expected fault, "file:line: message"
};

// Replaces the first occurrence only. `from` must occur in the text: otherwise find gives npos and
// replace throws std::out_of_range, so a case whose pattern went stale fails instead of building
// undamaged sources.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
}

const LintCase kLintCases[] = {
    {"UnknownDecisionResult", [](Files& f) { Replace(f["decisions.txt"], "TurnLeft+Left", "TurnLeftt"); },
     "decisions.txt:3: decision result 'TurnLeftt' is no phrase key"},
    {"MissingStage", [](Files& f) { Replace(f["phrases/english.txt"], "TurnLeft.A2b;[turn_left]<SI>\n", ""); },
     "phrases/english.txt:1: phrase key 'TurnLeft' lacks stage .A2b"},
    {"SelfReference", [](Files& f) { f["phrases/english.txt"] += "Loop;[a] <Loop>\n"; },
     "phrases/english.txt:10: reference cycle through 'Loop' in 'Loop'"},
    {"ReferenceToNoKey", [](Files& f) { f["phrases/english.txt"] += "Ref;<Nowhere>\n"; },
     "phrases/english.txt:10: reference <Nowhere> in 'Ref' names no key"},
    {"MissingDistance", [](Files& f) { Replace(f["distances/english.txt"], "9.0km;[9.0km]\n", ""); },
     "distances/english.txt:36: missing key '9.0km' (after '8.0km')"},
    {"MissingRequiredKey", [](Files& f) { f["required-keys.txt"] += "ShortCA\n"; },
     "phrases/english.txt:8: missing key 'ShortCA' (after 'DestinationAdvice')"},
    {"TooFewFields", [](Files& f) { f["sod.txt"] += "SOD.T_Street.c.d2;200\n"; },
     "sod.txt:2: too few fields (2, need 7)"},
    {"DuplicateKey", [](Files& f) { f["routenumbers/english.txt"] += "B;[b]\nA;[again]\n"; },
     "routenumbers/english.txt:3: duplicate key 'A' (first at routenumbers/english.txt:1)"},
    {"UnknownLanguage", [](Files& f) { f["phrases/klingon.txt"] = "TurnLeft.A1;[x]\n"; },
     "phrases/klingon.txt:0: unknown language file name 'klingon.txt'"},
    {"KeyOnlyInGerman", [](Files& f) { f["phrases/german.txt"] += "Extra;[x]\n"; },
     "phrases/german.txt:10: key 'Extra' is not in english"},
    {"OutsideCodePage", [](Files& f) { f["routenumbers/english.txt"] += "B;[\xC5\x81]\n"; },
     "routenumbers/english.txt:2: character U+0141 is outside Windows-1252"},
    {"LineTooLong", [](Files& f) { f["routenumbers/english.txt"] += "Long;[" + std::string(800, 'x') + "]\n"; },
     "routenumbers/english.txt:2: line of 'Long' is longer than the reader's 16384 bytes"},
    {"BadCode", [](Files& f) { f["encode.txt"] += "TurnRight;255\n"; },
     "encode.txt:2: code '255' of 'TurnRight' is not 0 to 254"},
};

class GuidanceLintCases : public GuidanceLintTest, public ::testing::WithParamInterface<LintCase> {};

TEST_P(GuidanceLintCases, FailsWithPlace) {
    // Contains lets further faults stand beside the expected one.
    EXPECT_THAT(FaultsAfter(GetParam().spoil), ::testing::Contains(std::string(GetParam().fault)));
}

// The row names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Lint, GuidanceLintCases, ::testing::ValuesIn(kLintCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuidanceLintTest, EnglishTableIsRequired) {
    const auto faults = FaultsAfter([](Files& f) { f.erase("phrases/english.txt"); });
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0], "phrases/english.txt:0: missing source file");
}

}  // namespace

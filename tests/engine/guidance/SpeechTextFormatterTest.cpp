// Road numbers, sign texts and street names rewritten for the voice.
#include "engine/guidance/text/SpeechTextFormatter.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>
#include <string>

#include "engine/guidance/Forward.h"

namespace {

// Two voices are enough: one that brings in the United States rules and one that does not.
constexpr int kUsVoice = SpeechTextFormatter::kUsEnglishVoice;
constexpr int kGermanVoice = 0;

// Country and voice are separate fields because the United States rules apply only when both are
// set. With tts the result is plain text instead of bracketed tokens.
struct ExpandCase {
    const wchar_t* text;
    bool usa;
    int voice;
    bool tts;
    const wchar_t* expected;
};

TEST(SpeechTextFormatterTest, ExpandRoadNumbers) {
    // "xx" and "x" are missing from the phrase texts: the pattern itself is spoken.
    const GuidanceTextMap phrases{{L"x0x", L"[x] o [x]"}, {L"zz", L"[z][z]"}};
    // With country and voice both set, I, CA and US before the hyphen get their own spoken form.
    // "M5" and the bare "66" fit none of these and vanish, which leaves two blanks before the N.
    const ExpandCase cases[] = {
        {L"#A12# Nord", false, kGermanVoice, false, L" [A]12 Nord"},
        {L"#A12# Nord", false, kGermanVoice, true, L" A12 Nord"},
        {L"#A12#", false, kGermanVoice, true, L" A12"},
        // The last group of a text closes inside its last spoken token; bare digits have none.
        {L"#A12#", false, kGermanVoice, false, L" [A]12"},
        {L"#B105#", false, kGermanVoice, false, L" [B][1] o [5 geschlossen]"},
        {L"#I-95# N", true, kUsVoice, false, L" [Interstate]95 N"},
        {L"#CA-1# N", true, kUsVoice, false, L" [Highway]1 N"},
        {L"#US-66# N", true, kUsVoice, false, L" [U][S]66 N"},
        {L"#M5# N", true, kUsVoice, false, L"  N"},
        {L"#66# N", true, kUsVoice, false, L"  N"},
        // United States without the United States voice spells as anywhere.
        {L"#M5# N", true, kGermanVoice, false, L" [M]5 N"},
        {L"#B27a#", false, kGermanVoice, false, L" [B]27[a geschlossen]"},
        {L"#B105# x", false, kGermanVoice, false, L" [B][1] o [5] x"},
        {L"#I-95 E#", true, kUsVoice, true, L" I-95 east "},
        {L"#A7-West#", false, kGermanVoice, true, L" A7-West"},
        {L"Ausfahrt (12) rechts", false, kGermanVoice, false, L"Ausfahrt [1][2] rechts"},
        {L"  #A1#  ", false, kGermanVoice, true, L" A1"},
        {L"", false, kGermanVoice, false, L""},
        // A shorter replacement does not make the scan skip into the next group.
        {L"#M5# #I-95# N", true, kUsVoice, false, L"   [Interstate]95 N"},
        // Unmatched markers end the scan and keep the rest.
        {L"#A1# und #B2", false, kGermanVoice, true, L" A1 und #B2"},
        {L"(3) und (4", false, kGermanVoice, false, L"3 und (4"},
    };
    const SpeechTextFormatter f;
    for (const ExpandCase& c : cases) {
        // Narrowing character by character is enough here because the texts are plain ASCII; the
        // result serves only as the failure message.
        SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + std::wcslen(c.text)));
        std::wstring text = c.text;
        f.ExpandRoadNumbers(text, &phrases, c.usa, c.voice, c.tts);
        EXPECT_EQ(text, c.expected);
    }
}

TEST(SpeechTextFormatterTest, ParenthesesWithoutPhraseGiveThePattern) {
    const SpeechTextFormatter f;
    std::wstring text = L"(12) und mehr";
    // A null phrase map acts like a missing phrase: 12 is spoken as the pattern gives it, not as
    // "[1][2]".
    f.ExpandRoadNumbers(text, nullptr, false, kGermanVoice, false);
    EXPECT_EQ(text, L"12 und mehr");
}

struct TextCase {
    const wchar_t* text;
    const wchar_t* expected;
};

// The operation edits its argument in place, so each row works on a copy of its own. Passing two
// pointers lets tables of different lengths share the loop.
template <class Op>
void Check(const TextCase* begin, const TextCase* end, Op op) {
    for (const TextCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(testing::Message() << std::string(c->text, c->text + std::wcslen(c->text)));
        std::wstring text = c->text;
        op(text);
        EXPECT_EQ(text, c->expected);
    }
}

TEST(SpeechTextFormatterTest, MarkupAndFinish) {
    // Only the marker characters go; what stands between them remains.
    const TextCase strip[] = {{L"[A]$1#2(3)x", L"A123x"}, {L"", L""}};
    Check(std::begin(strip), std::end(strip), [](std::wstring& t) { SpeechTextFormatter::StripMarkup(t); });
    // Brackets become blanks rather than vanish, and " ." is added unless the text already ends in
    // a full stop. An empty text stays empty.
    const TextCase finish[] = {{L"[A] 12", L" A  12 ."}, {L"Links.", L"Links."}, {L"", L""}};
    Check(std::begin(finish), std::end(finish), [](std::wstring& t) { SpeechTextFormatter::FinishSpeechText(t); });
}

TEST(SpeechTextFormatterTest, CleanSignText) {
    // One or two letters before a full stop or hyphen are dropped together with the mark, so "Dr.
    // King" keeps only " King"; "St" is the exception and stays. After longer words such as "Main"
    // or "Nord" the mark turns into a blank. A full stop at the start or between digits is kept,
    // and so is everything from a "#" on, until it is closed.
    const TextCase plain[] = {
        {L"1.5", L"1.5"},         {L"N. Main", L" Main"},   {L"St. Louis", L"St  Louis"},
        {L"Dr. King", L" King"},  {L"Main.St", L"Main St"}, {L"-Nord", L"Nord"},
        {L"A-Bahn", L"Bahn"},     {L"Ab-Zug", L"Zug"},      {L"Nord-Ost", L"Nord Ost"},
        {L"Bern/Thun", L"Bern Thun"}, {L"#A-7# x-y", L"#A-7# y"}, {L".5 km", L".5 km"},
        {L"Ost #A-7", L"Ost #A-7"},
    };
    Check(std::begin(plain), std::end(plain), [](std::wstring& t) { SpeechTextFormatter::CleanSignText(t, false); });
    // With the flag set, a leading N gets a hyphen in front if a word follows. N alone is left as
    // it is.
    const TextCase usa[] = {{L"N Main", L"-N Main"}, {L"Main", L"Main"}, {L"N", L"N"}};
    Check(std::begin(usa), std::end(usa), [](std::wstring& t) { SpeechTextFormatter::CleanSignText(t, true); });
}

TEST(SpeechTextFormatterTest, CleanStreetText) {
    // Street names are treated more gently than signs: "N." keeps its letter and loses only the
    // full stop, while "St." and a number such as "1." keep theirs.
    const TextCase cases[] = {{L"A/B", L"A B"}, {L"N. Main", L"N  Main"}, {L"St. Louis", L"St. Louis"},
                              {L"1. Mai", L"1. Mai"}, {L".x", L".x"}};
    Check(std::begin(cases), std::end(cases), [](std::wstring& t) { SpeechTextFormatter::CleanStreetText(t); });
}

TEST(SpeechTextFormatterTest, DirectionsAndSpacing) {
    const SpeechTextFormatter f;
    // The whole text must be a direction, in either case. A hit ends in a blank, and anything else
    // is merely put into lower case, as "NNW" shows.
    const TextCase directions[] = {{L"NW", L"northwest "}, {L"Main", L"main"}, {L"s", L"south "}, {L"NNW", L"nnw"}};
    Check(std::begin(directions), std::end(directions), [&f](std::wstring& t) { f.ExpandDirection(t); });
    // Short words get extra blanks and "Main" gets none: one in front of "N", one on each side of
    // "St". Blanks already there are kept, so two or more can follow each other.
    const TextCase spaced[] = {{L"N Main St", L" N Main  St "}, {L"", L""}, {L"Ab ", L" Ab   "}};
    Check(std::begin(spaced), std::end(spaced), [](std::wstring& t) { SpeechTextFormatter::SpaceWords(t); });
}

}  // namespace

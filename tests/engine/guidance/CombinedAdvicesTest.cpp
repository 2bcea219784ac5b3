// Two close manoeuvres announced in one phrase.
#include <gtest/gtest.h>

#include "engine/guidance/advice/AdviceStore.h"
#include "engine/guidance/compose/PhraseComposer.h"
#include "tests/engine/guidance/ComposerTestData.h"

namespace {

// SetUp only collects the tables; a case adds its own rows if needed and calls Ready before it
// combines anything.
class CombinedAdvicesTest : public ComposerDataFixture {
protected:
    void SetUp() override {
        // Threshold keys join the two road letters, so A2B applies when the current letter is A
        // and the next street type is B. B2B and S2B have a short distance only, and no pair
        // ending in S is given.
        Sod({{L"A2B.ShortDBA", L"300"}, {L"A2B.NormalDBA", L"800"}, {L"B2B.ShortDBA", L"300"},
             {L"S2B.ShortDBA", L"300"}, {L"SOD.T.A.d1", L"800"}, {L"SOD.T.A.d2", L"300"}, {L"SOD.T.A.d3", L"50"}});
        Phrases({{L"ShortCA", L"[Short]"}, {L"NormalCA", L"[Normal]"}, {L"Next.A2b", L"[Right]"},
                 {L"Turn.A2a", L"[Left]"}, {L"SI_RealSignpost", L"towards #<Sign>#"}});
        // With this key the second half of a joined phrase comes from Next.A2b, which is [Right].
        next_.phraseKey = L"Next";
        next_.text.SetStreetType(L"B");
        next_.manoeuvre.legDistance = 200;
    }
    void Ready(bool tts = false) {
        // The tables are loaded before the composer gets the data set, and the tts choice goes to
        // both the loader and the parameters so that they agree.
        Load(tts);
        composer_.SetDataSet(Data());
        ZiduvavParams params;
        params.tts = tts ? 1 : 0;
        params.announceFlags = ZiduvavParams::kReadSignposts;
        composer_.SetParams(params);
    }
    bool Combine(std::wstring& phrase, const wchar_t* letter = L"A", const wchar_t* stage = L"A1",
                 const wchar_t* decision = L"T") {
        return composer_.CombineWithNext(letter, L"", decision, current_, next_, phrase, stage);
    }

    PhraseComposer composer_;
    AdviceRecord current_;
    AdviceRecord next_;
};

// Both limits are inclusive: 300 still takes the short connector and 800 the normal one. At 900
// nothing is joined and the phrase stays without the trailing space.
TEST_F(CombinedAdvicesTest, ConnectingPhraseByDistance) {
    Ready();
    const std::tuple<int32_t, bool, const wchar_t*> cases[] = {
        {200, true, L"[Left][Short][Right] "},
        {300, true, L"[Left][Short][Right] "},
        {500, true, L"[Left][Normal][Right] "},
        {800, true, L"[Left][Normal][Right] "},
        {900, false, L"[Left]"},
    };
    for (const auto& [n, joined, text] : cases) {
        next_.manoeuvre.legDistance = n;
        std::wstring phrase = L"[Left]";
        EXPECT_EQ(Combine(phrase), joined) << n;
        EXPECT_EQ(phrase, text) << n;
    }
}

TEST_F(CombinedAdvicesTest, CutMarkAndMissingPieces) {
    Ready();
    // The mark and everything after it are cut off, and nothing is joined, although the distance
    // of 200 would allow it.
    std::wstring phrase = L"[Left]\u00A7[More]";
    EXPECT_FALSE(Combine(phrase));
    EXPECT_EQ(phrase, L"[Left]");
    EXPECT_FALSE(composer_.Combined());

    next_.phraseKey = L"Unknown";  // no second announcement
    phrase = L"[Left]";
    EXPECT_FALSE(Combine(phrase));
    next_.phraseKey = L"";
    EXPECT_FALSE(Combine(phrase));
    next_.phraseKey = L"Next";
    next_.text.SetStreetType(L"S");  // no A2S thresholds
    EXPECT_FALSE(Combine(phrase));
    EXPECT_EQ(phrase, L"[Left]");
    EXPECT_FALSE(composer_.Combined());
}

TEST_F(CombinedAdvicesTest, EmptyStagePhraseAndHighwayCrossings) {
    Ready();
    for (const wchar_t* letter : {L"A", L"B", L"S"}) {
        // A new composer for each letter keeps Combined() from carrying over from the previous
        // round.
        PhraseComposer fresh;
        fresh.SetDataSet(Data());
        std::wstring phrase;
        // With an empty phrase, A returns false while B and S return true, yet all three report
        // Combined(). The std::wstring makes this a comparison of text, not of pointers.
        EXPECT_EQ(fresh.CombineWithNext(letter, L"", L"T", current_, next_, phrase, L"A1"), letter != std::wstring(L"A"))
            << letter;
        EXPECT_TRUE(fresh.Combined());
        EXPECT_EQ(phrase, L"");
    }
    std::wstring phrase = L"[Cross]";
    // For this decision stage A1 reports success but leaves the phrase alone; only the A3 call
    // below appends the next manoeuvre.
    EXPECT_TRUE(Combine(phrase, L"A", L"A1", L"HighwayCrossings1"));
    EXPECT_EQ(phrase, L"[Cross]");
    EXPECT_TRUE(Combine(phrase, L"A", L"A3", L"HighwayCrossings1"));
    EXPECT_EQ(phrase, L"[Cross][Short][Right] ");
}

TEST_F(CombinedAdvicesTest, DestinationNextPutsTheSignFirstAndTakesTheSignpost) {
    Ready(true);
    next_.manoeuvre.manoeuvreCode = PhraseComposer::kDestinationCode;
    SignpostBlock block;
    block.found = true;
    block.text = L"Ulm";
    next_.AssignSignpost(block, 0);
    std::wstring phrase = L"[Left]";
    EXPECT_TRUE(Combine(phrase));
    // The sign text goes before the connector, in lower case and without its # marks, and there is
    // no trailing space. The signpost handed to the current record keeps its spelling, "Ulm".
    EXPECT_EQ(phrase, L"[Left]towards ulm[Short][Right]");
    EXPECT_TRUE(current_.manoeuvre.signpost->found);
    EXPECT_EQ(current_.manoeuvre.signpost->text.str(), L"Ulm");
}

TEST_F(CombinedAdvicesTest, ComposeMarksTheRecordLinked) {
    Ready();
    AdviceStore store;
    current_.phraseKey = L"Turn";
    current_.text.decision = L"T";
    current_.text.SetStreetType(L"A");
    current_.text.stretchDistance = 2000;
    // 250 lies between d3 (50) and d2 (300), and Turn has a phrase for A2a alone. The next leg of
    // 200 is within ShortDBA, hence [Short].
    current_.manoeuvre.legDistance = 250;
    store.Append(current_);
    store.Append(next_);
    composer_.Compose(store, false);
    AdviceRecord out;
    ASSERT_TRUE(store.GetAt(0, out));
    // Compose replaces the key in the stored record with the finished phrase, so the key "Turn" is
    // gone afterwards.
    EXPECT_EQ(out.phraseKey, L"[Left][Short][Right] ");
    EXPECT_EQ(out.manoeuvre.linkedNext, 1);
}

}  // namespace

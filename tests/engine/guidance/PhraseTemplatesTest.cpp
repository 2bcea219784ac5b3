// The template language, the advice values and the sign placeholders.
#include <gtest/gtest.h>

#include "engine/guidance/advice/AdviceRecord.h"
#include "engine/guidance/compose/PhraseTemplates.h"
#include "tests/engine/guidance/ComposerTestData.h"

namespace {

class PhraseTemplatesTest : public ComposerDataFixture {
protected:
    PhraseTemplates Templates(bool tts = false) {
        PhraseTemplates t;
        t.SetTables(Load(tts));
        return t;
    }
    // A text-to-speech voice that reads sign posts and street names.
    PhraseTemplates SpeakingTemplates() {
        PhraseTemplates t = Templates(true);
        ZiduvavParams params;
        params.tts = 1;
        params.announceFlags = ZiduvavParams::kReadSignposts | ZiduvavParams::kReadStreetNames;
        t.SetParams(params);
        return t;
    }
    static std::wstring Substituted(const PhraseTemplates& t, std::wstring text, GuidanceTextMap values = {}) {
        t.Substitute(std::move(values), text);
        return text;
    }
};

TEST_F(PhraseTemplatesTest, MarkupIsResolved) {
    Phrases({{L"500m", L"[500m]"}, {L"Ref", L"[Ref]"}, {L"Outer", L"<Ref> and <Missing>"}});
    const PhraseTemplates t = Templates();
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"$500*1.0936$", L"546"},
        // Products past the int range, and those that are not a number, are clamped.
        {L"$2000000000*2$", L"2147483647"},
        {L"$-2000000000*2$", L"-2147483648"},
        {L"$5*1e39$", L"2147483647"},
        {L"$5*nan$", L"0"},
        {L"{in 500}", L"[500m]"},
        {L"{in 700}", L"700m"},
        {L"{1500}", L"1"},
        {L"(12)", L"(10)"},
        {L"()", L"(0)"},
        {L"(word)", L"word"},
        {L"<value>", L"[Ref] and <Missing>"},  // a phrase reference inside a value
        {L"<Outer>", L"[Ref] and <Missing>"},
        {L"a<Missing>b", L"a<Missing>b"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Substituted(t, in, {{L"value", L"<Outer>"}}), out) << in;
}

TEST_F(PhraseTemplatesTest, MalformedMarkupEndsWithTheRestUnchanged) {
    const PhraseTemplates t = Templates();
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"x $500*2 y", L"x $500*2 y"},
        {L"} then {in 500", L"} then {in 500"},
        {L"(word) and (open", L"word and (open"},
        {L"<a>", L"<a>"},
        {L"<ping>", L"<ping>"},
        {L"<grow>", L""},
    };
    const GuidanceTextMap values = {{L"a", L"<a>"}, {L"ping", L"<pong>"}, {L"pong", L"<ping>"}, {L"grow", L"<grow><grow>"}};
    for (const auto& [in, out] : cases) {
        const std::wstring result = Substituted(t, in, values);
        if (in == L"<grow>") {
            EXPECT_LE(result.size(), kMaxTemplateLength);
        } else {
            EXPECT_EQ(result, out) << in;
        }
    }
}

TEST_F(PhraseTemplatesTest, FollowDistanceFallsBackDigitByDigit) {
    Phrases({{L"vvkm", L"[many km]"}, {L"v2mls", L"[x2 miles]"}});
    PhraseTemplates t = Templates();
    AdviceRecord advice;
    advice.phraseKey = L"Turn";
    advice.text.stretchDistance = 12000;
    GuidanceTextMap values;
    t.BuildAdviceValues(values, advice, nullptr, 1, 2, 3);
    EXPECT_EQ(values[L"follow_distance"], L"[many km]");
    ZiduvavParams imperial;
    imperial.profile = 3;
    t.SetParams(imperial);
    advice.text.stretchDistance = 20000;  // 12 miles: "12mls", then "v2mls"
    t.BuildAdviceValues(values, advice, nullptr, 1, 2, 3);
    EXPECT_EQ(values[L"follow_distance"], L"[x2 miles]");
    EXPECT_EQ(values[L"distance2"], L"2");
    advice.text.stretchDistance = 100;
    t.BuildAdviceValues(values, advice, nullptr, 1, 2, 3);
    EXPECT_EQ(values[L"follow_distance"], L"");
}

TEST_F(PhraseTemplatesTest, AdviceValues) {
    Phrases({{L"Turn.A2b", L"[Then]"}, {L"Left", L"[Left]"}, {L"Priority", L"[Prio]"}, {L"DI_onto", L"[Onto]"},
             {L"DI_stay", L"[Stay]"}, {L"Destination.Left", L"[OnLeft]"}, {L"Destination.Unknown", L"[There]"}});
    const PhraseTemplates t = Templates();
    AdviceRecord advice;
    advice.phraseKey = L"Turn";
    advice.text.nextDirection = L"Left";
    advice.text.analyserText2 = L"Second";
    advice.text.exitNumber = 3;
    advice.text.roadNumber = L"B27";
    advice.text.prevRoadNumber = L"B27";
    advice.text.destSide = L"DestLeft";
    GuidanceTextMap values;
    t.BuildAdviceValues(values, advice, nullptr, 800, 300, 50);
    EXPECT_EQ(values[L"Advice2b for next action"], L"[Then]");
    EXPECT_EQ(values[L"next_direction"], L"[Left]");
    EXPECT_EQ(values[L"priority_next_direction"], L"[Prio]Left");
    EXPECT_EQ(values[L"roundabout_direction"], L"Second");
    EXPECT_EQ(values[L"exit_number"], L"3");
    EXPECT_EQ(values[L"RN"], L"B27");
    EXPECT_EQ(values[L"DI"], L"[Stay]");
    EXPECT_EQ(values[L"DS"], L"[OnLeft]");
    EXPECT_EQ(values[L"SI"], L"");  // no text-to-speech voice

    SignpostBlock sign;
    sign.shortText = L"A7";
    advice.AssignSignpost(sign, -1);
    advice.text.destSide = L"";
    t.BuildAdviceValues(values, advice, nullptr, 800, 300, 50);
    EXPECT_EQ(values[L"RN"], L"A7");
    EXPECT_EQ(values[L"DI"], L"[Onto]");
    EXPECT_EQ(values[L"DS"], L"[There]");
}

TEST_F(PhraseTemplatesTest, RoadNumberLikeAndStreetDirections) {
    const std::pair<const wchar_t*, bool> cases[] = {{L"A7", true},   {L"B27", true},  {L"I-95", true},
                                                     {L"12", false},  {L"A 7", false}, {L"Main", false},
                                                     {L"ABCD7", false}, {L"A7x", false}, {L"", false}};
    for (const auto& [text, like] : cases) EXPECT_EQ(IsRoadNumberLike(text), like) << text;

    const StreetDirectionList directions = {{L"road", L"[exact]"}, {L"*strasse", L"[Suffix]"}, {L"ring*", L"[Prefix]"}};
    std::wstring phrase;
    EXPECT_TRUE(MatchStreetDirection(directions, L"hauptstrasse", phrase));
    EXPECT_EQ(phrase, L"[Suffix]");
    EXPECT_TRUE(MatchStreetDirection(directions, L"ringweg", phrase));
    EXPECT_EQ(phrase, L"[Prefix]");
    EXPECT_FALSE(MatchStreetDirection(directions, L"road", phrase));
    EXPECT_TRUE(MatchStreetDirection({{L"*", L"[any]"}}, L"road", phrase));
    EXPECT_EQ(phrase, L"[any]");
}

TEST_F(PhraseTemplatesTest, SignTextsWithDigitsKeepTheirRoadNumber) {
    const PhraseTemplates t = Templates();
    const PlaceholderOptions sign{true, false, L"Germany", 0};
    std::wstring withParens = L"[To]#<Sign>#";
    ASSERT_TRUE(t.ReplacePlaceholder(withParens, L"#<Sign>#", L"Ulm 5 (A 7)", sign));
    std::wstring withHashes = L"[To]#<Sign>#";
    ASSERT_TRUE(t.ReplacePlaceholder(withHashes, L"#<Sign>#", L"Ulm 5 #A 7#", sign));
    EXPECT_EQ(withParens, withHashes);
    std::wstring word = L"#<Sign>#";
    ASSERT_TRUE(t.ReplacePlaceholder(word, L"#<Sign>#", L"Ulm (Mitte)", sign));
    EXPECT_EQ(word.find(L'('), std::wstring::npos);

    std::wstring empty = L"[To]";
    EXPECT_FALSE(t.ReplacePlaceholder(empty, L"#<Sign>#", L"Ulm", sign));
    EXPECT_FALSE(t.ReplacePlaceholder(withHashes, L"#<Sign>#", L"", sign));
}

TEST_F(PhraseTemplatesTest, SignPhrasesForTextToSpeech) {
    Phrases({{L"SI_RealSignpost", L"towards #<Sign>#"},
             {L"SI_Exit", L"exit towards #<Sign>#"},
             {L"SI_Exit_No", L"exit #<HwyExitNo># towards #<Sign>#"}});
    Directions({{L"*street", L"onto #<ToStreet>#"}});
    const PhraseTemplates t = SpeakingTemplates();

    AdviceRecord advice;
    advice.phraseKey = L"Exit";
    advice.text.decision = L"LeavingHighway";
    SignpostBlock block;
    block.found = true;
    block.text = L"ULM";
    block.extraText = L"12";
    advice.AssignSignpost(block, 0);
    GuidanceTextMap values;
    t.BuildAdviceValues(values, advice, nullptr, 0, 0, 0);
    EXPECT_EQ(values[L"SI"].substr(0, 5), L"exit ");
    EXPECT_NE(values[L"SI"].find(L"ulm"), std::wstring::npos);
    EXPECT_EQ(values[L"SI"].find(L"#<"), std::wstring::npos);

    block.extraText = L"";
    advice.AssignSignpost(block, 0);
    t.BuildAdviceValues(values, advice, nullptr, 0, 0, 0);
    EXPECT_EQ(values[L"SI"], L"exit towards ulm");

    advice.AssignSignpost(SignpostBlock{}, -1);
    advice.manoeuvre.toRoadNumber = L"Main Street";
    t.BuildAdviceValues(values, advice, nullptr, 0, 0, 0);
    EXPECT_EQ(values[L"SI"], L"onto main street");
}

}  // namespace

namespace {

TEST_F(PhraseTemplatesTest, UnitedStatesSignsSpellOutTheirCompassWord) {
    Phrases({{L"SI_RealSignpost", L"towards #<Sign>#"}});
    Directions({{L"*", L"onto #<ToStreet>#"}});
    const PhraseTemplates t = SpeakingTemplates();
    AdviceRecord advice;
    advice.phraseKey = L"Turn";
    SignpostBlock block;
    block.found = true;
    block.text = L"N Main";
    advice.AssignSignpost(block, 0);
    GuidanceTextMap values;
    for (const wchar_t* country : {L"USA", L"Germany"}) {
        advice.manoeuvre.country = country;
        t.BuildAdviceValues(values, advice, nullptr, 0, 0, 0);
        EXPECT_EQ(values[L"SI"].find(L"north") != std::wstring::npos, country == std::wstring(L"USA")) << values[L"SI"];
    }
    advice.AssignSignpost(SignpostBlock{}, -1);
    advice.manoeuvre.country = L"USA";
    advice.manoeuvre.toRoadNumber = L"N St";
    t.BuildAdviceValues(values, advice, nullptr, 0, 0, 0);
    EXPECT_EQ(values[L"SI"].find(L"north"), std::wstring::npos) << values[L"SI"];
    advice.manoeuvre.toRoadNumber = L"N Oak";
    t.BuildAdviceValues(values, advice, nullptr, 0, 0, 0);
    EXPECT_NE(values[L"SI"].find(L"north"), std::wstring::npos) << values[L"SI"];
}

}  // namespace

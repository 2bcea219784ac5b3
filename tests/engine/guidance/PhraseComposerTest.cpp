// Announcement stages, idle phrase, destination, driver request and static texts.
#include <gtest/gtest.h>

#include "engine/guidance/advice/AdviceStore.h"
#include "engine/guidance/compose/PhraseComposer.h"
#include "engine/guidance/rules/CountryRules.h"
#include "tests/engine/guidance/ComposerTestData.h"
#include "tests/support/MapFixture.h"

namespace {

class PhraseComposerTest : public ComposerDataFixture {
protected:
    void SetUp() override {
        advice_.phraseKey = L"Turn";
        advice_.text.decision = L"T";
        advice_.text.SetStreetType(L"A");
        advice_.text.itemIndex = 1;
        advice_.text.stretchDistance = 2000;
    }
    void Stages(int d1, int d2, int d3) {
        Sod({{L"SOD.T.A.d1", std::to_wstring(d1)}, {L"SOD.T.A.d2", std::to_wstring(d2)},
             {L"SOD.T.A.d3", std::to_wstring(d3)}});
    }
    void Ready() { composer_.SetDataSet(Data()); }
    // One update at dist; the store as Compose left it.
    AdviceStore At(int32_t dist, bool request = false, const AdviceRecord* next = nullptr) {
        AdviceStore store;
        AdviceRecord current = advice_;
        current.manoeuvre.legDistance = dist;
        store.Append(current);
        if (next) store.Append(*next);
        composer_.Compose(store, request);
        return store;
    }
    static AdviceRecord Record(const AdviceStore& store, int i = 0) {
        AdviceRecord r;
        EXPECT_TRUE(store.GetAt(i, r));
        return r;
    }
    static std::wstring Text(const AdviceStore& store) { return Record(store).phraseKey; }

    AdviceRecord advice_;
    PhraseComposer composer_;
};

TEST_F(PhraseComposerTest, StagesOfOneAdvice) {
    for (const bool withA2b : {true, false}) {
        SCOPED_TRACE(withA2b);
        writer_ = GuidanceDataWriter();
        writer_.AddLine("Version.txt", "6.2.16").AddLine("General.properties", "#");
        Stages(800, 300, 50);
        Phrases({{L"Turn.A1", L"[A1]"}, {L"Turn.A2a", L"[In]{in <distance2>}[TurnLeft]"}, {L"Turn.A3", L"[Now]"},
                 {L"300m", L"[300m]"}});
        if (withA2b) Phrases({{L"Turn.A2b", L"[Then]"}});
        dataSet_.reset();
        Load();
        composer_ = PhraseComposer();
        Ready();

        const AdviceStore far = At(900);
        EXPECT_EQ(Text(far), L"");
        EXPECT_EQ(Record(far).manoeuvre.manoeuvreCode, PhraseComposer::kBeyondFirstStageCode);
        EXPECT_EQ(Text(At(700)), L"[A1]");
        const AdviceStore second = At(250);
        EXPECT_EQ(Text(second), L"[In][300m][TurnLeft]");
        EXPECT_EQ(Record(second).manoeuvre.fraction, 20);
        const AdviceStore last = At(40);
        EXPECT_EQ(Text(last), L"[Now]");
        EXPECT_EQ(Record(last).manoeuvre.fraction, 100);
        EXPECT_EQ(Text(At(30)), withA2b ? L"" : L"Turn");  // unwritten when nothing is left
        EXPECT_EQ(composer_.Distance2(), 300);
        EXPECT_EQ(composer_.Distance3(), 50);
    }
}

TEST_F(PhraseComposerTest, EarlySecondAnnouncementAndNoFirstAtTwiceD2) {
    Stages(800, 300, 50);
    Phrases({{L"Turn.A1", L"[A1]"}, {L"Turn.A2a", L"[In]{in <distance2>}"}, {L"200m", L"[200m]"}});
    Load();
    Ready();
    advice_.text.stretchDistance = 200;
    const AdviceStore early = At(150);
    EXPECT_EQ(Text(early), L"[In][200m]");
    EXPECT_EQ(Record(early).manoeuvre.fraction, 33);
    EXPECT_EQ(Text(At(100)), L"");

    advice_.text.itemIndex = 2;
    advice_.text.stretchDistance = 2000;
    EXPECT_EQ(Text(At(600)), L"");
    EXPECT_EQ(Text(At(601)), L"[A1]");
}

TEST_F(PhraseComposerTest, IdlePhraseOnceOnLongStretches) {
    Stages(14850, 300, 50);
    Properties({{L"IdleTimeA", L"10000"}});
    Phrases({{L"Turn.A1", L"[A1]"}, {L"SOA.IdleTime.NoRN", L"[Follow <RN>]"},
             {L"SOA.IdleTime.TypeAB.NoChangeOfRN", L"[Stay on <RN>]"}});
    Load();
    Ready();
    advice_.text.stretchDistance = 15000;
    advice_.text.roadNumber = L"A7";
    EXPECT_EQ(Text(At(14900)), L"");
    EXPECT_EQ(Text(At(14800)), L"[Follow A7]");  // one record: the road number changes
    EXPECT_EQ(Text(At(14700)), L"[A1]");

    AdviceRecord next;
    next.phraseKey = L"Other";
    next.text.roadNumber = L"A7";
    advice_.text.itemIndex = 2;
    EXPECT_EQ(Text(At(14000, false, &next)), L"[Stay on A7]");
}

TEST_F(PhraseComposerTest, DestinationPhrases) {
    Stages(800, 300, 50);
    Phrases({{L"Turn.A2b", L"[Then]<SI>"}, {L"Go.A2a", L"[Go]<SI>"}, {L"DestinationAdvice", L"[Dest]@"},
             {L"AppendingDestinationAdvice", L"[AndDest]"}});
    Load();
    Ready();
    advice_.text.flags = kAdviceDestinationFlag;
    const AdviceStore store = At(250);
    EXPECT_EQ(Text(store), L"[Dest]@");
    advice_.phraseKey = L"Go";
    advice_.text.itemIndex = 2;
    EXPECT_EQ(Text(At(250)), L"[Go][AndDest]");
}

TEST_F(PhraseComposerTest, DriverRequest) {
    Stages(800, 300, 50);
    Module("driverRequest", {"StreetType", "RN_Changes", "IsDistanceMoreThanRange"},
           {{L"A.No.No", L"Req"}, {L"A.Yes.No", L"ReqChange"}, {L"A.No.Yes", L"ReqFar"}});
    Phrases({{L"Turn.A2b", L"[Then]"}, {L"Last.A2b", L"[End]@"}, {L"Req", L"[Req <distance_of_next_action>]"},
             {L"ReqChange", L"[Change]"}, {L"ReqFar", L"[Far]"}, {L"DestinationAdvice", L"[Dest]"},
             {L"Alone.A1", L"[Alone]"}});
    Load();
    Ready();
    EXPECT_EQ(Text(At(500, true)), L"[Req 500]");
    EXPECT_EQ(Text(At(20000, true)), L"[Far]");
    advice_.text.roadNumber = L"A7";
    advice_.text.itemIndex = 2;
    EXPECT_EQ(Text(At(500, true)), L"[Change]");
    advice_.phraseKey = L"Last";
    advice_.text.itemIndex = 3;
    EXPECT_EQ(Text(At(500, true)), L"[Dest]");
    advice_.phraseKey = L"Alone";  // no second announcement at all
    advice_.text.itemIndex = 4;
    EXPECT_EQ(Text(At(500, true)), L"[Dest]");
}

TEST_F(PhraseComposerTest, DriverRequestWithoutDecisionTablesIsEmpty) {
    Phrases({{L"Turn.A2b", L"[Then]"}});
    Load();
    ASSERT_EQ(Data().DecisionTables(), nullptr);
    Ready();
    EXPECT_EQ(Text(At(500, true)), L"");
}

TEST_F(PhraseComposerTest, MissingTablesLeaveTheRecord) {
    Load();
    Ready();
    const AdviceStore store = At(100);
    EXPECT_EQ(Text(store), L"Turn");
    AdviceStore empty;
    composer_.Compose(empty, false);
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(PhraseComposerTest, StaticTextsOnce) {
    Properties({{L"England.Drivingside", L"Left"}});
    Phrases({{L"S.Static", L"[Exit <exit_number>]"}, {L"Empty.Static", L""}});
    Load();
    Ready();
    MapFixture map;
    map.Add(10, 1030, MapFixture::kEngland);
    map.Add(11, 1030, MapFixture::kGermany);
    CountryRules rules;
    rules.SetMapDatabase(map.Map());
    rules.SetProperties(*Data().GeneralProperties());

    AdviceStore store;
    EXPECT_FALSE(composer_.ComposeStaticTexts(store, rules));
    const int32_t elements[] = {10, 11, 99};
    for (int i = 0; i < 3; ++i) {
        AdviceRecord r;
        r.phraseKey = L"S";
        r.text.exitNumber = static_cast<int16_t>(i + 1);
        r.manoeuvre.elementId = elements[i];
        store.Append(r);
    }
    ASSERT_TRUE(composer_.ComposeStaticTexts(store, rules));
    const uint8_t rightHand[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Record(store, i).phraseKey, L"[Exit " + std::to_wstring(i + 1) + L"]");
        EXPECT_EQ(Record(store, i).manoeuvre.rightHandTraffic, rightHand[i]) << i;
    }
    ASSERT_TRUE(composer_.ComposeStaticTexts(store, rules));
    EXPECT_EQ(Record(store, 2).phraseKey, L"[Exit 3]");
}

}  // namespace

namespace {

TEST_F(PhraseComposerTest, SignpostAttachedWithinTheFirstStage) {
    Stages(800, 300, 50);
    Phrases({{L"Turn.A1", L"[A1]"}, {L"Turn.A2b", L"[Then]"}});
    Load();
    Ready();
    SignpostBlock block;
    block.found = true;
    block.text = L"Ulm";
    advice_.AssignSignpost(block, 0);
    EXPECT_FALSE(Record(At(900)).manoeuvre.signpost->found);
    const AdviceStore near = At(700);
    EXPECT_EQ(*Record(near).manoeuvre.signpost, block);
}

}  // namespace

// The advice record: its empty state, duplicates that outlive their source, and the cut of
// the fixed texts to their device buffers.
#include "engine/guidance/advice/AdviceRecord.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <string>

#include "engine/guidance/advice/JunctionViewHolder.h"
#include "tests/support/RouteFixture.h"

namespace {

// Most unset numbers are -1, but the two element ids start at 0. A default record therefore does
// not look like one at the end of a route, whose next element is -1.
TEST(AdviceRecordTest, EmptyRecord) {
    const AdviceRecord r;
    EXPECT_FALSE(r.IsValid());
    EXPECT_EQ(r.manoeuvre.manoeuvreCode, -1);
    EXPECT_EQ(r.manoeuvre.rightHandTraffic, 1);
    EXPECT_EQ(r.manoeuvre.toStreetLanguage, -1);
    EXPECT_EQ(r.manoeuvre.laneInfo.fromElement, -1);
    EXPECT_EQ(r.manoeuvre.laneInfo.toElement, -1);
    EXPECT_TRUE(r.manoeuvre.laneInfo.lanes.empty());
    EXPECT_EQ(r.signpostBlock.id, -1);
    EXPECT_EQ(r.signpostLanguage, -1);
    // Even an empty record points to a signpost block, so its id can be read without a null check;
    // the id of -1 marks it as unset. The cursor, in contrast, starts out null.
    ASSERT_TRUE(r.manoeuvre.signpost);
    EXPECT_EQ(r.manoeuvre.signpost->id, -1);
    EXPECT_FALSE(r.manoeuvre.cursor);
    // The record refers to the holder shared by the process. Copies of a record thus see the same
    // junction view until an advice takes its own copy.
    EXPECT_EQ(r.manoeuvre.junctionView, &JunctionViewHolder::Process());
    EXPECT_EQ(r.manoeuvre.elementId, 0);
    EXPECT_EQ(r.manoeuvre.nextElementId, 0);
    EXPECT_TRUE(r.phraseKey.empty());

    AdviceRecord keyed;
    // A non-empty key is all that IsValid asks for; the manoeuvre and text parts of this record
    // are still at their defaults.
    keyed.phraseKey = L"TurnLeft";
    EXPECT_TRUE(keyed.IsValid());
}

TEST(AdviceRecordTest, DuplicateOutlivesItsSource) {
    const testsupport::RouteFixture route = testsupport::RouteFixture::OfLinks({7, 8});
    auto source = std::make_unique<AdviceRecord>();
    source->manoeuvre.cursor = route.Iterator(1);
    auto sign = std::make_shared<SignpostBlock>();
    sign->found = true;
    sign->id = 12;
    sign->text = L"Bern";
    source->manoeuvre.signpost = sign;
    // Dropping the local pointer leaves the record as the owner of the block, so the copy below
    // can rely only on what it took from the record.
    sign.reset();
    Pictogram drawing;
    drawing.kind = 3;
    source->manoeuvre.pictograms.push_back(std::make_shared<const Pictogram>(drawing));
    source->manoeuvre.laneInfo.lanes.push_back({0, 1});

    const AdviceRecord copy = *source;
    // The source is destroyed before anything is read, so a copy that merely pointed into it would
    // fail here. The cursor must still stand on item 1, link 8.
    source.reset();
    ASSERT_TRUE(copy.manoeuvre.cursor);
    EXPECT_TRUE(copy.manoeuvre.cursor->IsValid());
    EXPECT_EQ(copy.manoeuvre.cursor->Current()->linkId, 8);
    ASSERT_TRUE(copy.manoeuvre.signpost);
    EXPECT_EQ(copy.manoeuvre.signpost->id, 12);
    EXPECT_EQ(copy.manoeuvre.signpost->text.str(), L"Bern");
    ASSERT_EQ(copy.manoeuvre.pictograms.size(), 1u);
    EXPECT_EQ(copy.manoeuvre.pictograms[0]->kind, 3);
    EXPECT_EQ(copy.manoeuvre.laneInfo.lanes.size(), 1u);
}

// The default is applied by SetStreetType when it is given an empty text; any other text is stored
// as given, up to the two characters the field holds.
TEST(AdviceRecordTest, StreetTypeDefaultsToAc) {
    AdviceTextPart text;
    text.SetStreetType(L"");
    EXPECT_EQ(text.streetType.str(), L"Ac");
    text.SetStreetType(L"Hw");
    EXPECT_EQ(text.streetType.str(), L"Hw");
}

// One text field of each capacity, set through the record and read back.
struct CutCase {
    const char* name;
    std::wstring given;
    std::wstring kept;
    // A lambda without captures converts to this plain function pointer. Each one assigns to a
    // single field and returns what the field kept, so one loop can test fields of different
    // capacities.
    std::wstring (*assign)(AdviceRecord&, const std::wstring&);
};

std::wstring Repeat(size_t n, wchar_t c = L'x') { return std::wstring(n, c); }

TEST(AdviceRecordTest, FixedTextsKeepCapacityMinusOne) {
    const wchar_t astral = static_cast<wchar_t>(0x1F600);  // two UTF-16 units
    // 62 units plus a pair make 64, one more than the 63 that fit. The pair is dropped whole,
    // leaving 62 units and no half character at the end.
    const std::wstring pairAt62 = Repeat(62) + astral;
    // 61 units plus a pair make exactly 63, so nothing is cut.
    const std::wstring pairAt61 = Repeat(61) + astral;
    // The same character given as two separate surrogates must also be cut as one, not after its
    // first half.
    const std::wstring heldPair = Repeat(62) + static_cast<wchar_t>(0xD83D) + static_cast<wchar_t>(0xDE00);
    // Kept lengths of 63, 15 and 2 belong to buffers of 64, 16 and 3 units, the last unit being
    // the terminator. The intersection name is the exception and keeps a full 64.
    const CutCase cases[] = {
        {"toStreet 70", Repeat(70), Repeat(63),
         [](AdviceRecord& r, const std::wstring& t) { return (r.manoeuvre.toStreet = t).str(); }},
        {"roadNumber 20", Repeat(20), Repeat(15),
         [](AdviceRecord& r, const std::wstring& t) { return (r.text.roadNumber = t).str(); }},
        {"streetType Abc", L"Abc", L"Ab",
         [](AdviceRecord& r, const std::wstring& t) { return (r.text.streetType = t).str(); }},
        {"pair at units 62-63", pairAt62, Repeat(62),
         [](AdviceRecord& r, const std::wstring& t) { return (r.manoeuvre.fromStreet = t).str(); }},
        {"pair at units 61-62 fits", pairAt61, pairAt61,
         [](AdviceRecord& r, const std::wstring& t) { return (r.manoeuvre.country = t).str(); }},
        {"surrogates held as two", heldPair, Repeat(62),
         [](AdviceRecord& r, const std::wstring& t) { return (r.text.decision = t).str(); }},
        {"intersectionName keeps 64", Repeat(80), Repeat(64),
         [](AdviceRecord& r, const std::wstring& t) { return (r.manoeuvre.intersectionName = t).str(); }},
        {"sign extraText", Repeat(30), Repeat(15),
         [](AdviceRecord& r, const std::wstring& t) { return (r.signpostBlock.extraText = t).str(); }},
        {"sign text", Repeat(64), Repeat(63),
         [](AdviceRecord& r, const std::wstring& t) { return (r.signpostBlock.text = t).str(); }},
        {"short text unchanged", L"A7", L"A7",
         [](AdviceRecord& r, const std::wstring& t) { return (r.text.prevRoadNumber = t).str(); }},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case keeps text left by an earlier assignment from hiding a wrong
        // cut.
        AdviceRecord r;
        EXPECT_EQ(c.assign(r, c.given), c.kept);
    }
    // The getters hand out terminated texts of the kept length.
    AdviceRecord r;
    r.manoeuvre.toStreet = Repeat(70);
    // wcslen counts up to the first zero, so 63 proves both the cut and the terminator behind it.
    EXPECT_EQ(std::wcslen(r.manoeuvre.toStreet.c_str()), 63u);
    r.text.streetType = L"Abc";
    EXPECT_EQ(std::wcslen(r.text.streetType.c_str()), 2u);
}

}  // namespace

/*
 * Checks how overmaps, further maps laid over a main map, are registered, queried and drawn. A
 * registered overmap gets an index from 0 to 15, which is packed into the ids and codes of its
 * elements so that a later call can find the map they belong to. Merged cursors, wrapped elements
 * and draw callbacks are compared against such tagged values. The fixture's script sets what the
 * drawers answer and logs the calls they receive, while failures are read from the thread's error
 * info. The main map has to be open before the drawer accepts an overmap.
 */
#include <algorithm>
#include <cwctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/addressdb/overmap/OvermapElement.h"
#include "engine/addressdb/overmap/OvermapIds.h"
#include "engine/addressdb/streetquery/StreetPositionResult.h"
#include "engine/mapdb/overlay/IElementIterator.h"
#include "engine/mapdb/overlay/IShapeIterator.h"
#include "tests/engine/addressdb/overmap/OvermapTestBase.h"

namespace {

// Gives -100 when the thread has no error info, so a missing record becomes a comparison and not a
// null dereference.
int ErrorCode() { return GetThreadErrorInfo() != nullptr ? GetThreadErrorInfo()->GetCode() : -100; }

std::vector<std::pair<int32_t, int>> Walk(const IElementIteratorPtr& it) {
    std::vector<std::pair<int32_t, int>> out;
    // A valid iterator already stands on its first element, so Current is read before the first
    // Next. A null or invalid iterator gives an empty list.
    for (bool more = it != nullptr && it->IsValid(); more; more = it->Next()) {
        const IMapElementPtr e = it->Current();
        out.emplace_back(e->GetId(), e->GetTypeCode());
    }
    return out;
}

std::vector<int32_t> WalkIds(const IShapeIteratorPtr& it) {
    std::vector<int32_t> out;
    for (bool more = it != nullptr && it->IsValid(); more; more = it->Next()) {
        // The id and the element id have to carry the same tag, otherwise a shape could not be
        // traced back to its element.
        EXPECT_EQ(it->GetId(), it->GetElementId());
        out.push_back(it->GetId());
    }
    return out;
}

}  // namespace

TEST(OvermapIdsTest, TagsIdsAndCodes) {
    // All bits of -1 are set, including the one that marks overmap ids, so it has to be excluded
    // explicitly.
    EXPECT_FALSE(overmap::IsOvermapId(-1));
    EXPECT_FALSE(overmap::IsOvermapId(0x123));
    EXPECT_TRUE(overmap::IsOvermapId(overmap::TagId(5, 0)));
    EXPECT_EQ(overmap::TagId(5, 0), 0x8000005);
    // Bit 27 marks an overmap id and the top four bits hold the index: 2 << 28, 0x08000000 and
    // 0x123 give 0x28000123. From index 8 on the signed id is negative, hence the casts.
    EXPECT_EQ(static_cast<uint32_t>(overmap::TagId(0x123, 2)), 0x28000123u);
    EXPECT_EQ(static_cast<uint32_t>(overmap::TagId(0x123, 15)), 0xF8000123u);
    // The top bit is set here, and a signed shift that kept the sign would give -1 instead of 15.
    EXPECT_EQ(overmap::IndexOfId(overmap::TagId(0x123, 15)), 15);
    EXPECT_EQ(overmap::IndexOfId(0x123), overmap::kNoOvermapIndex);
    // 1005 is 0x3ED; the marker 0x800 and the index 2 in the bits above it give 0x2BED.
    EXPECT_EQ(overmap::TagCode(1005, 2), 0x2BED);
    EXPECT_EQ(overmap::SelectorOfCode(0x1805), 1);
    // Without the marker 0x800 a code names no particular overmap and stands for all of them, as
    // -1 does.
    EXPECT_EQ(overmap::SelectorOfCode(0x0005), overmap::kAllOvermaps);
    EXPECT_EQ(overmap::SelectorOfCode(-1), overmap::kAllOvermaps);
}

using OvermapRegistryTest = OvermapTestBase;

TEST_F(OvermapRegistryTest, GivesIndicesLastInFirstOut) {
    OpenMain();
    EXPECT_EQ(drawer_->AddOvermap(kA.c_str()), 0);
    // Success leaves an error record too, with a code of its own, so the presence of a record does
    // not mean failure.
    EXPECT_EQ(ErrorCode(), OvermapRegistry::kAdded);
    ASSERT_NE(drawer_->GetRegistry().FindByIndex(0), nullptr);
    EXPECT_NE(drawer_->GetRegistry().FindByIndex(0)->GetPlaceIndex(), nullptr);
    EXPECT_EQ(drawer_->GetRegistry().FindByIndex(1), nullptr);
    EXPECT_EQ(drawer_->AddOvermap(kB.c_str()), 1);
    EXPECT_EQ(drawer_->AddOvermap(kC.c_str()), 2);
    EXPECT_TRUE(drawer_->RemoveOvermap(1));
    // The suffix after # makes this a different path for the registry, so it counts as a new
    // overmap. It takes index 1, freed just before, and not the untouched 3.
    EXPECT_EQ(drawer_->AddOvermap((kA + L"#again").c_str()), 1);
    // Same path in another letter case: the registered index, code 3.
    std::wstring upper = kC;
    for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
    EXPECT_EQ(drawer_->AddOvermap(upper.c_str()), 2);
    EXPECT_EQ(ErrorCode(), OvermapRegistry::kAlreadyRegistered);

    // Removing by an unused index and by an unknown path both give false and the same code.
    EXPECT_FALSE(drawer_->RemoveOvermap(9));
    EXPECT_EQ(ErrorCode(), OvermapRegistry::kNotFound);
    EXPECT_FALSE(drawer_->RemoveOvermapByPath(L"\\Card\\Nowhere"));
    EXPECT_EQ(ErrorCode(), OvermapRegistry::kNotFound);

    drawer_->RemoveAllOvermaps();
    EXPECT_FALSE(drawer_->HasOvermaps());
    // Freeing 0, 1 and 2 in that order would make 2 the next index handed out. After a complete
    // removal numbering is expected to begin at 0 again.
    EXPECT_EQ(drawer_->AddOvermap(kB.c_str()), 0);
}

TEST_F(OvermapRegistryTest, RemovesByNameAndIndex) {
    // This registry stands apart from the drawer, so removals are seen without any effect on
    // drawing.
    OvermapRegistry registry(overmap::kCapacity);
    ASSERT_EQ(registry.Add(cache_, kA.c_str(), 0, 0), 0);
    ASSERT_EQ(registry.Add(cache_, kB.c_str(), 0, 0), 1);
    ASSERT_EQ(registry.Add(cache_, kC.c_str(), 0, 0), 2);
    // Reads the paths in list order, which is the order of adding and not that of the indices.
    const auto paths = [&registry] {
        std::vector<std::wstring> out;
        for (const auto& entry : registry.Entries()) out.push_back(entry->GetPath());
        return out;
    };
    std::wstring lowerB = kB;
    for (wchar_t& c : lowerB) c = static_cast<wchar_t>(std::towlower(c));
    // By name in any letter case; the others keep their order.
    EXPECT_TRUE(registry.RemoveByName(lowerB.c_str()));
    EXPECT_EQ(registry.FindByIndex(1), nullptr);
    EXPECT_EQ(paths(), (std::vector<std::wstring>{kA, kC}));

    // Nothing to remove: code 4, false, nothing changes.
    const std::vector<std::pair<const char*, std::function<bool()>>> misses = {
        {"removed name", [&] { return registry.RemoveByName(kB.c_str()); }},
        {"null name", [&] { return registry.RemoveByName(nullptr); }},
        {"empty name", [&] { return registry.RemoveByName(L""); }},
        {"name prefix", [&] { return registry.RemoveByName(L"\\Card\\A"); }},
        {"removed index", [&] { return registry.RemoveByIndex(1); }},
        {"index -1", [&] { return registry.RemoveByIndex(-1); }},
        {"index 16", [&] { return registry.RemoveByIndex(16); }},
    };
    for (const auto& [name, remove] : misses) {
        SCOPED_TRACE(name);
        // Cleared each time, so the code checked below comes from this removal and not from the
        // one before.
        ClearThreadErrorInfo();
        EXPECT_FALSE(remove());
        EXPECT_EQ(ErrorCode(), OvermapRegistry::kNotFound);
        EXPECT_EQ(GetThreadErrorInfo()->GetSeverity(), 1);
        EXPECT_EQ(paths(), (std::vector<std::wstring>{kA, kC}));
    }

    // Index 1 was freed earlier, then 2 and now 0. The next additions take them back in the
    // reverse order.
    EXPECT_TRUE(registry.RemoveByIndex(2));
    EXPECT_TRUE(registry.RemoveByIndex(0));
    EXPECT_TRUE(registry.IsEmpty());
    // Freed indices come back last in, first out: 0, 2, 1, then the untouched ones.
    EXPECT_EQ(registry.Add(cache_, kC.c_str(), 0, 0), 0);
    EXPECT_EQ(registry.Add(cache_, kB.c_str(), 0, 0), 2);
    EXPECT_EQ(registry.Add(cache_, kA.c_str(), 0, 0), 1);
    EXPECT_EQ(registry.Add(cache_, (kA + L"#3").c_str(), 0, 0), 3);
    // The list is ordered by time of adding although the indices run 0, 2, 1, 3. Code that treats
    // a list position as an index would pick the wrong overmap.
    EXPECT_EQ(paths(), (std::vector<std::wstring>{kC, kB, kA, kA + L"#3"}));
}

TEST_F(OvermapRegistryTest, SeventeenthOvermapFindsNoIndex) {
    OpenMain();
    // Uses up the indices 0 to 15, so the next addition has none left.
    for (int i = 0; i < 16; ++i) {
        ASSERT_EQ(drawer_->AddOvermap((kA + L"#" + std::to_wstring(i)).c_str()), i);
    }
    EXPECT_EQ(drawer_->AddOvermap((kA + L"#16").c_str()), -1);
    EXPECT_EQ(ErrorCode(), OvermapRegistry::kNoFreeIndex);
    EXPECT_EQ(GetThreadErrorInfo()->GetComponent(), overmap::kErrorComponent);
    // Running out of indices has severity 2, while removing something absent has severity 1.
    EXPECT_EQ(GetThreadErrorInfo()->GetSeverity(), 2);
}

TEST_F(OvermapRegistryTest, RejectsOvermapsThatDoNotFitOrOpen) {
    OpenMain();
    // Cleared so that the last logged call belongs to the addition that follows.
    script.calls.clear();
    EXPECT_EQ(drawer_->AddOvermap(L"\\Card\\Other\\europe.lvl"), -1);
    EXPECT_EQ(ErrorCode(), OvermapRegistry::kNotFound);
    // This map opened but does not fit the main map, so it has to be closed again. Otherwise a
    // refused overmap would stay open.
    EXPECT_EQ(script.calls.back(), L"Close \\Card\\Other\\europe.lvl");

    EXPECT_EQ(drawer_->AddOvermap(L"\\Card\\Missing\\europe.lvl"), -1);
    ASSERT_NE(GetThreadErrorInfo(), nullptr);
    EXPECT_EQ(GetThreadErrorInfo()->GetComponent(), 11);
    // The text of the failed open stays, with a prefix naming the index the overmap would have
    // received. Component and line still point to where the error arose.
    EXPECT_STREQ(GetThreadErrorInfo()->GetDescription(), L"Overmap Id:0 cannot open");
    EXPECT_EQ(GetThreadErrorInfo()->GetLine(), 7);
    EXPECT_FALSE(drawer_->HasOvermaps());
    // Neither failure used up an index.
    EXPECT_EQ(drawer_->AddOvermap(kA.c_str()), 0);
}

TEST_F(OvermapRegistryTest, ErrorPrefixIsBounded) {
    SetThreadErrorInfo(11, 2, 2, std::wstring(3000, L'x').c_str(), L"d", 5);
    OvermapRegistry::ReportOvermapError(12);
    const std::wstring text = GetThreadErrorInfo()->GetDescription();
    // The prefix takes 14 characters in front of the 3000, so the end of the old text is cut and
    // the prefix survives. The detail text is left as it was.
    EXPECT_EQ(text.size(), OvermapRegistry::kMaxErrorText);
    EXPECT_EQ(text.substr(0, 15), L"Overmap Id:12 x");
    EXPECT_STREQ(GetThreadErrorInfo()->GetDetail(), L"d");
    ClearThreadErrorInfo();
    OvermapRegistry::ReportOvermapError(1);
    // With no error recorded there is nothing to prefix, and no new record is made.
    EXPECT_EQ(GetThreadErrorInfo(), nullptr);
}

using OvermapDrawerTest = OvermapTestBase;

TEST_F(OvermapDrawerTest, OpenInstallsItselfAndCloseRemovesIt) {
    EXPECT_STREQ(drawer_->GetVersion(), L"6.3.1");
    EXPECT_STREQ(drawer_->GetInnerVersion(), L"6.1.2");
    // Without a map nothing can be added and removing is harmless.
    EXPECT_EQ(drawer_->AddOvermap(kA.c_str()), -1);
    drawer_->RemoveAllOvermaps();
    EXPECT_FALSE(drawer_->RemoveOvermap(0));

    OpenMain();
    ASSERT_EQ(drawer_->AddOvermap(kA.c_str()), 0);
    // The reference is used again after Close, so it is taken while the map is still open.
    MapDatabase& main = Main();
    // The main database now asks the drawer for overmap ids.
    const IMapElementPtr viaMain = main.GetElement(overmap::TagId(128, 0));
    ASSERT_NE(viaMain, nullptr);
    EXPECT_EQ(viaMain->GetTypeCode(), overmap::TagCode(20, 0));
    drawer_->Close();
    EXPECT_EQ(drawer_->GetMainEngine(), nullptr);
    // The same id gives null once the drawer is closed, because the database no longer asks it
    // about overmap ids.
    EXPECT_EQ(main.GetElement(overmap::TagId(128, 0)), nullptr);
}

TEST_F(OvermapDrawerTest, GetElementAnswersByIndex) {
    OpenMain();
    ASSERT_EQ(drawer_->AddOvermap(kA.c_str()), 0);
    ASSERT_EQ(drawer_->AddOvermap(kB.c_str()), 1);
    // Index 2 is not registered yet. The same id finds an element once the third overmap is added.
    EXPECT_EQ(drawer_->GetElement(overmap::TagId(129, 2)), nullptr);
    ASSERT_EQ(drawer_->AddOvermap(kC.c_str()), 2);
    const IMapElementPtr e = drawer_->GetElement(overmap::TagId(129, 2));
    ASSERT_NE(e, nullptr);
    // 129 is 0x81, to which marker and index 2 are added. Both maps use the number 129, and the
    // tag alone tells the two elements apart.
    EXPECT_EQ(static_cast<uint32_t>(e->GetId()), 0x28000081u);
    EXPECT_EQ(e->GetTypeCode(), overmap::TagCode(41, 2));
    // A main-map id comes from the main database.
    const IMapElementPtr own = drawer_->GetElement(129);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetId(), 129);
    EXPECT_EQ(own->GetTypeCode(), 7);
    // A registered index does not help when the overmap has no such element; the answer is null
    // and not the main map's element.
    EXPECT_EQ(drawer_->GetElement(overmap::TagId(999999, 0)), nullptr);
}

TEST_F(OvermapDrawerTest, MergedCursorsSelectAndTagByIndex) {
    OpenMain();
    ASSERT_EQ(drawer_->AddOvermap(kA.c_str()), 0);
    ASSERT_EQ(drawer_->AddOvermap(kB.c_str()), 1);
    ASSERT_EQ(drawer_->AddOvermap(kC.c_str()), 2);
    // A null main cursor is allowed. The end of a code range is left out: 21 to 31 finds code 21
    // of overmap 0 and code 30 of overmap 1, but not 31.
    const IElementIteratorPtr empty;
    // Every overmap, in registry order, main first (none here).
    EXPECT_EQ(Walk(drawer_->MergeElementCursors(empty, kFarRect, -1, -1)),
              (std::vector<std::pair<int32_t, int>>{{overmap::TagId(128, 0), overmap::TagCode(20, 0)},
                                                    {overmap::TagId(129, 0), overmap::TagCode(21, 0)},
                                                    {overmap::TagId(128, 1), overmap::TagCode(30, 1)},
                                                    {overmap::TagId(129, 1), overmap::TagCode(31, 1)},
                                                    {overmap::TagId(128, 2), overmap::TagCode(40, 2)},
                                                    {overmap::TagId(129, 2), overmap::TagCode(41, 2)}}));
    // Code 0x1800|31 names overmap 1 and reaches it as 31.
    EXPECT_EQ(Walk(drawer_->MergeElementCursors(empty, kFarRect, 0x1800 | 31, 0x1800 | 32)),
              (std::vector<std::pair<int32_t, int>>{{overmap::TagId(129, 1), overmap::TagCode(31, 1)}}));
    // A plain code range asks every overmap.
    EXPECT_EQ(Walk(drawer_->MergeElementCursors(empty, kFarRect, 21, 31)).size(), 2u);

    // After removing overmap 0 the results still carry the registry index.
    ASSERT_TRUE(drawer_->RemoveOvermap(0));
    const auto after = Walk(drawer_->MergeElementCursors(empty, kFarRect, -1, -1));
    // Two overmaps with two elements each remain. The third overmap has moved up to the second
    // place in the list but still answers with index 2, so ids given out earlier stay valid.
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after[2].first, overmap::TagId(128, 2));
    EXPECT_EQ(after[2].second, overmap::TagCode(40, 2));
    const IShapeIteratorPtr none;
    EXPECT_EQ(WalkIds(drawer_->MergeIdCursors(none, kFarRect, -1, -1)),
              (std::vector<int32_t>{overmap::TagId(128, 1), overmap::TagId(129, 1), overmap::TagId(128, 2),
                                    overmap::TagId(129, 2)}));
}

TEST_F(OvermapDrawerTest, MainDatabaseIteratorsIncludeOvermaps) {
    OpenMain();
    // The second sample map gets index 0 here, since no other overmap is registered.
    ASSERT_EQ(drawer_->AddOvermap(kB.c_str()), 0);
    const GeoRect all{8.4f, 49.4f, 8.7f, 49.7f};
    std::vector<int32_t> ids;
    for (const auto& [id, code] : Walk(Main().GetElements(all, -1, -1))) ids.push_back(id);
    // The main map's four elements come first. This rectangle also covers the overmap's element
    // 130, which kFarRect leaves out, so 4 + 3 elements are expected.
    EXPECT_EQ(ids, (std::vector<int32_t>{128, 129, 130, 131, overmap::TagId(128, 0), overmap::TagId(129, 0),
                                         overmap::TagId(130, 0)}));
    EXPECT_EQ(WalkIds(Main().GetShapes(all, -1, -1)).size(), 7u);
}

TEST_F(OvermapDrawerTest, CollectsCodesPerOvermap) {
    OpenMain();
    ASSERT_EQ(drawer_->AddOvermap(kA.c_str()), 0);
    ASSERT_EQ(drawer_->AddOvermap(kB.c_str()), 1);
    // Starts with an entry of its own to show that collecting adds to the set and does not replace
    // it, and that a call which finds nothing returns false and leaves it alone.
    IntKeyMap set{5};
    EXPECT_FALSE(drawer_->CollectOvermapCodes(set, 0x7FFFFF));
    EXPECT_EQ(set, IntKeyMap{5});
    EXPECT_TRUE(drawer_->CollectOvermapCodes(set, -1));
    EXPECT_EQ(set, (IntKeyMap{5, overmap::TagCode(20, 0), overmap::TagCode(21, 0), overmap::TagCode(22, 0),
                              overmap::TagCode(30, 1), overmap::TagCode(31, 1), overmap::TagCode(32, 1)}));

    // Each overmap tags only its own codes.
    IntKeyMap keys;
    EXPECT_TRUE(drawer_->CollectOvermapKeys(keys, kFarRect));
    // Codes 22 and 32 are missing because they belong to element 130, which lies outside kFarRect.
    EXPECT_EQ(keys, (IntKeyMap{overmap::TagCode(20, 0), overmap::TagCode(21, 0), overmap::TagCode(30, 1),
                               overmap::TagCode(31, 1)}));

    // Only the elements at the main map's named point, postal code 69117.
    const GeoRect all{8.4f, 49.4f, 8.7f, 49.7f};
    IntKeyMap byCode;
    EXPECT_TRUE(drawer_->CollectOvermapCodesInRect(byCode, all, L"69117"));
    EXPECT_EQ(byCode, (IntKeyMap{overmap::TagCode(22, 0), overmap::TagCode(32, 1)}));
    IntKeyMap other;
    // A postal code with no elements still returns true with an empty set; finding nothing is not
    // a failure here.
    EXPECT_TRUE(drawer_->CollectOvermapCodesInRect(other, all, L"69118"));
    EXPECT_TRUE(other.empty());
}

TEST_F(OvermapDrawerTest, OvermapElementTakesAreasFromTheMainMap) {
    OpenMain();
    ASSERT_EQ(drawer_->AddOvermap(kA.c_str()), 0);
    // Element 130 lies at the main map's named point, so areas and postal code can be looked up
    // there by position. Element 128 further down lies where the main map has nothing.
    const IMapElementPtr near = drawer_->GetElement(overmap::TagId(130, 0));
    ASSERT_NE(near, nullptr);
    EXPECT_STREQ(near->GetPostalCode(), L"69117");
    const AreaId mainArea = Main().GetElementAreaId(kMainPoint);
    EXPECT_EQ(near->GetAreaId(), mainArea);
    EXPECT_EQ(near->GetAreas(-1), std::vector<int32_t>{mainArea});
    // Country and state are the main map's at the first point.
    EXPECT_EQ(near->GetCountryCode(), kMainCountry);
    // The named element has no area of its own; over the market the state is the city's.
    EXPECT_EQ(near->GetStateNumber(), 0);
    // Wraps an element of the main map as if it belonged to overmap 0, to get a wrapped element at
    // a place where the main map knows a state.
    EXPECT_EQ(drawer_->WrapElement(Main().GetElement(129), 0)->GetStateNumber(), 7);
    // What overmaps do not carry: no road numbers, no attribute word, no driver-assistance
    // data, whatever the wrapped element has.
    const auto* wrapped = dynamic_cast<const OvermapElement*>(near.Get());
    ASSERT_NE(wrapped, nullptr);
    // Makes sure the inner element has attributes, so that the 0 below comes from the wrapper and
    // not from empty data.
    EXPECT_NE(wrapped->GetWrapped()->GetAttributes(), 0u);
    EXPECT_EQ(near->GetAttributes(), 0u);
    // Filled beforehand to show that the refused call leaves the caller's list untouched.
    std::vector<std::wstring> numbers{L"kept"};
    EXPECT_FALSE(near->GetRoadNumbers(numbers));
    EXPECT_EQ(numbers, std::vector<std::wstring>{L"kept"});
    EXPECT_EQ(near->GetAdasInfo(), nullptr);

    const IMapElementPtr far = drawer_->GetElement(overmap::TagId(128, 0));
    ASSERT_NE(far, nullptr);
    // Where the main map has no area the answers are neutral values: an empty string and not null,
    // area -1, an empty list and 0.
    EXPECT_STREQ(far->GetPostalCode(), L"");
    EXPECT_EQ(far->GetAreaId(), -1);
    EXPECT_TRUE(far->GetAreas(3).empty());
    EXPECT_EQ(far->GetCountryCode(), 0);
    EXPECT_EQ(far->GetStateNumber(), 0);
}

TEST_F(OvermapDrawerTest, ForwardsToOvermapDrawers) {
    OpenMain();
    ASSERT_EQ(drawer_->AddOvermap(kA.c_str()), 0);
    ASSERT_EQ(drawer_->AddOvermap(kB.c_str()), 1);

    // The first overmap hit comes wrapped, else the inner drawer answers.
    EXPECT_EQ(drawer_->FindNearestElement(kFarRect, 1, 0), nullptr);
    // The script names the maps whose drawers find something. With a hit in both the second
    // overmap and the main map, the overmap wins and its id comes back tagged.
    script.finding = {kB, L"\\Card\\Main\\europe.lvl"};
    IMapElementPtr found = drawer_->FindNearestElement(kFarRect, 1, 0);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetId(), overmap::TagId(128, 1));
    script.finding = {L"\\Card\\Main\\europe.lvl"};
    found = drawer_->FindNearestElement(kFarRect, 1, 0);
    ASSERT_NE(found, nullptr);
    // With no overmap hit the main drawer's element comes back without a tag.
    EXPECT_EQ(found->GetId(), 128);

    // A failing overmap check reports that overmap and stops.
    script.failingNight = {kB};
    script.calls.clear();
    EXPECT_FALSE(drawer_->SetNightMode(1, true));
    EXPECT_STREQ(GetThreadErrorInfo()->GetDescription(), L"Overmap Id:1 no style");
    // The second overmap fails after the first has been switched, and the main map is not reached.
    // The first one is not switched back, as the log shows no further call.
    EXPECT_EQ(script.calls, (std::vector<std::wstring>{L"Night " + kA, L"Night " + kB}));

    script.calls.clear();
    // The ids are sorted by their tag. The second overmap gets its own element as plain 129, and
    // the untagged 5 shows up in no logged call.
    const int32_t ids[] = {overmap::TagId(129, 1), 5};
    EXPECT_TRUE(drawer_->DrawElements(ids, 2, 3, 0));
    EXPECT_EQ(script.calls, std::vector<std::wstring>{L"Elements " + kB + L" 129/1"});

    // Removing overmaps empties the target's cache kept from the last draw.
    FakeTarget target;
    EXPECT_TRUE(drawer_->Draw(&target, 1, nullptr));
    ASSERT_TRUE(drawer_->RemoveOvermapByPath(kA.c_str()));
    // The removal names no target, so the drawer has to remember the one from the last draw.
    // Without emptying its cache, the removed overmap could still be shown from it.
    EXPECT_EQ(target.emptied, 1);
}

namespace {

class RecordingVisitor : public MapDrawer::IDrawVisitor {
public:
    explicit RecordingVisitor(uint32_t mask) : mask_(mask) {}
    // The mask says which callbacks are wanted; a 4 in it asks for items.
    uint32_t Begin(int32_t) override { return mask_; }
    int32_t OnItem(MapDrawer::IDrawTarget*, int32_t code, int32_t) override {
        items.push_back(code);
        return 2;
    }
    int32_t OnCode(int32_t, int32_t code) override {
        codes.push_back(code);
        return 0;
    }
    int32_t OnElement(MapDrawer::IDrawTarget*, const IMapElementPtr& element) override {
        // A null element is recorded as 0, so such a call still counts in the list.
        elements.push_back(element != nullptr ? element->GetId() : 0);
        return 6;
    }
    IDrawVisitor* OnEndClass(MapDrawer::IDrawTarget*, int32_t code) override {
        endClasses.push_back(code);
        // Returns itself, so the tests can compare the pointer that reaches the drawers with the
        // visitor they passed in.
        return this;
    }
    IDrawVisitor* OnEndDraw(MapDrawer::IDrawTarget*) override {
        ++endDraws;
        return this;
    }
    bool IsCancelled() override { return true; }
    std::vector<int32_t> items;
    std::vector<int32_t> codes;
    std::vector<int32_t> elements;
    std::vector<int32_t> endClasses;
    int endDraws = 0;

private:
    uint32_t mask_;
};

// Counts through a reference because the drawer takes ownership of the listener, which leaves the
// test no object to ask. The address of the counter serves as the target, so listeners with
// different counters differ.
class CountingOpenClose : public ListenerDelegate<MapDrawer::IMapDrawer*> {
public:
    explicit CountingOpenClose(int& count) : count_(count) {}
    void Detach() override {}
    void Invoke(MapDrawer::IMapDrawer*) override { ++count_; }
    const void* GetTarget() const override { return &count_; }

private:
    int& count_;
};

}  // namespace

TEST_F(OvermapDrawerTest, DrawingRunsTheOvermapsAfterTheMainMap) {
    OpenMain();
    ASSERT_EQ(drawer_->AddOvermap(kA.c_str()), 0);
    ASSERT_EQ(drawer_->AddOvermap(kB.c_str()), 1);
    // Freeing index 0 and adding another overmap makes list order and index order differ, so a
    // draw that went by index would be noticed.
    ASSERT_TRUE(drawer_->RemoveOvermap(0));
    ASSERT_EQ(drawer_->AddOvermap(kC.c_str()), 0);
    script.items = {3, 10};
    script.calls.clear();
    FakeTarget target;
    RecordingVisitor visitor(4);
    EXPECT_TRUE(drawer_->Draw(&target, 6, &visitor));
    // Overmaps in list order (B with index 1, then C with index 0), each with the pass's value.
    EXPECT_EQ(script.calls, (std::vector<std::wstring>{L"Draw " + script.mainPath + L" 6", L"mask 4", L"answer 2",
                                                        L"answer 2", L"Draw " + kB + L" 6", L"mask 4", L"answer 1",
                                                        L"answer 2", L"Draw " + kC + L" 6", L"mask 4", L"answer 1",
                                                        L"answer 2"}));
    // The target is reset once for the whole draw; a reset before an overmap would wipe what was
    // drawn beneath it.
    EXPECT_EQ(target.resets, std::vector<int32_t>{0});
    // Overmaps pass on only item 10; the end item reaches the visitor after them.
    EXPECT_EQ(visitor.items, (std::vector<int32_t>{3, 10, 10, 10, 255}));
    // The main map's code 7 stays plain, while the overmaps' 7 is tagged with index 1 and then 0,
    // in drawing order.
    EXPECT_EQ(visitor.codes, (std::vector<int32_t>{7, overmap::TagCode(7, 1), overmap::TagCode(7, 0)}));

    // A visitor that does not ask for items still gets the wrapper's mask with 4, and no items.
    RecordingVisitor quiet(1);
    script.calls.clear();
    EXPECT_TRUE(drawer_->Draw(&target, 6, &quiet));
    EXPECT_EQ(script.calls[1], L"mask 5");
    EXPECT_TRUE(quiet.items.empty());
    EXPECT_EQ(quiet.codes.size(), 3u);
    // Without a visitor the overmaps are drawn all the same.
    script.calls.clear();
    EXPECT_TRUE(drawer_->Draw(&target, 6, nullptr));
    // Counts the exact log line, so an overmap drawn twice would fail as well as one left out.
    EXPECT_EQ(std::count(script.calls.begin(), script.calls.end(), L"Draw " + kC + L" 6"), 1);
}

TEST_F(OvermapDrawerTest, FurtherVisitorCallsPassThroughUnchanged) {
    OpenMain();
    ASSERT_EQ(drawer_->AddOvermap(kA.c_str()), 0);
    ASSERT_EQ(drawer_->AddOvermap(kB.c_str()), 1);
    // Makes the drawers also report an element, the end of a class and the end of the draw, and
    // ask whether to cancel.
    script.furtherCalls = true;
    FakeTarget target;
    RecordingVisitor visitor(4);
    EXPECT_TRUE(drawer_->Draw(&target, 6, &visitor));
    // The main pass and both overmap passes, each map's own element untagged, the class as given.
    EXPECT_EQ(visitor.elements, (std::vector<int32_t>{128, 128, 128}));
    EXPECT_EQ(visitor.endClasses, (std::vector<int32_t>{9, 9, 9}));
    EXPECT_EQ(visitor.endDraws, 3);
    // Three passes with two calls that return a visitor make six pointers. They have to be the
    // caller's visitor itself and not the wrapper around it.
    EXPECT_EQ(script.handedOut, std::vector<MapDrawer::IDrawVisitor*>(6, &visitor));
    EXPECT_EQ(std::count(script.calls.begin(), script.calls.end(), L"element 6"), 3);
    EXPECT_EQ(std::count(script.calls.begin(), script.calls.end(), L"cancelled 1"), 3);

    // Without a visitor the stand-in answers 0 and hands out itself, not the wrapper.
    script.calls.clear();
    // Also cleared, because it holds the visitors given to the drawers, and the first entry is
    // compared below with what was handed out.
    script.drawnWith.clear();
    script.handedOut.clear();
    EXPECT_TRUE(drawer_->Draw(&target, 6, nullptr));
    // The counts are asserted first, since the lines below index into both lists.
    ASSERT_EQ(script.handedOut.size(), 6u);
    ASSERT_EQ(script.drawnWith.size(), 3u);
    EXPECT_NE(script.handedOut[0], nullptr);
    EXPECT_NE(script.handedOut[0], script.drawnWith[0]);
    EXPECT_EQ(std::count(script.handedOut.begin(), script.handedOut.end(), script.handedOut[0]), 6);
    EXPECT_EQ(std::count(script.calls.begin(), script.calls.end(), L"element 0"), 3);
    EXPECT_EQ(std::count(script.calls.begin(), script.calls.end(), L"cancelled 0"), 3);
}

TEST_F(OvermapDrawerTest, ListenersHearOfOpenAndClose) {
    int opened = 0;
    int closed = 0;
    ASSERT_TRUE(drawer_->AddOpenedListener(std::make_unique<CountingOpenClose>(opened)));
    ASSERT_TRUE(drawer_->AddClosedListener(std::make_unique<CountingOpenClose>(closed)));
    EXPECT_FALSE(drawer_->Open(L"\\Card\\Missing\\europe.lvl", 0));
    // A failed open tells no listener, so opened listeners may rely on a map being there.
    EXPECT_EQ(opened, 0);
    OpenMain();
    EXPECT_EQ(opened, 1);
    // Opening after the failed attempt does not count as closing something.
    EXPECT_EQ(closed, 0);
    drawer_->Close();
    EXPECT_EQ(closed, 1);
}

TEST_F(OvermapDrawerTest, OvermapElementAsStreet) {
    OpenMain();
    ASSERT_EQ(drawer_->AddOvermap(kA.c_str()), 0);
    ASSERT_EQ(drawer_->AddOvermap(kB.c_str()), 1);
    // No overmap is registered under index 5, so there is no street even though 130 exists in both
    // overmaps.
    EXPECT_EQ(drawer_->GetOvermapStreet(overmap::TagId(130, 5)), nullptr);
    const StreetPtr street = drawer_->GetOvermapStreet(overmap::TagId(130, 1));
    ASSERT_NE(street, nullptr);
    const int32_t id = overmap::TagId(130, 1);
    // The street interface uses an unsigned id, so the tagged value is converted before comparing.
    EXPECT_EQ(street->GetId(), static_cast<uint32_t>(id));
    EXPECT_EQ(street->GetTypeCode(), overmap::TagCode(32, 1));
    EXPECT_STREQ(street->GetPostalCode(), L"69117");
    EXPECT_FALSE(street->IsListedStreet());
    // The street consists of this one element, listed by its tagged id, and an overmap contributes
    // no crossings.
    EXPECT_EQ(street->GetElementIds(), std::vector<int32_t>{id});
    EXPECT_TRUE(street->GetCrossings().empty());
    std::vector<int32_t> areas;
    street->GetAreaIds(areas, -1);
    EXPECT_EQ(areas, std::vector<int32_t>{Main().GetElementAreaId(kMainPoint)});
    std::vector<StreetPositionResultPtr> found;
    // Even an empty house number gives one result, the street centre placed at the element's first
    // point. Callers therefore need to check the kind before taking it for a real house number.
    street->LocateHouseNumber(found, HouseNumber{}, 0);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->GetElementId(), id);
    EXPECT_EQ(found[0]->GetKind(), StreetPositionResult::kStreetCentre);
    EXPECT_EQ(found[0]->GetPosition(), drawer_->GetElement(id)->GetPoint(0));
}

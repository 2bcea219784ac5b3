/*
 * Tests the chain of results that leads from a specific place up through its parents, with kind
 * numbers falling on the way. Chains are read from key text by ParseChain or built by MakeChain,
 * then searched, extended and copied, and KindsOf and NameOf turn them into plain values to
 * compare. The fixture registers the kinds a test may create, so it has to be alive before a chain
 * is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routing/nearby/GeoPositionedResult.h"
#include "engine/routing/nearby/GeoResult.h"
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"
#include "tests/engine/routing/nearby/ResultKindsFixture.h"

namespace {

using resultkinds::KindsOf;
using resultkinds::MakeChain;
using resultkinds::NameOf;
using resultkinds::ScopedKinds;

class ChainTestLink final : public IRariDidCoreLink {
public:
    bool IsCoreOpen() const override { return true; }
};

class ResultChainTest : public ::testing::Test {
protected:
    // Kinds 7 and 18 stay unregistered.
    ScopedKinds kinds{{0, 1, 2, 3, 5, 6, 15, 16}, {9, 10}};
};

struct ChainCase {
    std::wstring text;
    std::vector<int> kinds;  // empty: null
    std::vector<std::wstring> names;
};

// A parent needs a lower kind than the result before it. Reading ends at the first piece that
// breaks this or cannot be created, and the part read so far is the answer: [6]|Ulm|[5]|A|[5]|B|
// gives 6 and 5, while [2]|A|[5]|B| gives just 2. A code that is not a number reads as 0, so [ab]
// makes a result of kind 0, and one too large for an int ends up as an unregistered kind.
TEST_F(ResultChainTest, ChainTextGivesTheChainItCouldRead) {
    const std::wstring longName(3000, L'a');
    const ChainCase cases[] = {
        {L"[1]|Oberbayern|", {1}, {L"Oberbayern"}},
        {L"[6]|Ulm|[2]|BW|[0]|D|", {6, 2, 0}, {L"Ulm", L"BW", L"D"}},
        {L"[2]|A|[5]|B|", {2}, {L"A"}},
        {L"[6]|Ulm|[5]|A|[5]|B|", {6, 5}, {L"Ulm", L"A"}},
        {L"[6]|Ulm|[18]|X|[0]|D|", {6}, {L"Ulm"}},
        {L"[6]|Ulm|[7]|X|[0]|D|", {6}, {L"Ulm"}},
        {L"[ab]|Land|", {0}, {L"Land"}},
        {L"[[5]|x|", {0}, {L"x"}},
        {L"[6]|Ulm|[2]", {6}, {L"Ulm"}},
        {L"[6]|Ulm|[2]|[0]|D|", {6, 2, 0}, {L"Ulm", L"", L"D"}},
        {L"[6]|" + longName + L"|", {6}, {longName}},
        {L"[5]", {}, {}},
        {L"", {}, {}},
        {L"no brackets", {}, {}},
        {L"[6|Ulm|", {}, {}},
        {L"6]|Ulm|", {}, {}},
        {L"[]|x|", {}, {}},
        {L"[-1]|x|", {}, {}},
        {L"[2147483648]|x|", {}, {}},
        {L"[99999999999999999999]|x|", {}, {}},
        {L"[7]|x|", {}, {}},
    };
    for (const ChainCase& c : cases) {
        const GeoResultPtr leaf = GeoResult::ParseChain(nullptr, c.text.c_str(), 0);
        EXPECT_EQ(KindsOf(leaf), c.kinds) << c.text.substr(0, 40);
        std::vector<std::wstring> names;
        for (GeoResultPtr r = leaf; r; r = r->GetParent()) names.push_back(NameOf(r));
        EXPECT_EQ(names, c.names) << c.text.substr(0, 40);
    }
}

TEST_F(ResultChainTest, ChainKeyReadsBackToTheSameChain) {
    // Each key runs straight into the next bracket, with no separator. Both coordinates are exact
    // as floats and are written with five decimals, so the text can be compared whole.
    const std::wstring text = L"[10]|Markt|Mitte|9.50000|48.25000[6]|Ulm|89073[2]|BW|[0]|D|";
    const GeoResultPtr leaf = GeoResult::ParseChain(nullptr, text.c_str(), 0);
    ASSERT_EQ(KindsOf(leaf), (std::vector<int>{10, 6, 2, 0}));
    // The cast needs kind 10 to be registered as a positioned kind.
    const GeoPoint p = static_cast<GeoPositionedResult*>(leaf.Get())->GetPosition();
    EXPECT_EQ(p.x, 9.5f);
    EXPECT_EQ(p.y, 48.25f);
    EXPECT_EQ(leaf->GetChainKey(), text);
}

TEST_F(ResultChainTest, OtherVariantsAndNullTextGiveNothing) {
    EXPECT_FALSE(GeoResult::ParseChain(nullptr, L"[6]|Ulm|", 1));
    EXPECT_FALSE(GeoResult::ParseChain(nullptr, nullptr, 0));
    EXPECT_FALSE(GeoResult::Create(6, 1));
    EXPECT_FALSE(GeoResult::Create(18, 0));
    EXPECT_FALSE(GeoResult::Create(-1, 0));
    EXPECT_FALSE(GeoResult::Create(7, 0));
    EXPECT_EQ(GeoResult::Create(6, 0)->GetKind(), 6);
}

TEST_F(ResultChainTest, EveryResultHoldsTheLinkAndThePassedHandleIsReleased) {
    const quor::RefCntPtr<ChainTestLink> object(new ChainTestLink);
    const quor::IntfPtr<IRariDidCoreLink> link = quor::MakeIntfPtr<IRariDidCoreLink>(object);
    ASSERT_EQ(object.UseCount(), 2);
    // [5] alone gives no result, so no count may remain on the link afterwards.
    EXPECT_FALSE(GeoResult::ParseChain(link, L"[5]", 0));
    EXPECT_EQ(object.UseCount(), 2);
    GeoResultPtr leaf = GeoResult::ParseChain(link, L"[6]|Ulm|[0]|D|", 0);
    // Two for object and link, and one for each of the two results.
    EXPECT_EQ(object.UseCount(), 4);
    EXPECT_EQ(leaf->GetSource().Get(), object.Get());
    EXPECT_EQ(leaf->GetParent()->GetSource().Get(), object.Get());
    // Dropping the leaf frees its parent too, which returns both of their counts.
    leaf = nullptr;
    EXPECT_EQ(object.UseCount(), 2);
}

TEST_F(ResultChainTest, FindAncestorIncludesTheResultItself) {
    const GeoResultPtr leaf = MakeChain({{9, L"Weg"}, {6, L"Ulm"}, {0, L"D"}});
    EXPECT_EQ(GeoResult::FindAncestor(leaf, 9), leaf);
    EXPECT_EQ(NameOf(GeoResult::FindAncestor(leaf, 6)), L"Ulm");
    EXPECT_EQ(NameOf(GeoResult::FindAncestor(leaf, 0)), L"D");
    EXPECT_FALSE(GeoResult::FindAncestor(leaf, 2));
    EXPECT_FALSE(GeoResult::FindAncestor(GeoResultPtr(), 0));
}

// A new ancestor goes between the neighbours whose kinds enclose its own, so 2 lands between 6 and
// 0. With a kind equal to or above the leaf's the chain stays as it is: 6 is not put above a lone
// 5.
TEST_F(ResultChainTest, InsertAncestorPutsItAtItsKindsPlace) {
    struct Case {
        std::vector<std::pair<int, const wchar_t*>> chain;
        int kind;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {{{9, L"Weg"}, {6, L"Ulm"}, {0, L"D"}}, 2, {9, 6, 2, 0}},
        {{{9, L"Weg"}, {2, L"BW"}, {0, L"D"}}, 6, {9, 6, 2, 0}},
        {{{9, L"Weg"}}, 0, {9, 0}},
        {{{9, L"Weg"}, {6, L"Ulm"}, {0, L"D"}}, 6, {9, 6, 0}},
        {{{9, L"Weg"}, {6, L"Ulm"}}, 9, {9, 6}},
        {{{5, L"Ulm"}}, 6, {5}},
    };
    for (const Case& c : cases) {
        GeoResultPtr leaf;
        GeoResultPtr previous;
        for (const auto& [kind, name] : c.chain) {
            GeoResultPtr r = MakeChain({{kind, name}});
            if (previous) previous->SetParent(r);
            else leaf = r;
            previous = r;
        }
        GeoResultPtr ancestor = MakeChain({{c.kind, L"new"}});
        GeoResult::InsertAncestor(leaf, ancestor);
        EXPECT_EQ(KindsOf(leaf), c.kinds) << c.kind;
        // The kinds look the same whether an existing 6 was replaced or kept, so the lookup must
        // return the very object that was inserted. Kinds not below the leaf's are left out, as
        // nothing was inserted for them.
        if (c.kind < c.chain.front().first) {
            EXPECT_EQ(GeoResult::FindAncestor(leaf, c.kind), ancestor) << c.kind;
        }
    }
    // One of the same kind is replaced; nulls change nothing.
    const GeoResultPtr leaf = MakeChain({{9, L"Weg"}, {6, L"Ulm"}, {2, L"old"}, {0, L"D"}});
    GeoResult::InsertAncestor(leaf, MakeChain({{2, L"BW"}}));
    EXPECT_EQ(KindsOf(leaf), (std::vector<int>{9, 6, 2, 0}));
    EXPECT_EQ(NameOf(GeoResult::FindAncestor(leaf, 2)), L"BW");
    GeoResult::InsertAncestor(leaf, GeoResultPtr());
    GeoResult::InsertAncestor(GeoResultPtr(), leaf);
    EXPECT_EQ(KindsOf(leaf), (std::vector<int>{9, 6, 2, 0}));
}

// The kind given is the lowest one to be copied. With 5, the results of kinds 9 and 6 are new
// objects, and the copy of 6 then points at the original result of kind 2, which both chains share
// from there up.
TEST_F(ResultChainTest, DuplicateChainCopiesDownToTheLowestKind) {
    const GeoResultPtr leaf = MakeChain({{9, L"Weg"}, {6, L"Ulm"}, {2, L"BW"}, {0, L"D"}});
    leaf->GetAttributes()->SetInt(ResultAttributes::kSingleElement, 1);
    const GeoResultPtr state = GeoResult::FindAncestor(leaf, 2);
    const GeoResultPtr copy = GeoResult::DuplicateChain(leaf, 5);
    ASSERT_TRUE(copy);
    EXPECT_EQ(KindsOf(copy), (std::vector<int>{9, 6, 2, 0}));
    EXPECT_NE(copy.Get(), leaf.Get());
    EXPECT_EQ(NameOf(copy), L"Weg");
    int32_t single = 0;
    EXPECT_TRUE(copy->GetAttributes()->GetInt(ResultAttributes::kSingleElement, single));
    EXPECT_EQ(single, 1);
    const GeoResultPtr place = copy->GetParent();
    EXPECT_NE(place.Get(), leaf->GetParent().Get());
    EXPECT_EQ(NameOf(place), L"Ulm");
    EXPECT_EQ(place->GetParent(), state);
    // The original chain is untouched.
    EXPECT_EQ(leaf->GetParent()->GetParent(), state);
}

TEST_F(ResultChainTest, DuplicateChainRefusesKindsWithoutDuplicate) {
    // One result in the range that cannot be duplicated makes the whole call give null instead of
    // part of a chain; here these are 15 and 3. The third chain has nothing to copy, since its
    // leaf of kind 5 is already below 6.
    EXPECT_FALSE(GeoResult::DuplicateChain(MakeChain({{16, L"7"}, {15, L"Cafe"}, {5, L"Ulm"}, {0, L"D"}}), 5));
    EXPECT_FALSE(GeoResult::DuplicateChain(MakeChain({{9, L"Weg"}, {3, L"Kreis"}}), 0));
    EXPECT_FALSE(GeoResult::DuplicateChain(MakeChain({{5, L"Ulm"}}), 6));
    EXPECT_FALSE(GeoResult::DuplicateChain(GeoResultPtr(), 0));
    // The POI lies below the duplicated part.
    EXPECT_EQ(KindsOf(GeoResult::DuplicateChain(MakeChain({{16, L"7"}, {15, L"Cafe"}}), 16)),
              (std::vector<int>{16, 15}));
}

}  // namespace

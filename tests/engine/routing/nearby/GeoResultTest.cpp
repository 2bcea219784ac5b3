#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routing/nearby/GeoPositionedResult.h"
#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/nearby/ISearchResult.h"
#include "engine/routing/nearby/ResultAttributes.h"
#include "engine/routing/nearby/SearchResultIntfPtr.h"
#include "tests/engine/routing/nearby/NearbyFixture.h"
#include "tests/engine/routing/nearby/ResultKindsFixture.h"
#include "tests/support/StubMapElement.h"

namespace {

using resultkinds::CountingKind;
using resultkinds::KindsOf;
using resultkinds::MakeChain;
using resultkinds::NameOf;
using resultkinds::PlainKind;
using resultkinds::PositionedKind;

IMapElementPtr ShapedElement(std::vector<GeoPoint> points) {
    return IMapElementPtr(new nearbytest::FakeElement(7, 0x801, 2, std::move(points)));
}

TEST(GeoResultTest, SetParentAcceptsOnlyLowerKinds) {
    const GeoResultPtr child = MakeChain({{6, L"Ulm"}, {2, L"BW"}});
    const GeoResultPtr state = child->GetParent();
    child->SetParent(MakeChain({{6, L"Other"}}));
    EXPECT_EQ(child->GetParent(), state);
    child->SetParent(MakeChain({{9, L"Higher"}}));
    EXPECT_EQ(child->GetParent(), state);
    child->SetParent(GeoResultPtr());
    EXPECT_FALSE(child->GetParent());
}

TEST(GeoResultTest, EqualityIgnoresInfoTextsAndNeedsMatchingParents) {
    const GeoResultPtr a = MakeChain({{0, L"Deutschland"}});
    const GeoResultPtr b = MakeChain({{0, L"Deutschland"}});
    a->SetInfoText(L"D");
    b->SetInfoText(L"DE");
    EXPECT_TRUE(a->IsEqual(*b));
    EXPECT_FALSE(a->IsDifferent(*b));
    EXPECT_FALSE(a->IsEqual(*MakeChain({{0, L"Austria"}})));
    EXPECT_FALSE(a->IsEqual(*MakeChain({{1, L"Deutschland"}})));
    const GeoResultPtr withParent = MakeChain({{6, L"Ulm"}, {0, L"D"}});
    const GeoResultPtr withoutParent = MakeChain({{6, L"Ulm"}});
    EXPECT_FALSE(withParent->IsEqual(*withoutParent));
    EXPECT_FALSE(withoutParent->IsEqual(*withParent));
    EXPECT_TRUE(withParent->IsEqual(*MakeChain({{6, L"Ulm"}, {0, L"D"}})));
    EXPECT_FALSE(withParent->IsEqual(*MakeChain({{6, L"Ulm"}, {0, L"A"}})));
}

TEST(GeoResultTest, EmptyTextsReadAsNull) {
    PlainKind r(5);
    EXPECT_EQ(r.GetName(), nullptr);
    EXPECT_EQ(r.GetInfoText(), nullptr);
    r.SetName(L"Ulm");
    r.SetInfoText(L"89073");
    EXPECT_STREQ(r.GetName(), L"Ulm");
    EXPECT_STREQ(r.GetInfoText(), L"89073");
    r.SetName(nullptr);
    r.SetInfoText(L"");
    EXPECT_EQ(r.GetName(), nullptr);
    EXPECT_EQ(r.GetInfoText(), nullptr);
}

TEST(GeoResultTest, AttributeReadsPrepareValidKeysOnly) {
    CountingKind r(15);
    ResultAttributes& store = *r.GetAttributes();
    int32_t number = 5;
    EXPECT_FALSE(store.GetInt(14, number));
    EXPECT_FALSE(store.GetInt(-1, number));
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(r.prepared.empty());
    store.SetText(14, L"nothing");
    store.SetInt(-3, 1);
    EXPECT_FALSE(store.Has(14));
    std::vector<int32_t> keys{99};
    EXPECT_FALSE(store.GetKeys(keys));
    EXPECT_TRUE(keys.empty());
    // Writes do not prepare; each read of a valid key does.
    store.SetInt(ResultAttributes::kRouteSide, 1);
    store.SetText(ResultAttributes::kContactText, L"phone=1");
    store.SetPoint(ResultAttributes::kPosition, GeoPoint{9.0f, 48.0f});
    EXPECT_TRUE(r.prepared.empty());
    std::wstring text;
    EXPECT_TRUE(store.GetText(ResultAttributes::kContactText, text));
    EXPECT_EQ(text, L"phone=1");
    EXPECT_FALSE(store.GetText(ResultAttributes::kPoiStreet, text));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(r.prepared, (std::vector<int32_t>{7, 10}));
    EXPECT_TRUE(store.GetKeys(keys));
    EXPECT_EQ(keys, (std::vector<int32_t>{4, 7, 9}));
}

TEST(GeoResultTest, AttributeEntriesSetOnlyTheirOwnField) {
    PlainKind r(2);
    ResultAttributes& store = *r.GetAttributes();
    store.SetInt(ResultAttributes::kFederalStateCode, 9);
    store.SetText(ResultAttributes::kFederalStateCode, L"Bayern");
    int32_t number = 0;
    int32_t second = 7;
    EXPECT_TRUE(store.GetPair(ResultAttributes::kFederalStateCode, number, second));
    EXPECT_EQ(number, 9);
    EXPECT_EQ(second, 0);
    GeoPoint p{1.0f, 1.0f};
    EXPECT_TRUE(store.GetPoint(ResultAttributes::kFederalStateCode, p));
    EXPECT_EQ(p, GeoPoint{});
    EXPECT_FALSE(store.GetPoint(ResultAttributes::kPosition, p));
    EXPECT_EQ(store.Remove(ResultAttributes::kFederalStateCode), 1);
    EXPECT_EQ(store.Remove(ResultAttributes::kFederalStateCode), 0);
    EXPECT_FALSE(store.Has(ResultAttributes::kFederalStateCode));
}

TEST(GeoResultTest, AssignTakesOverDataAndACopyOfTheAttributes) {
    PositionedKind from(10);
    from.SetName(L"Markt");
    from.SetInfoText(L"Mitte");
    from.SetParent(MakeChain({{6, L"Ulm"}}));
    from.SetPosition(9.5f, 48.25f);
    const IMapElementPtr element(new testsupport::StubMapElement(3));
    from.SetMapObject(element);
    PositionedKind to(4);
    to.GetAttributes()->SetInt(ResultAttributes::kDistance, 3);
    to.Assign(from);
    EXPECT_EQ(to.GetKind(), 10);
    EXPECT_EQ(to.Name(), L"Markt");
    EXPECT_EQ(to.InfoText(), L"Mitte");
    EXPECT_EQ(to.GetParent(), from.GetParent());
    EXPECT_EQ(to.GetMapObject(), element);
    EXPECT_FALSE(to.GetAttributes()->Has(ResultAttributes::kDistance));
    EXPECT_EQ(to.GetPosition(), (GeoPoint{9.5f, 48.25f}));
    // The stores stay apart.
    to.SetPosition(1.0f, 2.0f);
    EXPECT_EQ(from.GetPosition(), (GeoPoint{9.5f, 48.25f}));
}

TEST(GeoResultTest, AttachMapObjectTakesTheFirstShapePoint) {
    PositionedKind r(8);
    r.AttachMapObject(ShapedElement({{9.5f, 48.0f}, {9.6f, 48.1f}}));
    EXPECT_EQ(r.GetPosition(), (GeoPoint{9.5f, 48.0f}));
    ASSERT_TRUE(r.GetMapObject());
    r.AttachMapObject(ShapedElement({}));
    EXPECT_FALSE(r.GetAttributes()->Has(ResultAttributes::kPosition));
    r.AttachMapObject(IMapElementPtr());
    EXPECT_FALSE(r.GetMapObject());
}

TEST(GeoResultTest, InterfaceHandleKeepsTheResultAlive) {
    GeoResultPtr result = MakeChain({{5, L"Ulm"}});
    quor::IntfPtr<ISearchResult> handle;
    MakeSearchResultIntfPtr(handle, result);
    ASSERT_TRUE(handle);
    EXPECT_EQ(result.UseCount(), 2);
    const quor::IntfPtr<ISearchResult> clone = handle;
    EXPECT_EQ(result.UseCount(), 3);
    result = nullptr;
    EXPECT_STREQ(clone->GetName(), L"Ulm");
    EXPECT_EQ(clone->GetKind(), 5);
    MakeSearchResultIntfPtr(handle, GeoResultPtr());
    EXPECT_FALSE(handle);
}

}  // namespace

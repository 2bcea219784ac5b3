// Extended target storages: pinned and floating places, the capacity, the order rebuilt
// after changes and after loading, pinning, unpinning and moving pinned targets.
#include "engine/routing/targets/ExtendedTargetStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sfs/SfsModuleInit.h"
#include "tests/engine/routing/targets/TargetFixture.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace targettest;

const std::wstring kFile = L"\\Card\\Places.storage";

std::wstring Text(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

// A stored place whose extra text is number.
std::string Line(const std::string& name, const std::string& number = "") {
    return "[" + name + "||" + number + "][1][8]|" + name + "|\n";
}

class ExtendedTargetStorageTest : public ::testing::Test {
protected:
    ExtendedTargetStorageTest() {
        SfsModuleInit::ResetForTesting();
        root_.WriteFile(kFile, std::string());
    }
    ~ExtendedTargetStorageTest() override { SfsModuleInit::ResetForTesting(); }

    // A place whose search result is named place; the target is called name, or place.
    ITargetPtr Named(const std::wstring& place, const std::wstring& name = L"") {
        ITargetPtr target = Target::Create(link_.link);
        (void)target->SetKind(1, nullptr);
        target->SetSearchResult(MakeResult(8, place).result);
        target->SetName((name.empty() ? place : name).c_str());
        return target;
    }
    // Names in list order, each pinned one followed by "@" and its number.
    static std::vector<std::wstring> Places(ExtendedTargetStorage& storage) {
        std::vector<std::wstring> out;
        for (int i = 0; i < storage.GetCount(); ++i) {
            const ITargetPtr target = storage.GetAt(static_cast<unsigned>(i));
            std::wstring text = Text(target->GetName());
            if (storage.IsPinned(target)) text += L"@" + Text(target->GetExtraText());
            out.push_back(text);
        }
        return out;
    }
    // Floating targets inserted with -1, so they stand in the order given.
    void Fill(ExtendedTargetStorage& storage, std::initializer_list<const wchar_t*> names) {
        for (const wchar_t* name : names) ASSERT_TRUE(storage.Insert(Named(name), ITargetStorage::kAppend, 0));
    }

    TempDeviceRoot root_;
    SfsModuleInit sfs_;
    LinkHolder link_;
    ExtendedTargetStorage storage_{kFile.c_str(), nullptr, link_.link};
};

using Strings = std::vector<std::wstring>;

TEST_F(ExtendedTargetStorageTest, KeepsAtMostAHundredTargets) {
    std::vector<ITargetPtr> inserted;
    for (int i = 0; i <= 100; ++i) {
        inserted.push_back(Named(L"T" + std::to_wstring(i)));
        ASSERT_TRUE(storage_.Insert(inserted.back(), ITargetStorage::kFront, 0));
    }
    // Each new one stands first; the first one inserted, last in the list, is gone.
    ASSERT_EQ(storage_.GetCount(), 100);
    EXPECT_EQ(Text(storage_.GetAt(0)->GetName()), L"T100");
    EXPECT_EQ(Text(storage_.GetAt(99)->GetName()), L"T1");
    const Strings full = Places(storage_);

    // Appending to a full list would drop the new target itself: refused, nothing changes.
    EXPECT_FALSE(storage_.Insert(Named(L"X"), ITargetStorage::kAppend, 0));
    EXPECT_EQ(Places(storage_), full);

    // Pinning at a place of a full list drops the last floating target.
    ASSERT_TRUE(storage_.Insert(Named(L"P"), 50, 0));
    EXPECT_EQ(storage_.GetCount(), 100);
    EXPECT_EQ(Text(storage_.GetAt(50)->GetName()), L"P");
    EXPECT_EQ(Text(storage_.GetAt(99)->GetName()), L"T2");

    // With every place pinned nothing more goes in.
    for (unsigned i = 0; i < 100; ++i) EXPECT_EQ(storage_.PinAt(i), i != 50) << i;
    EXPECT_FALSE(storage_.Insert(Named(L"Y"), ITargetStorage::kFront, 0));
    EXPECT_FALSE(storage_.Insert(Named(L"Y"), 3, 0));
}

TEST_F(ExtendedTargetStorageTest, PinnedTargetsKeepTheirPlaces) {
    Fill(storage_, {L"A", L"B", L"C", L"D", L"E"});
    EXPECT_EQ(Places(storage_), (Strings{L"A", L"B", L"C", L"D", L"E"}));
    const ITargetPtr p = Named(L"P");
    ASSERT_TRUE(storage_.Insert(p, 3, 0));
    EXPECT_EQ(Places(storage_), (Strings{L"A", L"B", L"C", L"P@3", L"D", L"E"}));
    EXPECT_FALSE(storage_.Insert(Named(L"Q"), 3, 0));  // place taken
    EXPECT_FALSE(storage_.Insert(Named(L"Q"), 6, 0));  // not below the count
    EXPECT_FALSE(storage_.Insert(Named(L"Q"), -3, 0));
    ASSERT_TRUE(storage_.Insert(Named(L"Q"), 5, 0));
    // -2 floats a target first, -1 last; the pinned ones stay where they are.
    ASSERT_TRUE(storage_.Insert(Named(L"F"), ITargetStorage::kFront, 0));
    ASSERT_TRUE(storage_.Insert(Named(L"L"), ITargetStorage::kAppend, 0));
    EXPECT_EQ(Places(storage_), (Strings{L"F", L"A", L"B", L"P@3", L"C", L"Q@5", L"D", L"E", L"L"}));

    // Removing by place number or by target takes every target at the same place.
    ASSERT_TRUE(storage_.Insert(Named(L"B", L"Second B"), 7, ITargetStorage::kAllowDuplicate));
    EXPECT_FALSE(storage_.RemoveAt(8));
    EXPECT_TRUE(storage_.RemoveAt(7));
    EXPECT_EQ(Places(storage_), (Strings{L"F", L"A", L"C", L"P@3", L"D", L"Q@5", L"E", L"L"}));
    EXPECT_TRUE(storage_.Remove(p));
    EXPECT_TRUE(storage_.Remove(Named(L"Nowhere")));
    EXPECT_EQ(Places(storage_), (Strings{L"F", L"A", L"C", L"D", L"E", L"Q@5", L"L"}));

    // A target without a place to compare (the current position) goes by itself.
    const ITargetPtr here = Target::Create(link_.link);
    const GeoPoint at{8.5, 49.5};
    ASSERT_TRUE(here->SetKind(ITarget::kCurrentPosition, &at));
    ASSERT_TRUE(storage_.Insert(here, ITargetStorage::kFront, 0));
    EXPECT_EQ(storage_.GetCount(), 8);
    EXPECT_TRUE(storage_.Remove(here));
    EXPECT_EQ(storage_.GetCount(), 7);
}

TEST_F(ExtendedTargetStorageTest, DuplicatesAreRefusedOrRenamed) {
    Fill(storage_, {L"A", L"B", L"C"});
    EXPECT_FALSE(storage_.Insert(Named(L"B", L"Bee"), ITargetStorage::kAppend, ITargetStorage::kRefuseDuplicate));
    // A floating duplicate moves to the first floating place and takes the new name.
    ASSERT_TRUE(storage_.Insert(Named(L"B", L"Bee"), ITargetStorage::kAppend, ITargetStorage::kMoveDuplicate));
    EXPECT_EQ(Places(storage_), (Strings{L"Bee", L"A", L"C"}));

    // A pinned duplicate only takes the new name, and the file has yet to get it.
    ASSERT_TRUE(storage_.PinAt(1));
    ASSERT_TRUE(storage_.Save(false));
    EXPECT_FALSE(storage_.Insert(Named(L"A"), 0, ITargetStorage::kRefuseDuplicate));
    ASSERT_TRUE(storage_.Insert(Named(L"A", L"Ay"), 2, ITargetStorage::kMoveDuplicate));
    EXPECT_EQ(Places(storage_), (Strings{L"Bee", L"Ay@1", L"C"}));
    EXPECT_FALSE(storage_.IsSaved());
    // Without a name of its own the found target keeps its name.
    const ITargetPtr unnamed = Named(L"C");
    unnamed->SetName(nullptr);
    ASSERT_TRUE(storage_.Insert(unnamed, ITargetStorage::kFront, ITargetStorage::kMoveDuplicate));
    EXPECT_EQ(Places(storage_), (Strings{L"C", L"Ay@1", L"Bee"}));

    ASSERT_TRUE(storage_.Insert(Named(L"A"), ITargetStorage::kAppend, ITargetStorage::kAllowDuplicate));
    EXPECT_EQ(storage_.GetCount(), 4);
}

TEST_F(ExtendedTargetStorageTest, LoadKeepsFileOrderUntilTheNextRebuild) {
    root_.WriteFile(kFile, Line("A", "0") + Line("B", "0") + Line("C", "5"));
    ASSERT_TRUE(storage_.Load());
    EXPECT_TRUE(storage_.IsSaved());
    EXPECT_EQ(Places(storage_), (Strings{L"A@0", L"B@0", L"C@5"}));

    // The second 0 gets a fresh number and the pinned targets close up behind the new one.
    ASSERT_TRUE(storage_.Insert(Named(L"F"), ITargetStorage::kAppend, 0));
    EXPECT_EQ(Places(storage_), (Strings{L"A@0", L"F", L"B@2", L"C@3"}));
    ASSERT_TRUE(storage_.Save(false));
    const std::vector<uint8_t> bytes = root_.ReadFile(kFile);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Line("A", "0") + Line("F") + Line("B", "2") + Line("C", "3"));

    // Loaded again: floating targets keep their order among the pinned ones.
    ExtendedTargetStorage again(kFile.c_str(), nullptr, link_.link);
    std::wstring side = L"stale";
    ASSERT_TRUE(again.Load(&side));
    EXPECT_EQ(side, L"");
    ASSERT_TRUE(again.Insert(Named(L"G"), ITargetStorage::kAppend, 0));
    EXPECT_EQ(Places(again), (Strings{L"A@0", L"F", L"B@2", L"C@3", L"G"}));

    // A number typed by hand below 0 still leaves the target in the list.
    root_.WriteFile(kFile, Line("N", "-4") + Line("M"));
    ASSERT_TRUE(again.Load());
    ASSERT_TRUE(again.Insert(Named(L"O"), ITargetStorage::kAppend, 0));
    EXPECT_EQ(Places(again), (Strings{L"M", L"O", L"N@2"}));

    // A failed load leaves the list as it was.
    ExtendedTargetStorage missing(L"\\Card\\none.storage", nullptr, link_.link);
    Fill(missing, {L"A"});
    EXPECT_FALSE(missing.Load());
    EXPECT_EQ(Places(missing), Strings{L"A"});
    missing.Clear();
    EXPECT_EQ(missing.GetCount(), 0);
    EXPECT_FALSE(missing.PinAt(0));
}

TEST_F(ExtendedTargetStorageTest, PinningKeepsTheOrder) {
    Fill(storage_, {L"A", L"B", L"C", L"D"});
    const ITargetPtr b = storage_.GetAt(1);
    const ITargetPtr d = storage_.GetAt(3);
    ASSERT_TRUE(storage_.Save(false));
    ASSERT_TRUE(storage_.Pin(b));
    EXPECT_FALSE(storage_.IsSaved());
    ASSERT_TRUE(storage_.PinAt(3));
    EXPECT_FALSE(storage_.Pin(d));  // pinned already
    EXPECT_FALSE(storage_.PinAt(4));
    EXPECT_FALSE(storage_.Pin(Named(L"A")));  // not this object
    EXPECT_EQ(Places(storage_), (Strings{L"A", L"B@1", L"C", L"D@3"}));

    ASSERT_TRUE(storage_.Unpin(b));
    EXPECT_FALSE(storage_.Unpin(b));
    EXPECT_FALSE(storage_.UnpinAt(0));  // floating
    EXPECT_EQ(Places(storage_), (Strings{L"A", L"B", L"C", L"D@3"}));
    // Unpinned, B floats where it stood: a new first floating target moves all of them on.
    ASSERT_TRUE(storage_.Insert(Named(L"F"), ITargetStorage::kFront, 0));
    EXPECT_EQ(Places(storage_), (Strings{L"F", L"A", L"B", L"D@3", L"C"}));
    ASSERT_TRUE(storage_.UnpinAt(3));
    ASSERT_TRUE(storage_.Insert(Named(L"L"), ITargetStorage::kAppend, 0));
    EXPECT_EQ(Places(storage_), (Strings{L"F", L"A", L"B", L"D", L"C", L"L"}));
}

TEST_F(ExtendedTargetStorageTest, MovesPinnedTargetsPastEachOther) {
    Fill(storage_, {L"C", L"D"});
    const ITargetPtr a = Named(L"A");
    const ITargetPtr b = Named(L"B");
    ASSERT_TRUE(storage_.Insert(a, 0, 0));
    ASSERT_TRUE(storage_.Insert(b, 1, 0));
    EXPECT_EQ(Places(storage_), (Strings{L"A@0", L"B@1", L"C", L"D"}));
    EXPECT_FALSE(storage_.MoveUp(a));
    EXPECT_FALSE(storage_.MoveUpAt(0));
    EXPECT_FALSE(storage_.MoveUp(storage_.GetAt(2)));  // floating
    EXPECT_FALSE(storage_.MoveUpAt(2));
    EXPECT_FALSE(storage_.MoveUpAt(4));
    ASSERT_TRUE(storage_.MoveUp(b));
    EXPECT_EQ(Places(storage_), (Strings{L"B@0", L"A@1", L"C", L"D"}));

    // Past a floating target: that one takes the freed place.
    ASSERT_TRUE(storage_.MoveDown(a));
    EXPECT_EQ(Places(storage_), (Strings{L"B@0", L"C", L"A@2", L"D"}));
    ASSERT_TRUE(storage_.MoveDownAt(2));
    EXPECT_EQ(Places(storage_), (Strings{L"B@0", L"C", L"D", L"A@3"}));
    EXPECT_FALSE(storage_.MoveDown(a));
    EXPECT_FALSE(storage_.MoveDownAt(3));
    EXPECT_FALSE(storage_.MoveDownAt(1));  // floating
    ASSERT_TRUE(storage_.MoveUpAt(3));
    ASSERT_TRUE(storage_.MoveDownAt(0));
    EXPECT_EQ(Places(storage_), (Strings{L"C", L"B@1", L"A@2", L"D"}));
}

// Numbers from the file at the ends of the range: a move past them is refused, not wrapped.
TEST_F(ExtendedTargetStorageTest, MovesRefusedPastTheLargestNumbers) {
    root_.WriteFile(kFile, Line("A", "99999999999") + Line("B", "-99999999999"));
    ASSERT_TRUE(storage_.Load());
    const ITargetPtr a = storage_.GetAt(0);
    const ITargetPtr b = storage_.GetAt(1);
    EXPECT_FALSE(storage_.MoveDown(a));
    EXPECT_FALSE(storage_.MoveUp(b));
    EXPECT_EQ(Places(storage_), (Strings{L"A@99999999999", L"B@-99999999999"}));
}

TEST_F(ExtendedTargetStorageTest, ThreePinnedAtOneNumberAllCloseUp) {
    // Three targets of a file pinned at 2: when the pinned targets close up, every one of
    // them keeps a place (the third was dropped from the list, and from the saved file).
    root_.WriteFile(kFile, Line("A", "2") + Line("B", "0") + Line("C", "2") + Line("D", "2"));
    ASSERT_TRUE(storage_.Load());
    ASSERT_TRUE(storage_.MoveDownAt(0));
    EXPECT_EQ(Places(storage_), (Strings{L"B@0", L"A@1", L"C@2", L"D@3"}));
    ASSERT_TRUE(storage_.Save(false));
    const std::vector<uint8_t> bytes = root_.ReadFile(kFile);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Line("B", "0") + Line("A", "1") + Line("C", "2") + Line("D", "3"));
}

TEST_F(ExtendedTargetStorageTest, AnyExtraTextPins) {
    struct Case {
        const wchar_t* text;
        bool pinned;
        int number;
    };
    const Case cases[] = {
        {nullptr, false, -1}, {L"", false, -1}, {L"note", true, 0}, {L"12abc", true, 12}, {L" 7", true, 7},
        {L"-3", true, -3},    {L"99999999999", true, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.text));
        const ITargetPtr target = Named(L"A");
        target->SetExtraText(c.text);
        EXPECT_EQ(storage_.IsPinned(target), c.pinned);
        EXPECT_EQ(ExtendedTargetStorage::GetNumber(target), c.number);
    }
    EXPECT_FALSE(storage_.IsPinned(ITargetPtr()));
}

}  // namespace

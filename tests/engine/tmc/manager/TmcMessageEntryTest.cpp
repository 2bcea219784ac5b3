/*
 * Checks the entries built from traffic messages and the list that owns and places them. An entry
 * does not know its distance itself: it asks its owner through a shared link and keeps the answer
 * until a refresh is wanted. Because entries can be held longer than the list, that link also has
 * to tell them when the owner is gone.
 */
#include "engine/tmc/manager/TmcMessageEntry.h"

#include <gtest/gtest.h>

#include "engine/tmc/manager/TmcEntryList.h"
#include "tests/engine/tmc/manager/TmcManagerFakes.h"

namespace {

// Puts both the key and the number of the request into its answer, so a kept value can be told
// from a new one. Key 7 gives 701 on the first request and 702 on the second.
class CountingOwner final : public TmcEntryOwner {
public:
    int GetEntryPosition(int32_t key) override {
        ++asked;
        return key * 100 + asked;
    }
    int asked = 0;
};

TEST(TmcMessageEntryTest, EmptyRecordAndFullText) {
    TmcMessageEntry entry;
    EXPECT_EQ(entry.group, 2);
    EXPECT_EQ(entry.kind, 2);
    // The line break between headline and detail stays even when both are empty.
    EXPECT_EQ(entry.GetFullText(), L"\n");
    EXPECT_EQ(entry.GetPosition(false), -1);  // no owner
    entry.headline = L"A8";
    entry.texts[6] = L"jam";
    EXPECT_EQ(entry.GetFullText(), L"A8\njam");
}

TEST(TmcMessageEntryTest, PositionIsAskedOnceUntilRefreshed) {
    CountingOwner owner;
    TmcMessageEntry entry;
    entry.key = 7;
    entry.owner = std::make_shared<TmcEntryOwnerLink>(&owner);
    EXPECT_EQ(entry.GetPosition(false), 701);
    EXPECT_EQ(entry.GetPosition(false), 701);
    EXPECT_EQ(owner.asked, 1);
    EXPECT_EQ(entry.GetPosition(true), 702);
    EXPECT_EQ(owner.asked, 2);
}

TEST(TmcMessageEntryTest, FieldsComeFromTheMessage) {
    // The corners can be held exactly as floats, so the whole numbers checked below are exact.
    const TmcMessagePtr message = tmcmanagertest::MakeMessage(9, 101, false, {1001}, GeoRect{8.25f, 48.5f, 8.75f, 49.0f});
    const TmcMessageEntry entry = TmcEntryList::MakeEntry(*message, TmcEntryList::GroupOf(*message), 2);
    EXPECT_EQ(entry.key, 9);
    EXPECT_EQ(entry.group, TmcMessageEntry::kGroupJam);
    EXPECT_EQ(entry.headline, L"Headline 9");
    // Taken from the digits of the road number "A8".
    EXPECT_EQ(entry.number, 8);
    EXPECT_EQ(entry.texts[0], L"A8");
    EXPECT_EQ(entry.GetFullText(), L"Headline 9\ndetail 9");
    // Degrees times one million: 8.25 becomes 8250000. GetLocationRect below turns them back into
    // degrees in the same order.
    EXPECT_EQ(entry.area, (std::array<int32_t, 4>{8250000, 48500000, 8750000, 49000000}));
    EXPECT_TRUE(entry.found);
    EXPECT_EQ(entry.textMap.count(L"icon101.bmp"), 1u);
    float rect[4];
    entry.GetLocationRect(rect);
    EXPECT_FLOAT_EQ(rect[0], 8.25f);
    EXPECT_FLOAT_EQ(rect[3], 49.0f);
}

TEST(TmcMessageEntryTest, FilterClassesByEvent) {
    const struct {
        uint16_t event;
        int group;
    } cases[] = {{101, TmcMessageEntry::kGroupJam}, {108, TmcMessageEntry::kGroupJam},
                 {1500, TmcMessageEntry::kGroupOther}, {1006, TmcMessageEntry::kGroupWeather},
                 {401, TmcMessageEntry::kGroupOther}};
    for (const auto& c : cases) {
        EXPECT_EQ(TmcEntryList::GroupOf(*tmcmanagertest::MakeMessage(1, c.event)), c.group) << c.event;
    }
}

// Entries that formatters or the warner hold on to may outlive the traffic manager's list.
TEST(TmcEntryListTest, EntryKeptAfterTheListIsGoneHasNoPosition) {
    // Covers the three ways to get an entry out of the list. Without refresh the kept -1 may be
    // returned; with it the entry must notice that its owner is gone instead of calling it.
    const struct {
        const char* kept;
        bool refresh;
    } cases[] = {{"snapshot", false}, {"snapshot", true}, {"find", true}, {"note", false}, {"note", true}};
    for (const auto& c : cases) {
        // Declared outside the inner block, so it still holds the entry when the list is
        // destroyed.
        TmcMessageRef kept;
        {
            TmcEntryList list;
            list.Add(tmcmanagertest::MakeMessage(5, 101, false, {3003}));
            const std::string how = c.kept;
            if (how == "snapshot") kept = list.Snapshot(TmcMessageEntry::kGroupJam).at(0);
            if (how == "find") kept = list.Find(5);
            if (how == "note") kept = list.Note(5, 1);
            ASSERT_TRUE(kept) << c.kept;
            EXPECT_EQ(static_cast<TmcMessageEntry&>(*kept).GetPosition(true), -1) << c.kept;  // no route yet
        }
        EXPECT_EQ(static_cast<TmcMessageEntry&>(*kept).GetPosition(c.refresh), -1) << c.kept << c.refresh;
    }
}

TEST(TmcEntryListTest, DistanceAlongTheRouteFromTheVehicle) {
    TmcEntryList list;
    list.Add(tmcmanagertest::MakeMessage(5, 101, false, {3003}));
    EXPECT_EQ(list.GetEntryPosition(5), -1);  // no route
    std::vector<RouteElement> route(3);
    const int32_t lengths[] = {500, 700, 300};
    for (size_t i = 0; i < route.size(); ++i) {
        // Gives links 1001, 2002 and 3003 with lengths 500, 700 and 300.
        route[i].linkId = static_cast<int32_t>(1001 + 1001 * i);
        route[i].length = lengths[i];
    }
    list.SetRoute(route);
    list.SetVehicleLink(1001);
    // Counts from the vehicle's link up to the message's link, whose own 300 is left out: 500 +
    // 700 = 1200. From link 2002 only the 700 remain.
    EXPECT_EQ(list.GetEntryPosition(5), 1200);
    list.SetVehicleLink(2002);
    EXPECT_EQ(list.GetEntryPosition(5), 700);
    EXPECT_EQ(list.GetEntryPosition(99), -1);  // unknown key
    // Added after the route was set, yet link 4444 is not on it, so the answer is the same -1 as
    // for no route.
    list.Add(tmcmanagertest::MakeMessage(6, 101, false, {4444}));
    EXPECT_EQ(list.GetEntryPosition(6), -1);  // not on the route
}

}  // namespace

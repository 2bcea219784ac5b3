/*
 * Drives TmcMessageStore directly, with no service or worker: each call gets its time as an
 * argument in milliseconds, so lifetimes can be checked to the exact tick. Apply answers with a
 * result and, like Expire and Clear, appends what happened to the caller's change list. That list
 * is not emptied by the store, so the tests clear it where they count afresh.
 */
#include "engine/tmc/service/TmcMessageStore.h"

#include <gtest/gtest.h>

#include "engine/tmc/TmcConstants.h"
#include "engine/tmc/service/TmcMessageBuilder.h"

namespace {

using Kind = TmcStoreChange::Kind;
constexpr uint64_t kStoreMinute = 60000;

// The location alone varies the key, so two calls with the same location mean the same message.
// With the key equal, the text decides between Refreshed and Changed.
TmcDecodedMessage Message(uint16_t location, const wchar_t* text, uint8_t persistence = 0, bool cancel = false) {
    TmcDecodedMessage m;
    m.key = TmcMessageKey{13, 1, location, 0, 1};
    m.content.texts[0] = text;
    m.content.events.push_back(TmcEvent(101, TmcEventInfo{-1, 0, 10}, L"jam.bmp"));
    m.persistence = persistence;
    m.cancel = cancel;
    return m;
}

TEST(TmcMessageStoreTest, AddRefreshChangeCancel) {
    TmcMessageStore store;
    std::vector<TmcStoreChange> changes;
    EXPECT_EQ(store.Apply(Message(1, L"a"), 0, changes), TmcStoreResult::Added);
    EXPECT_EQ(store.Apply(Message(1, L"a"), kStoreMinute, changes), TmcStoreResult::Refreshed);
    EXPECT_EQ(store.Apply(Message(1, L"b"), 2 * kStoreMinute, changes), TmcStoreResult::Changed);
    EXPECT_EQ(store.Apply(Message(1, L"", 0, true), 3 * kStoreMinute, changes), TmcStoreResult::Removed);
    EXPECT_EQ(store.Apply(Message(1, L"", 0, true), 3 * kStoreMinute, changes), TmcStoreResult::Ignored);
    // Five calls leave three changes: the refresh and the cancel of a message already gone report
    // a result but append nothing.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].kind, Kind::Added);
    EXPECT_EQ(changes[0].current->GetId(), 1);
    EXPECT_EQ(changes[1].kind, Kind::Changed);
    EXPECT_EQ(changes[1].previous->GetId(), 1);
    EXPECT_EQ(changes[1].current->GetId(), 2);
    EXPECT_EQ(changes[2].kind, Kind::Removed);
    EXPECT_EQ(changes[2].previous->GetId(), 2);
    EXPECT_EQ(store.Size(), 0u);
    // Ids go on counting.
    changes.clear();
    EXPECT_EQ(store.Apply(Message(1, L"a"), 0, changes), TmcStoreResult::Added);
    EXPECT_EQ(changes[0].current->GetId(), 3);
    EXPECT_FALSE(store.Find(1));
    EXPECT_EQ(store.Find(3)->GetFirstText(), L"a");
}

TEST(TmcMessageStoreTest, LifetimeByPersistence) {
    const uint64_t minutes[8] = {15, 15, 30, 60, 120, 180, 240, 1440};
    for (uint8_t dp = 0; dp < 8; ++dp) {
        TmcMessageStore store;
        std::vector<TmcStoreChange> changes;
        ASSERT_EQ(store.Apply(Message(1, L"a", dp), 1000, changes), TmcStoreResult::Added);
        // The end itself counts as expired. For persistence 2 the life is 30 minutes, so a message
        // applied at 1000 is still there at 1800999 and removed at 1801000.
        store.Expire(1000 + minutes[dp] * kStoreMinute - 1, changes);
        EXPECT_EQ(store.Size(), 1u) << int(dp);
        store.Expire(1000 + minutes[dp] * kStoreMinute, changes);
        EXPECT_EQ(store.Size(), 0u) << int(dp);
        EXPECT_EQ(changes.back().kind, Kind::Removed);
    }
}

TEST(TmcMessageStoreTest, RefreshExtendsTheLifetime) {
    TmcMessageStore store;
    std::vector<TmcStoreChange> changes;
    ASSERT_EQ(store.Apply(Message(1, L"a"), 0, changes), TmcStoreResult::Added);
    // The life is counted again from the refresh: the end moves from 15 to 25 minutes, so the
    // message survives 20.
    ASSERT_EQ(store.Apply(Message(1, L"a"), 10 * kStoreMinute, changes), TmcStoreResult::Refreshed);
    store.Expire(20 * kStoreMinute, changes);
    EXPECT_EQ(store.Size(), 1u);
    store.Expire(25 * kStoreMinute, changes);
    EXPECT_EQ(store.Size(), 0u);
}

TEST(TmcMessageStoreTest, FullStoreSkipsNewKeysButTakesChanges) {
    TmcMessageStore store;
    std::vector<TmcStoreChange> changes;
    for (uint16_t i = 0; i < tmc::kMaxMessages; ++i) ASSERT_EQ(store.Apply(Message(i, L"a"), 0, changes), TmcStoreResult::Added);
    // 5000 must lie beyond the keys filled in above; a key already stored would give Refreshed
    // here, as location 7 gives Changed even though the store is full.
    EXPECT_EQ(store.Apply(Message(5000, L"a"), 0, changes), TmcStoreResult::Full);
    EXPECT_EQ(store.Apply(Message(7, L"b"), 0, changes), TmcStoreResult::Changed);
    EXPECT_EQ(store.Size(), tmc::kMaxMessages);
    changes.clear();
    store.Clear(changes);
    EXPECT_EQ(changes.size(), tmc::kMaxMessages);
    EXPECT_TRUE(store.Snapshot().empty());
}

}  // namespace

/*
 * Checks the error record that each thread keeps for itself: setting it replaces the previous one,
 * clearing it leaves none, and a clone lives on independently. One test stays on a single thread
 * and feeds the record its own texts, the other starts a second thread and compares what the two
 * see. Records outlast a single test on the same thread, so the tests clear them.
 */
#include "foundation/errors/ErrorInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"

namespace {

// An upper limit only: the wait returns as soon as the thread ends.
constexpr uint32_t kWaitMs = 10000;

// Written by the second thread and read by the test after the wait, so it needs no lock.
struct OtherThreadView {
    bool sawNoRecord = false;
    int ownCode = 0;
};

uint32_t OtherThread(void* arg) {
    auto* view = static_cast<OtherThreadView*>(arg);
    // Has to come before the set call below, which gives this thread a record of its own.
    view->sawNoRecord = GetThreadErrorInfo() == nullptr;
    SetThreadErrorInfo(13, 77, 1, L"other", nullptr, -1);
    view->ownCode = GetThreadErrorInfo()->GetCode();
    return 0;
}

}  // namespace

TEST(ErrorInfoTest, SecondRecordReplacesTheFirst) {
    // An earlier test on this thread may have left a record behind.
    ClearThreadErrorInfo();
    EXPECT_EQ(GetThreadErrorInfo(), nullptr);
    SetThreadErrorInfo(2, 1, 2, L"first", L"", -1);
    SetThreadErrorInfo(15, 4, 1, L"second", L"detail", 120);
    const IErrorInfo* info = GetThreadErrorInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetComponent(), 15);
    EXPECT_EQ(info->GetCode(), 4);
    EXPECT_EQ(info->GetSeverity(), 1);
    EXPECT_STREQ(info->GetDescription(), L"second");
    EXPECT_STREQ(info->GetDetail(), L"detail");
    EXPECT_EQ(info->GetLine(), 120);

    // A record built from the current one's own text survives the replacement.
    SetThreadErrorInfo(15, 5, 2, info->GetDescription(), nullptr, -1);
    EXPECT_STREQ(GetThreadErrorInfo()->GetDescription(), L"second");
    EXPECT_STREQ(GetThreadErrorInfo()->GetDetail(), L"");

    // ... and so do texts taken crosswise from its description and detail.
    SetThreadErrorInfo(15, 6, 2, L"left", L"right", 7);
    // Both old texts are needed until both new ones exist: overwriting the description first and
    // then reading it for the detail would give "right" twice.
    SetThreadErrorInfo(15, 6, 2, GetThreadErrorInfo()->GetDetail(), GetThreadErrorInfo()->GetDescription(), 8);
    EXPECT_STREQ(GetThreadErrorInfo()->GetDescription(), L"right");
    EXPECT_STREQ(GetThreadErrorInfo()->GetDetail(), L"left");
    EXPECT_EQ(GetThreadErrorInfo()->GetLine(), 8);
    SetThreadErrorInfo(15, 5, 2, L"second", nullptr, -1);

    // The clone belongs to the caller, so it must still hold code 5 and its text after the record
    // is cleared.
    const std::unique_ptr<IErrorInfo> copy = GetThreadErrorInfo()->Clone();
    ClearThreadErrorInfo();
    EXPECT_EQ(GetThreadErrorInfo(), nullptr);
    // Clearing when there is no record is allowed and changes nothing.
    ClearThreadErrorInfo();
    EXPECT_EQ(GetThreadErrorInfo(), nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCode(), 5);
    EXPECT_STREQ(copy->GetDescription(), L"second");
}

TEST(ErrorInfoTest, EachThreadSeesOnlyItsOwnRecord) {
    SetThreadErrorInfo(11, 3, 2, L"main", L"", -1);
    OtherThreadView view;
    auto thread = platform::CreateThread(&OtherThread, &view);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(platform::WaitForSingleObject(thread.get(), kWaitMs), platform::kWaitObject0);
    EXPECT_TRUE(view.sawNoRecord);
    EXPECT_EQ(view.ownCode, 77);
    ASSERT_NE(GetThreadErrorInfo(), nullptr);
    // Still this thread's code 3, although the other thread set 77 in the meantime.
    EXPECT_EQ(GetThreadErrorInfo()->GetCode(), 3);
    ClearThreadErrorInfo();
}

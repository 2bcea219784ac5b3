#include "foundation/util/MessageWindowThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"
#include "platform/windows/Window.h"

namespace {

using namespace platform;

constexpr uint32_t kBound = 10000;  // ms; a bound, never reached when things work

// Answers with a fixed result, handling the message or not; remembers how it was called.
struct TestHandler : MessageWindowThread::IHandler {
    TestHandler(intptr_t answer, bool handles) : answer(answer), handles(handles) {}
    void OnWindowMessage(MessageWindowThread::MessageRecord& record) override {
        ++calls;
        thread = GetCurrentThreadId();
        wParam = record.wParam;
        lParam = record.lParam;
        sawHandled = record.handled;
        record.result = answer;
        if (handles) record.handled = true;
        called.Set();
    }
    const intptr_t answer;
    const bool handles;
    std::atomic<int> calls{0};
    std::atomic<uint32_t> thread{0};
    std::atomic<uintptr_t> wParam{0};
    std::atomic<intptr_t> lParam{0};
    std::atomic<bool> sawHandled{false};
    Event called{true, false};
};

// Starts the thread and waits until its window has been created.
void StartAndWaitForWindow(MessageWindowThread& thread, const wchar_t* name = nullptr) {
    TestHandler created(0, false);
    thread.AddHandler(kWmCreate, &created);
    ASSERT_TRUE(thread.Start(name));
    ASSERT_EQ(WaitForSingleObject(&created.called, kBound), kWaitObject0);
    ASSERT_TRUE(thread.GetWindow());
    // Answered from the loop, so the create message is through and the table may change.
    EXPECT_EQ(SendMessage(thread.GetWindow(), kWmNull, 0, 0), 0);
    EXPECT_TRUE(thread.RemoveHandler(kWmCreate, &created));
}

uint32_t WaitForThreadEnd(MessageWindowThread& thread) {
    return WaitForSingleObject(static_cast<ThreadObject*>(thread.GetHandle()), kBound);
}

TEST(MessageWindowThreadTest, StartStopAndRestart) {
    MessageWindowThread thread;
    EXPECT_FALSE(thread.Stop());  // never started
    StartAndWaitForWindow(thread);
    const WindowHandle window = thread.GetWindow();
    EXPECT_EQ(GetWindowText(window), L"WinThreadMessageWindow");
    EXPECT_EQ(GetWindowThreadId(window), thread.GetThreadId());
    EXPECT_FALSE(IsWindowVisible(window));
    WindowClass cls;
    ASSERT_TRUE(GetClassInfo(L"Pwc832512000", &cls));  // double clicks, arrow cursor
    EXPECT_EQ(cls.procedure, &MessageWindowThread::WindowProc);
    EXPECT_EQ(cls.windowExtraWords, 1);

    EXPECT_FALSE(thread.Start(L"Second"));  // already running: nothing changes
    EXPECT_EQ(thread.GetWindowName(), L"WinThreadMessageWindow");
    EXPECT_EQ(thread.GetWindow(), window);

    EXPECT_TRUE(thread.Stop());
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(thread.GetWindow(), nullptr);
    EXPECT_FALSE(thread.Stop());

    // The stop request of the last run does not end the next one.
    StartAndWaitForWindow(thread, L"Again");
    EXPECT_EQ(GetWindowText(thread.GetWindow()), L"Again");
    TestHandler echo(5, true);
    thread.AddHandler(kWmUser, &echo);
    EXPECT_EQ(SendMessage(thread.GetWindow(), kWmUser, 0, 0), 5);
    EXPECT_TRUE(thread.Stop());
}

TEST(MessageWindowThreadTest, HandlersDecideTheAnswer) {
    // Two threads share the process-wide class; each window reaches its own handlers.
    MessageWindowThread thread;
    MessageWindowThread other;
    TestHandler passes(99, false);
    TestHandler answers(42, true);
    TestHandler never(7, true);
    TestHandler ignores(13, false);
    TestHandler otherAnswers(1000, true);
    thread.AddHandler(kWmUser + 1, &passes);
    thread.AddHandler(kWmUser + 1, &answers);
    thread.AddHandler(kWmUser + 1, &never);  // behind the one that handles it
    thread.AddHandler(kWmUser + 2, &ignores);
    other.AddHandler(kWmUser + 1, &otherAnswers);
    StartAndWaitForWindow(thread);
    StartAndWaitForWindow(other, L"Other");

    const WindowHandle window = thread.GetWindow();
    // Sent from this thread, answered by the window's loop on the worker.
    EXPECT_EQ(SendMessage(window, kWmUser + 1, 3, -4), 42);
    EXPECT_EQ(passes.calls, 1);
    EXPECT_EQ(answers.calls, 1);
    EXPECT_EQ(never.calls, 0);
    EXPECT_EQ(answers.wParam, 3u);
    EXPECT_EQ(answers.lParam, -4);
    EXPECT_EQ(answers.thread, thread.GetThreadId());
    EXPECT_FALSE(answers.sawHandled);

    // Handlers that do not set the flag, and no handlers at all: the default procedure.
    EXPECT_EQ(SendMessage(window, kWmUser + 2, 0, 0), 0);
    EXPECT_EQ(ignores.calls, 1);
    EXPECT_EQ(SendMessage(window, kWmUser + 3, 0, 0), 0);

    EXPECT_EQ(SendMessage(other.GetWindow(), kWmUser + 1, 0, 0), 1000);
    EXPECT_EQ(otherAnswers.calls, 1);
    EXPECT_EQ(answers.calls, 1);

    // A posted message reaches its handlers on the worker thread as well.
    TestHandler posted(0, true);
    ASSERT_TRUE(thread.Stop());
    thread.AddHandler(kWmUser + 5, &posted);
    StartAndWaitForWindow(thread);
    ASSERT_TRUE(PostMessage(thread.GetWindow(), kWmUser + 5, 8, 9));
    ASSERT_EQ(WaitForSingleObject(&posted.called, kBound), kWaitObject0);
    EXPECT_EQ(posted.wParam, 8u);
    EXPECT_EQ(posted.lParam, 9);
    EXPECT_EQ(posted.thread, thread.GetThreadId());
    // Destruction stops both threads.
}

TEST(MessageWindowThreadTest, StopRightAfterStartEndsTheThread) {
    // The quit may come before the window exists; the thread must end all the same.
    for (int i = 0; i < 50; ++i) {
        MessageWindowThread thread;
        ASSERT_TRUE(thread.Start());
        EXPECT_TRUE(thread.Stop());
        EXPECT_FALSE(thread.IsRunning());
    }
}

TEST(MessageWindowThreadTest, ClosedWindowEndsTheLoop) {
    MessageWindowThread thread;
    TestHandler destroyed(0, false);
    thread.AddHandler(kWmDestroy, &destroyed);
    StartAndWaitForWindow(thread);
    const WindowHandle window = thread.GetWindow();
    // The default procedure destroys the window; the loop must not spin on it.
    EXPECT_EQ(SendMessage(window, kWmClose, 0, 0), 0);
    EXPECT_EQ(destroyed.calls, 1);
    ASSERT_EQ(WaitForThreadEnd(thread), kWaitObject0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(thread.GetWindow(), nullptr);
    EXPECT_FALSE(thread.Stop());  // it ended by itself
}

TEST(MessageWindowThreadTest, QuitCodeBecomesExitCode) {
    MessageWindowThread thread;
    StartAndWaitForWindow(thread);
    ASSERT_TRUE(PostMessage(thread.GetWindow(), kWmQuit, 17, 0));
    ASSERT_EQ(WaitForThreadEnd(thread), kWaitObject0);
    uint32_t code = 0;
    EXPECT_TRUE(static_cast<ThreadObject*>(thread.GetHandle())->GetExitCode(&code));
    EXPECT_EQ(code, 17u);
}

}  // namespace

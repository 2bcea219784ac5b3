/*
 * Checks window classes, window lifetime and the message queues behind them, on one thread and
 * across several. Recorder is the window procedure for most tests: it logs what arrives and gives
 * answers computed from the message number, so a reply proves which procedure ran. Worker threads
 * create their own windows, since a window belongs to the thread that made it, and signal an event
 * once the window can be used. The last part covers thread messages without a window and windows
 * held by another process.
 */
#include "platform/windows/Window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/File.h"
#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"
#include "platform/time/Clock.h"
#include "platform/windows/InstanceLock.h"
#include "tests/platform/threads/LambdaThread.h"
#include "tests/support/TempDeviceRoot.h"

namespace {

using namespace platform;

constexpr uint32_t kBound = 10000;  // ms; a bound, never reached when things work

// Records what reaches it; answers kWmUser + n with n * 10.
struct Recorder {
    // Has no lock, so a test must not read or clear it while a worker's window may be receiving
    // messages. lastThread is atomic because tests read it while the worker is still running.
    static inline std::vector<Message> seen;
    static inline std::atomic<uint32_t> lastThread{0};
    static intptr_t Proc(WindowHandle w, uint32_t msg, uintptr_t wp, intptr_t lp) {
        seen.push_back({w, msg, wp, lp, 0});
        lastThread = GetCurrentThreadId();
        if (msg == kWmCreate) {
            auto* params = reinterpret_cast<const CreateParams*>(lp);
            // The value -1 is a marker from the test: this window refuses its own creation by
            // returning -1. Other values are kept in extra word 0, where the test can read them
            // back.
            if (params->createParams == reinterpret_cast<void*>(-1)) {
                PostMessage(w, kWmUser + 1, 0, 0);  // must not outlive the refused window
                return -1;
            }
            SetWindowLong(w, 0, reinterpret_cast<intptr_t>(params->createParams));
            return 0;
        }
        if (msg >= kWmUser && msg < kWmUser + 100) return static_cast<intptr_t>(msg - kWmUser) * 10;
        return DefWindowProc(w, msg, wp, lp);
    }
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::seen.clear();
        WindowClass cls;
        cls.className = L"TestRecorder";
        cls.procedure = &Recorder::Proc;
        cls.windowExtraWords = 2;
        ASSERT_TRUE(RegisterClass(cls));
    }
    // Unregistering fails while a window of the class exists, so a test that leaves one behind
    // fails here.
    void TearDown() override { EXPECT_TRUE(UnregisterClass(L"TestRecorder")); }
};

TEST_F(WindowTest, ClassesAndWindows) {
    WindowClass dup;
    // Differs from the registered name in case alone; class names are compared without regard to
    // case.
    dup.className = L"testrecorder";
    dup.procedure = &DefWindowProc;
    EXPECT_FALSE(RegisterClass(dup));
    EXPECT_EQ(GetLastError(), kErrorClassAlreadyExists);
    WindowClass info;
    ASSERT_TRUE(GetClassInfo(L"TESTRECORDER", &info));
    EXPECT_EQ(info.windowExtraWords, 2);
    EXPECT_FALSE(CreateWindow(L"NoSuchClass", L"x"));
    EXPECT_EQ(GetLastError(), kErrorClassDoesNotExist);

    int cookie = 0;
    WindowHandle w = CreateWindow(L"TestRecorder", L"Main Window", 0, 0, 0, 1, 1, nullptr, &cookie);
    ASSERT_TRUE(w);
    // CreateWindow calls the procedure directly, so the create message is already logged although
    // no message loop has run.
    ASSERT_EQ(Recorder::seen.size(), 1u);
    EXPECT_EQ(Recorder::seen[0].message, kWmCreate);
    EXPECT_EQ(GetWindowLong(w, 0), reinterpret_cast<intptr_t>(&cookie));
    // Returns the previous value of the word, which starts at 0.
    EXPECT_EQ(SetWindowLong(w, 1, 7), 0);
    EXPECT_EQ(GetWindowLong(w, 1), 7);
    // Two extra words allow the indexes 0 and 1. The return value 0 could also be a stored value,
    // so the last error is what tells the two apart.
    EXPECT_EQ(GetWindowLong(w, 2), 0);
    EXPECT_EQ(GetLastError(), kErrorInvalidIndex);
    EXPECT_EQ(GetWindowLong(w, -1), 0);

    EXPECT_EQ(FindWindow(L"testrecorder", nullptr), w);
    EXPECT_EQ(FindWindow(nullptr, L"MAIN WINDOW"), w);
    EXPECT_EQ(FindWindow(L"TestRecorder", L"Other"), nullptr);
    EXPECT_EQ(GetWindowText(w), L"Main Window");
    // The result is the visibility before the call, not after it: false when first shown, true
    // when then hidden.
    EXPECT_FALSE(ShowWindow(w, kSwShow));
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_TRUE(ShowWindow(w, kSwHide));
    EXPECT_FALSE(IsWindowVisible(w));

    EXPECT_FALSE(CreateWindow(L"TestRecorder", L"refused", 0, 0, 0, 0, 0, nullptr, reinterpret_cast<void*>(-1)));
    EXPECT_EQ(FindWindow(nullptr, L"refused"), nullptr);
    // The refused window posted a message to itself while being created; an empty queue shows that
    // it was dropped with the window.
    EXPECT_FALSE(PeekMessage(nullptr));

    EXPECT_FALSE(UnregisterClass(L"TestRecorder"));  // a window still exists
    EXPECT_EQ(GetLastError(), kErrorClassHasWindows);
    ASSERT_TRUE(PostMessage(w, kWmUser + 1, 0, 0));
    // Cleared so that the destroy message is the single entry checked below.
    Recorder::seen.clear();
    EXPECT_TRUE(DestroyWindow(w));
    ASSERT_EQ(Recorder::seen.size(), 1u);
    EXPECT_EQ(Recorder::seen[0].message, kWmDestroy);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(PeekMessage(nullptr));  // its queued message went with it
    EXPECT_FALSE(PostMessage(w, kWmUser, 0, 0));
    EXPECT_EQ(GetLastError(), kErrorInvalidWindowHandle);
    // A living window would have answered 30; a destroyed one gives 0.
    EXPECT_EQ(SendMessage(w, kWmUser + 3, 0, 0), 0);
}

TEST_F(WindowTest, MessageLoopOnOneThread) {
    WindowHandle w = CreateWindow(L"TestRecorder", L"loop");
    ASSERT_TRUE(w);
    EXPECT_EQ(SendMessage(w, kWmUser + 4, 0, 0), 40);  // direct on the owner thread

    ASSERT_TRUE(PostMessage(w, kWmUser + 1, 11, 12));
    ASSERT_TRUE(PostMessage(nullptr, kWmUser + 2, 0, 0));  // thread message
    ASSERT_TRUE(PostMessage(w, kWmUser + 50, 0, 0));
    Message m;
    // Looks without removing, so the same message is still there for the filtered GetMessage
    // below.
    ASSERT_TRUE(PeekMessage(&m, nullptr, 0, 0, kPmNoRemove));
    EXPECT_EQ(m.message, kWmUser + 1);
    ASSERT_TRUE(PeekMessage(&m, nullptr, kWmUser + 50, kWmUser + 60));  // range filter
    EXPECT_EQ(m.message, kWmUser + 50);
    ASSERT_EQ(GetMessage(&m, w), 1);  // window filter skips the thread message
    EXPECT_EQ(m.window, w);
    EXPECT_EQ(m.wParam, 11u);
    EXPECT_EQ(m.lParam, 12);
    EXPECT_EQ(DispatchMessage(m), 10);
    ASSERT_EQ(GetMessage(&m), 1);
    EXPECT_EQ(m.window, nullptr);
    // A thread message has no window, so there is no procedure to call and the result is 0.
    EXPECT_EQ(DispatchMessage(m), 0);
    EXPECT_EQ(WaitForMessage(0), kWaitTimeout);

    // The quit request is held back behind posted messages: the one posted after it is still
    // delivered first.
    PostQuitMessage(3);
    ASSERT_TRUE(PostMessage(w, kWmUser + 5, 0, 0));
    EXPECT_EQ(WaitForMessage(0), kWaitObject0);
    ASSERT_EQ(GetMessage(&m), 1);  // posted messages first
    ASSERT_EQ(GetMessage(&m, w), 0);  // a pending quit ignores the filter
    EXPECT_EQ(m.message, kWmQuit);
    EXPECT_EQ(m.wParam, 3u);

    // A quit message posted to a window, unlike PostQuitMessage, is an ordinary queue entry, yet
    // it also makes GetMessage return 0.
    ASSERT_TRUE(PostMessage(w, kWmQuit, 0, 0));
    EXPECT_EQ(GetMessage(&m, w), 0);
    EXPECT_TRUE(DestroyWindow(w));
    // A filter naming a destroyed window is an error, -1, distinct from the 0 of a quit. Loops
    // must therefore test for a result above 0.
    EXPECT_EQ(GetMessage(&m, w), -1);
}

// A worker that owns a window and runs its loop until quit.
struct LoopThread {
    Event ready{true, false};
    std::atomic<WindowHandle> window{nullptr};
    std::unique_ptr<ThreadObject> thread;

    static uint32_t Run(void* arg) {
        auto* self = static_cast<LoopThread*>(arg);
        self->window = CreateWindow(L"TestRecorder", L"worker");
        // Set after the window is stored, so whoever waits for ready reads a finished handle.
        self->ready.Set();
        Message m;
        while (GetMessage(&m, nullptr) > 0) DispatchMessage(m);
        // Has to happen on this thread, because other threads may not destroy the window. Its
        // class can then be unregistered in TearDown.
        DestroyWindow(self->window);
        return static_cast<uint32_t>(m.wParam);
    }
    void Start() {
        thread = CreateThread(&Run, this);
        ASSERT_TRUE(thread);
        ASSERT_EQ(WaitForSingleObject(&ready, kBound), kWaitObject0);
    }
    void Join() { ASSERT_EQ(WaitForSingleObject(thread.get(), kBound), kWaitObject0); }
};

TEST_F(WindowTest, SendAcrossThreadsRunsOnOwner) {
    LoopThread worker;
    worker.Start();
    WindowHandle w = worker.window;
    ASSERT_TRUE(w);
    const uint32_t workerId = GetWindowThreadId(w);
    EXPECT_NE(workerId, GetCurrentThreadId());
    // The refusal leaves the window usable: the send that follows still gets its answer.
    EXPECT_FALSE(DestroyWindow(w));  // not ours
    EXPECT_EQ(GetLastError(), kErrorWindowOfOtherThread);

    // Blocks until the worker, waiting inside GetMessage, has run the procedure: 7 * 10 = 70. The
    // thread id recorded there proves that the call did not run on the sender.
    EXPECT_EQ(SendMessage(w, kWmUser + 7, 0, 0), 70);
    EXPECT_EQ(Recorder::lastThread.load(), workerId);

    // The wParam of the quit message becomes the worker's exit code, so 0 is expected below.
    ASSERT_TRUE(PostMessage(w, kWmQuit, 0, 0));
    worker.Join();
    uint32_t code = 1;
    EXPECT_TRUE(worker.thread->GetExitCode(&code));
    EXPECT_EQ(code, 0u);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(SendMessage(w, kWmUser + 7, 0, 0), 0);
}

TEST_F(WindowTest, SendToWindowOfEndedThreadReturnsZero) {
    struct Worker {
        std::atomic<WindowHandle> window{nullptr};
        static uint32_t Run(void* arg) {
            static_cast<Worker*>(arg)->window = CreateWindow(L"TestRecorder", L"left behind");
            return 0;  // ends without destroying its window
        }
    } worker;
    auto thread = CreateThread(&Worker::Run, &worker);
    ASSERT_TRUE(thread);
    ASSERT_EQ(WaitForSingleObject(thread.get(), kBound), kWaitObject0);
    // Whether or not the thread's exit has cleaned up yet, nobody is left waiting.
    EXPECT_EQ(SendMessage(worker.window, kWmUser + 7, 0, 0), 0);
    thread.reset();  // joins the finished thread, so its windows are gone
    EXPECT_FALSE(IsWindow(worker.window));
}

// A window whose procedure, on kWmUser, sends to the window named by lParam (owned by
// the thread that is waiting in its own SendMessage).
intptr_t BounceProc(WindowHandle w, uint32_t msg, uintptr_t wp, intptr_t lp) {
    if (msg == kWmUser) return SendMessage(reinterpret_cast<WindowHandle>(lp), kWmUser + 9, 0, 0) + 1;
    return DefWindowProc(w, msg, wp, lp);
}

TEST_F(WindowTest, NestedSendDoesNotDeadlock) {
    WindowClass cls;
    cls.className = L"Bounce";
    cls.procedure = &BounceProc;
    ASSERT_TRUE(RegisterClass(cls));
    struct Worker {
        Event ready{true, false};
        std::atomic<WindowHandle> window{nullptr};
        static uint32_t Run(void* arg) {
            auto* self = static_cast<Worker*>(arg);
            self->window = CreateWindow(L"Bounce", L"bounce");
            self->ready.Set();
            Message m;
            while (GetMessage(&m) > 0) DispatchMessage(m);
            DestroyWindow(self->window);
            return 0;
        }
    } worker;
    auto thread = CreateThread(&Worker::Run, &worker);
    ASSERT_TRUE(thread);
    ASSERT_EQ(WaitForSingleObject(&worker.ready, kBound), kWaitObject0);

    WindowHandle mine = CreateWindow(L"TestRecorder", L"mine");
    // The worker's procedure sends kWmUser + 9 back to a window of this thread, which is itself
    // blocked in SendMessage. It must serve that call while waiting: Recorder answers 90,
    // BounceProc adds 1, and 91 comes back. Without this, each thread would wait for the other
    // forever.
    EXPECT_EQ(SendMessage(worker.window, kWmUser, 0, reinterpret_cast<intptr_t>(mine)), 91);

    ASSERT_TRUE(PostMessage(worker.window, kWmQuit, 0, 0));
    ASSERT_EQ(WaitForSingleObject(thread.get(), kBound), kWaitObject0);
    EXPECT_TRUE(DestroyWindow(mine));
    EXPECT_TRUE(UnregisterClass(L"Bounce"));
}

TEST_F(WindowTest, GetMessageFailsWhenASentMessageDestroysItsFilterWindow) {
    Event ready(true, false);
    std::atomic<WindowHandle> window{nullptr};
    test::LambdaThread worker([&] {
        window = CreateWindow(L"TestRecorder", L"closing");
        ready.Set();
        Message m;
        // The close message is handled inside this GetMessage call. It destroys the very window
        // used as filter, so the call must end with -1, reported as exit code 7, and not go on
        // waiting.
        return GetMessage(&m, window) == -1 ? 7u : 0u;
    });
    ASSERT_EQ(WaitForSingleObject(&ready, kBound), kWaitObject0);
    EXPECT_EQ(SendMessage(window, kWmClose, 0, 0), 0);  // the default procedure destroys it
    EXPECT_EQ(worker.Join(), 7u);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowTest, WaitForMessageFollowsThePlatformClock) {
    // Installed before the worker starts, so both of its waits run on virtual time.
    VirtualClock clock;
    Event ready(true, false);
    Event timedOut(true, false);
    std::atomic<WindowHandle> window{nullptr};
    std::atomic<uint32_t> first{1}, second{1};
    test::LambdaThread worker([&] {
        window = CreateWindow(L"TestRecorder", L"waiter");
        ready.Set();
        first = WaitForMessage(1000);
        timedOut.Set();
        second = WaitForMessage(1000);
        DestroyWindow(window);
        return 0u;
    });
    // Waits without a bound: a timeout would be measured on the virtual clock, which stands still
    // while this thread is blocked.
    ASSERT_EQ(WaitForSingleObject(&ready, kInfinite), kWaitObject0);
    ASSERT_TRUE(clock.WaitForWaiters(1));
    clock.Advance(600);
    // Handled while waiting; the wait goes on with the time that was left.
    EXPECT_EQ(SendMessage(window, kWmUser + 2, 0, 0), 20);
    ASSERT_TRUE(clock.WaitForWaiters(1));
    // 600 + 399 = 999, one short of the timeout. Had the sent message restarted the wait, it would
    // end at 1600 and the next step would not release it.
    clock.Advance(399);
    EXPECT_EQ(WaitForSingleObject(&timedOut, 0), kWaitTimeout);
    clock.Advance(1);
    ASSERT_EQ(WaitForSingleObject(&timedOut, kInfinite), kWaitObject0);
    EXPECT_EQ(first, kWaitTimeout);

    // The second wait begins at virtual time 1000 and must be in progress before the post, so that
    // the message wakes a waiting thread.
    ASSERT_TRUE(clock.WaitForWaiters(1));
    ASSERT_TRUE(PostMessage(window, kWmUser + 1, 0, 0));  // no time passes
    EXPECT_EQ(worker.Join(), 0u);
    EXPECT_EQ(second, kWaitObject0);
}

TEST(ThreadMessages, ReachAThreadOnlyWhileItHasItsQueueAndComeFilteredByRange) {
    struct Worker {
        Event haveQueue{true, false};
        Event release{true, false};
        std::vector<uint32_t> taken;
        uint32_t leftOver = 0;
        static uint32_t Run(void* arg) {
            auto* w = static_cast<Worker*>(arg);
            Message m;
            // Waits first without a queue, so the early post must fail.
            WaitForSingleObject(&w->release, kBound);
            (void)PeekMessage(&m, nullptr, 0, 0, kPmNoRemove);
            // The peek before this gives the thread its queue; announcing it earlier would let the
            // posts below fail.
            w->haveQueue.Set();
            // Both ends of the range belong to it. 1124 stays queued, 1126 and 1128 are taken, and
            // 1128 ends the loop.
            while (GetMessage(&m, nullptr, 1125, 1128) == 1) {
                if (m.window == nullptr) w->taken.push_back(m.message);
                if (m.message == 1128) break;
            }
            // What lay outside the range is still there.
            if (PeekMessage(&m, nullptr, 0, 0, kPmRemove)) w->leftOver = m.message;
            return 0;
        }
    } worker;
    auto thread = CreateThread(&Worker::Run, &worker);
    ASSERT_TRUE(thread);
    const uint32_t id = thread->Id();
    // Cannot race with the worker, which is blocked on release and has not touched its messages
    // yet.
    EXPECT_FALSE(PostThreadMessage(id, 1125, 0, 0));
    EXPECT_EQ(GetLastError(), kErrorInvalidThreadId);
    worker.release.Set();
    ASSERT_EQ(WaitForSingleObject(&worker.haveQueue, kBound), kWaitObject0);
    ASSERT_TRUE(PostThreadMessage(id, 1124, 0, 0));
    ASSERT_TRUE(PostThreadMessage(id, 1126, 7, 0));
    ASSERT_TRUE(PostThreadMessage(id, 1128, 0, 0));
    // taken and leftOver are plain members, so they may be read just after the thread has ended.
    ASSERT_EQ(WaitForSingleObject(thread.get(), kBound), kWaitObject0);
    thread.reset();  // joins the finished thread, so its queue is gone
    EXPECT_EQ(worker.taken, (std::vector<uint32_t>{1126, 1128}));
    EXPECT_EQ(worker.leftOver, 1124u);
    EXPECT_FALSE(PostThreadMessage(id, 1125, 0, 0));
}

}  // namespace

// A window of another process on the same root: here another holder of its class's lock.
TEST(OtherProcessWindows, ForegroundAsksTheHolderOfTheFoundClassToRaiseIt) {
    TempDeviceRoot root;
    // Static so that the lambda below can reach it without a capture; it therefore outlives a run
    // and is cleared first.
    static std::vector<std::wstring> asked;
    asked.clear();
    SetOtherProcessRaiser([](const std::wstring& className) { asked.push_back(className); });
    {
        // Holding the lock under a class name stands in for another process that has such a
        // window.
        const std::unique_ptr<InstanceLock> elsewhere = InstanceLock::Acquire(L"Raised Main");
        ASSERT_NE(elsewhere, nullptr);
        EXPECT_EQ(FindWindow(L"Nobody Holds This", nullptr), nullptr);
        // Just the class name is matched: the title is arbitrary, and the result is a fixed marker
        // handle, not a real window.
        const WindowHandle other = FindWindow(L"Raised Main", L"any title");
        ASSERT_EQ(other, kOtherProcessWindow);
        // With the pop-up bit, as the program passes it.
        EXPECT_TRUE(SetForegroundWindow(reinterpret_cast<WindowHandle>(reinterpret_cast<uintptr_t>(other) | 1)));
        EXPECT_EQ(asked, std::vector<std::wstring>{L"Raised Main"});
    }
    // Once the lock is released at the end of the block, the class is no longer found.
    EXPECT_EQ(FindWindow(L"Raised Main", nullptr), nullptr);
    SetOtherProcessRaiser(nullptr);
    // With no raiser set the call still reports success, and the unchanged count shows that nobody
    // was asked.
    EXPECT_TRUE(SetForegroundWindow(kOtherProcessWindow));
    EXPECT_EQ(asked.size(), 1u);
}

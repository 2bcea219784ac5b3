/*
 * Keeps one process-wide table of classes and windows behind a mutex, and for each thread that
 * uses messages a queue with a mutex of its own. Posting appends to the owning thread's queue and
 * sets its wake event; the waiting functions loop over the same steps: answer sent calls, look at
 * the queue, sleep on the event. A send to another thread queues a shared call record there, and
 * the sender sleeps on its own event until the record is marked done. Window procedures run with
 * none of these locks held, because they call back into the same functions and the mutexes are not
 * recursive. The system lock and a queue's lock are not held together either.
 */
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/files/File.h"
#include "platform/input/KeyInput.h"
#include "platform/text/TextConvert.h"
#include "platform/threads/Sync.h"
#include "platform/threads/Thread.h"
#include "platform/time/Clock.h"
#include "platform/windows/InstanceLock.h"
#include "platform/windows/Window.h"

namespace platform {
namespace {

constexpr uintptr_t kFirstWindowHandle = 0x10000;
// Handles run 0x10000, 0x10010, 0x10020 and so on. The step leaves the lowest bit clear, which
// SetForegroundWindow masks off, and handles are not reused, so a stale one fails its lookup
// instead of naming a newer window.
constexpr uintptr_t kWindowHandleStep = 0x10;
// Below kFirstWindowHandle, so it cannot equal a window made here.
constexpr uintptr_t kArrowCursor = 32512;

struct ThreadQueue;

// A SendMessage from another thread, waiting for its result.
struct SentCall {
    // The handle is stored, not the window's data: the window may be destroyed before the owner
    // gets to the call, and CallProcedure then answers 0.
    WindowHandle window = nullptr;
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    intptr_t result = 0;
    bool done = false;  // under the sender's queue mutex
    // Keeps the queue alive for Complete, which locks it and sets its event from the target's
    // thread.
    std::shared_ptr<ThreadQueue> sender;
};

// One per thread that uses windows or messages.
struct ThreadQueue {
    // Other threads reach a queue through shared pointers in WindowData or SentCall, so it can
    // outlive its thread. That is why there is an ended flag, read under the mutex before anything
    // is added to posted or sent.
    explicit ThreadQueue(uint32_t id) : threadId(id) {}
    const uint32_t threadId;
    std::mutex mutex;
    std::deque<Message> posted;
    std::deque<std::shared_ptr<SentCall>> sent;
    // A flag, not an entry in posted, so the quit is reported after the posted messages that
    // match; a second PostQuitMessage before that just replaces the code.
    bool quitPending = false;
    int quitCode = 0;
    bool ended = false;  // the thread is gone; nothing is delivered any more
    // Keyed by handle value, so of several windows waiting to paint the one created first is
    // offered first. At most one rectangle is kept per window.
    std::map<uintptr_t, UpdateRect> updates;  // windows waiting for kWmPaint
    // One event serves all kinds of arrival, so a wake does not tell what came. Each waiting loop
    // therefore looks at its own condition again before it sleeps.
    Event wake{false, false};  // something arrived (posted, sent, or a reply)
};

// Once CreateWindow has put the window in the table, id, cls, title, parent, rect and queue stay
// as they are and are read without a lock by whoever holds the shared pointer. The words in extra
// and the visible flag do change, and need the system lock.
struct WindowData {
    uintptr_t id = 0;
    WindowClass cls;
    std::wstring title;
    WindowHandle parent = nullptr;
    std::shared_ptr<ThreadQueue> queue;  // of the owning thread
    std::vector<intptr_t> extra;
    WindowRect rect;  // as created; nothing moves windows here
    bool visible = false;
    // Touched by the owning thread alone, after DestroyWindow has checked the thread, so it needs
    // no lock.
    bool destroying = false;
    // Null for child windows and for classes that do not ask to be seen. It lives as long as this
    // record, which a running procedure's caller may hold a little past the removal from the
    // table.
    std::unique_ptr<InstanceLock> instanceLock;  // for classes seen by other processes
};

struct WindowSystem {
    std::mutex mutex;
    std::vector<WindowClass> classes;
    std::map<uintptr_t, std::shared_ptr<WindowData>> windows;  // by handle, creation order
    uintptr_t nextHandle = kFirstWindowHandle;
    // May name a window that has since been destroyed; GetForegroundWindow checks it against the
    // table when asked.
    WindowHandle foreground = nullptr;
    // The class whose window of another process FindWindow answered for last, and who
    // asks that process to raise it.
    std::wstring otherProcessClass;
    OtherProcessRaiser raiser = nullptr;
};

// The message queues of the threads that have one, for posting by thread id; a lock of
// its own, since queues are made while the window system's lock is held.
struct QueuesByThread {
    std::mutex mutex;
    // Weak, so the registry does not keep a finished thread's queue alive; a lookup has to lock
    // the pointer and cope with null.
    std::map<uint32_t, std::weak_ptr<ThreadQueue>> queues;
};

QueuesByThread& ThreadQueues() {
    static QueuesByThread queues;
    return queues;
}

WindowSystem& System() {
    static WindowSystem system;
    return system;
}

uintptr_t HandleValue(WindowHandle h) { return reinterpret_cast<uintptr_t>(h); }
WindowHandle ToHandle(uintptr_t v) { return reinterpret_cast<WindowHandle>(v); }

// The caller holds the system lock. Sets no error, so functions that treat a missing window as a
// plain answer can use it too.
std::shared_ptr<WindowData> FindWindowLocked(WindowSystem& s, WindowHandle h) {
    auto it = s.windows.find(HandleValue(h));
    return it == s.windows.end() ? nullptr : it->second;
}

// The returned pointer keeps the record alive after the lock is released, so a procedure may
// destroy its own window while the caller is still using cls or queue.
std::shared_ptr<WindowData> LookUp(WindowHandle h) {
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto w = FindWindowLocked(s, h);
    if (!w) SetLastError(kErrorInvalidWindowHandle);
    return w;
}

void EndThreadQueue(const std::shared_ptr<ThreadQueue>& queue);

// The calling thread's queue, ended (pending sends answered with 0, its windows gone)
// when the thread exits.
struct QueueHolder {
    std::shared_ptr<ThreadQueue> queue;
    ~QueueHolder() {
        if (queue) EndThreadQueue(queue);
    }
};
thread_local QueueHolder t_queue;

// The first call on a thread makes its queue and registers it under the thread id, which is what
// makes the thread reachable by PostThreadMessage. CreateWindow calls this with the system lock
// held, so the registry lock is taken after the system lock; code holding the registry lock must
// not go on to take the system lock.
const std::shared_ptr<ThreadQueue>& CurrentQueue() {
    if (!t_queue.queue) {
        t_queue.queue = std::make_shared<ThreadQueue>(GetCurrentThreadId());
        QueuesByThread& byThread = ThreadQueues();
        std::lock_guard<std::mutex> lock(byThread.mutex);
        byThread.queues[t_queue.queue->threadId] = t_queue.queue;
    }
    return t_queue.queue;
}

// The result and the flag change together under the sender's mutex, so a sender that sees done
// also sees the result. It may return at once, so the caller must hold its own reference to the
// call until this is finished.
void Complete(SentCall& call, intptr_t result) {
    {
        std::lock_guard<std::mutex> lock(call.sender->mutex);
        call.result = result;
        call.done = true;
    }
    call.sender->wake.Set();
}

// The flag is set and the sent calls are taken out in one locked step: a send that got in earlier
// is answered here, a later one sees ended and gives 0. No sender is left waiting for this thread.
// The thread's windows leave the table without a kWmDestroy.
void EndThreadQueue(const std::shared_ptr<ThreadQueue>& queue) {
    std::deque<std::shared_ptr<SentCall>> pending;
    {
        std::lock_guard<std::mutex> lock(queue->mutex);
        queue->ended = true;
        pending.swap(queue->sent);
        queue->posted.clear();
    }
    // Done after the queue's lock is released, because Complete locks the sender's queue. Two
    // threads ending with calls queued to each other would deadlock if each held its own lock
    // here.
    for (auto& call : pending) Complete(*call, 0);
    {
        // Thread ids are reused: a later thread of the same id has a queue of its own.
        QueuesByThread& byThread = ThreadQueues();
        std::lock_guard<std::mutex> lock(byThread.mutex);
        auto own = byThread.queues.find(queue->threadId);
        if (own != byThread.queues.end() && own->second.lock() == queue) byThread.queues.erase(own);
    }
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (auto it = s.windows.begin(); it != s.windows.end();) {
        it = it->second->queue == queue ? s.windows.erase(it) : std::next(it);
    }
}

intptr_t CallProcedure(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    auto w = LookUp(window);
    if (!w) return 0;
    return w->cls.procedure(window, message, wParam, lParam);
}

// Handles every message sent to the calling thread from other threads.
void ProcessSentMessages(ThreadQueue& queue) {
    for (;;) {
        std::shared_ptr<SentCall> call;
        {
            std::lock_guard<std::mutex> lock(queue.mutex);
            if (queue.sent.empty()) return;
            call = std::move(queue.sent.front());
            queue.sent.pop_front();
        }
        Complete(*call, CallProcedure(call->window, call->message, call->wParam, call->lParam));
    }
}

// Both ends of the range belong to it: 0x0400 to 0x8000 takes both kWmUser and kWmApp. With a
// window filter, thread messages do not match, since their window is null.
bool Matches(const Message& m, WindowHandle filter, uint32_t filterMin, uint32_t filterMax) {
    if (filter && m.window != filter) return false;
    if (filterMin == 0 && filterMax == 0) return true;
    return m.message >= filterMin && m.message <= filterMax;
}

enum class Taken { None, Message, Quit };

// Looks for a matching posted message (or a pending quit) under the queue lock.
Taken TakeLocked(ThreadQueue& q, Message* out, WindowHandle filter, uint32_t filterMin, uint32_t filterMax,
                 bool remove) {
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
        if (!Matches(*it, filter, filterMin, filterMax)) continue;
        // Copied before the erase, which destroys the element and invalidates the iterator.
        Message m = *it;
        if (remove) q.posted.erase(it);
        if (out) *out = m;
        return m.message == kWmQuit ? Taken::Quit : Taken::Message;
    }
    // Not put through Matches, so a loop that asks for one window or a narrow range still learns
    // of the quit. Peeking without removal leaves the flag set.
    if (q.quitPending) {
        if (remove) q.quitPending = false;
        if (out) *out = Message{nullptr, kWmQuit, static_cast<uintptr_t>(q.quitCode), 0, GetTickCount()};
        return Taken::Quit;
    }
    // Painting comes last and stays until the window validates its update rectangle.
    for (const auto& [id, rect] : q.updates) {
        const Message paint{ToHandle(id), kWmPaint, 0, 0, GetTickCount()};
        if (!Matches(paint, filter, filterMin, filterMax)) continue;
        if (out) *out = paint;
        return Taken::Message;
    }
    return Taken::None;
}

// Messages posted to a window that is gone would otherwise reach GetMessage later.
void DropPostedFor(ThreadQueue& queue, WindowHandle window) {
    std::lock_guard<std::mutex> lock(queue.mutex);
    auto& posted = queue.posted;
    posted.erase(std::remove_if(posted.begin(), posted.end(), [&](const Message& m) { return m.window == window; }),
                 posted.end());
    queue.updates.erase(HandleValue(window));
}

// The flag is tested under the same lock as the append, so nothing enters a queue that
// EndThreadQueue has already cleared. On false the caller picks the error, since the right one
// depends on how the thread was addressed.
bool PostTo(const std::shared_ptr<ThreadQueue>& queue, const Message& m) {
    {
        std::lock_guard<std::mutex> lock(queue->mutex);
        if (queue->ended) return false;
        queue->posted.push_back(m);
    }
    queue->wake.Set();
    return true;
}

}  // namespace

// Even, so that the pop-up bit can be set on it; below every handle made here.
const WindowHandle kOtherProcessWindow = reinterpret_cast<WindowHandle>(uintptr_t{0x8000});

Handle LoadArrowCursor() { return ToHandle(kArrowCursor); }

bool RegisterClass(const WindowClass& windowClass) {
    // A negative word count is refused here because CreateWindow casts it to size_t, where -1
    // would become an enormous size.
    if (windowClass.className.empty() || !windowClass.procedure || windowClass.windowExtraWords < 0) {
        SetLastError(kErrorInvalidParameter);
        return false;
    }
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Names differing only in case collide: with "Main" registered, "MAIN" is refused.
    for (const auto& c : s.classes) {
        if (EqualsNoCase(c.className, windowClass.className)) {
            SetLastError(kErrorClassAlreadyExists);
            return false;
        }
    }
    s.classes.push_back(windowClass);
    s.classes.back().menuName = nullptr;  // not owned; nothing reads it later
    return true;
}

bool UnregisterClass(const std::wstring& className) {
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = std::find_if(s.classes.begin(), s.classes.end(),
                           [&](const WindowClass& c) { return EqualsNoCase(c.className, className); });
    if (it == s.classes.end()) {
        SetLastError(kErrorClassDoesNotExist);
        return false;
    }
    for (const auto& [id, w] : s.windows) {
        if (EqualsNoCase(w->cls.className, className)) {
            SetLastError(kErrorClassHasWindows);
            return false;
        }
    }
    s.classes.erase(it);
    return true;
}

// A null out just asks whether the class exists.
bool GetClassInfo(const std::wstring& className, WindowClass* out) {
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const auto& c : s.classes) {
        if (EqualsNoCase(c.className, className)) {
            if (out) *out = c;
            return true;
        }
    }
    SetLastError(kErrorClassDoesNotExist);
    return false;
}

WindowHandle CreateWindow(const std::wstring& className, const std::wstring& title, uint32_t style, int x, int y,
                          int width, int height, WindowHandle parent, void* createParams) {
    auto data = std::make_shared<WindowData>();
    WindowHandle handle = nullptr;
    {
        WindowSystem& s = System();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto cls = std::find_if(s.classes.begin(), s.classes.end(),
                                [&](const WindowClass& c) { return EqualsNoCase(c.className, className); });
        if (cls == s.classes.end()) {
            SetLastError(kErrorClassDoesNotExist);
            return nullptr;
        }
        if (parent && !FindWindowLocked(s, parent)) {
            SetLastError(kErrorInvalidWindowHandle);
            return nullptr;
        }
        // The number is used up even if the procedure then cancels the creation.
        data->id = s.nextHandle;
        s.nextHandle += kWindowHandleStep;
        // A copy, so the window does not depend on the position of the entry in the classes
        // vector, which moves when others are registered or removed.
        data->cls = *cls;
        data->title = title;
        data->parent = parent;
        // Stored as edges: x 10 with width 100 gives left 10 and right 110.
        data->rect = WindowRect{x, y, x + width, y + height};
        data->queue = CurrentQueue();
        data->extra.assign(static_cast<size_t>(cls->windowExtraWords), 0);
        if (cls->seenByOtherProcesses && !parent) data->instanceLock = InstanceLock::Acquire(cls->className);
        // In the table before kWmCreate is sent, so the procedure can already use the handle, for
        // instance to store a pointer with SetWindowLong or to post to itself.
        s.windows.emplace(data->id, data);
        handle = ToHandle(data->id);
    }
    // These live on this stack frame, and className and title point to the caller's strings. The
    // procedure must copy what it wants to keep past kWmCreate.
    CreateParams params;
    params.createParams = createParams;
    params.parent = parent;
    params.style = style;
    params.x = x;
    params.y = y;
    params.width = width;
    params.height = height;
    params.className = &className;
    params.title = &title;
    // A cancelled window gets no kWmDestroy. It is taken out of the table, and whatever the
    // procedure posted to it or invalidated during kWmCreate is dropped as well.
    if (data->cls.procedure(handle, kWmCreate, 0, reinterpret_cast<intptr_t>(&params)) == -1) {
        {
            WindowSystem& s = System();
            std::lock_guard<std::mutex> lock(s.mutex);
            s.windows.erase(data->id);
        }
        DropPostedFor(*data->queue, handle);
        return nullptr;
    }
    return handle;
}

bool DestroyWindow(WindowHandle window) {
    auto w = LookUp(window);
    if (!w) return false;
    if (w->queue->threadId != GetCurrentThreadId()) {
        SetLastError(kErrorWindowOfOtherThread);
        return false;
    }
    // A procedure that calls DestroyWindow again while handling kWmDestroy gets true here, so the
    // message is not sent a second time and the call does not recurse.
    if (w->destroying) return true;
    w->destroying = true;
    // The window is still in the table, so the procedure can read its extra words one last time.
    w->cls.procedure(window, kWmDestroy, 0, 0);
    {
        WindowSystem& s = System();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.windows.erase(w->id);
    }
    // After the removal from the table, so that posts looking the window up from now on fail and
    // the ones already queued are cleared here.
    DropPostedFor(*w->queue, window);
    return true;
}

bool IsWindow(WindowHandle window) {
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    return FindWindowLocked(s, window) != nullptr;
}

WindowHandle FindWindow(const wchar_t* className, const wchar_t* title) {
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const auto& [id, w] : s.windows) {
        if (w->parent) continue;
        if (className && !EqualsNoCase(w->cls.className, className)) continue;
        if (title && !EqualsNoCase(w->title, title)) continue;
        return ToHandle(id);
    }
    // Reached when no window of this process matches. Another process can be asked about a class
    // only: without a class name the answer is null, and the title plays no part.
    if (!className || !InstanceLock::HeldElsewhere(className)) return nullptr;
    s.otherProcessClass = className;
    return kOtherProcessWindow;
}

void SetOtherProcessRaiser(OtherProcessRaiser raiser) {
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.raiser = raiser;
}

bool SetForegroundWindow(WindowHandle window) {
    // The lowest bit asks for the owned pop-ups as well; there are none here.
    window = ToHandle(HandleValue(window) & ~uintptr_t{1});
    WindowSystem& s = System();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (window == kOtherProcessWindow) {
        // Copied while the lock is held, since FindWindow or SetOtherProcessRaiser on another
        // thread may change both once it is released.
        const OtherProcessRaiser raiser = s.raiser;
        const std::wstring className = s.otherProcessClass;
        // Outside the lock: the raiser talks to another process.
        lock.unlock();
        if (raiser && !className.empty()) raiser(className);
        return true;
    }
    // Null fails here too, as it is not in the table. No error is set.
    if (!FindWindowLocked(s, window)) return false;
    s.foreground = window;
    return true;
}

WindowHandle GetForegroundWindow() {
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    return FindWindowLocked(s, s.foreground) ? s.foreground : nullptr;
}

std::wstring GetClassName(WindowHandle window, size_t maxLength) {
    auto w = LookUp(window);
    if (!w) return std::wstring();
    return w->cls.className.substr(0, maxLength);
}

uint32_t GetWindowThreadId(WindowHandle window) {
    auto w = LookUp(window);
    return w ? w->queue->threadId : 0;
}

bool ShowWindow(WindowHandle window, int command) {
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto w = FindWindowLocked(s, window);
    if (!w) return false;
    const bool was = w->visible;
    // Any command other than kSwHide shows the window.
    w->visible = command != kSwHide;
    // Showing a top-level window activates it, as the device's shell does.
    if (!w->parent) {
        // Hiding the active window leaves none active; no other window is chosen. Child windows do
        // not affect the foreground.
        if (w->visible) s.foreground = window;
        else if (s.foreground == window) s.foreground = nullptr;
    }
    return was;
}

bool IsWindowVisible(WindowHandle window) {
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto w = FindWindowLocked(s, window);
    return w && w->visible;
}

std::wstring GetWindowText(WindowHandle window) {
    auto w = LookUp(window);
    return w ? w->title : std::wstring();
}

bool GetWindowRect(WindowHandle window, WindowRect* out) {
    auto w = LookUp(window);
    if (!w || !out) return false;
    *out = w->rect;
    return true;
}

namespace {

// The extra word at index, or null (with the error set) for a bad window or index.
// Called with the window system's lock held.
intptr_t* ExtraWordLocked(WindowSystem& s, WindowHandle window, int index) {
    auto w = FindWindowLocked(s, window);
    if (!w) {
        SetLastError(kErrorInvalidWindowHandle);
        return nullptr;
    }
    if (index < 0 || static_cast<size_t>(index) >= w->extra.size()) {
        SetLastError(kErrorInvalidIndex);
        return nullptr;
    }
    return &w->extra[static_cast<size_t>(index)];
}

}  // namespace

intptr_t GetWindowLong(WindowHandle window, int index) {
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    const intptr_t* word = ExtraWordLocked(s, window, index);
    // A stored 0 and a failure look alike; only a failure sets the last error, and success does
    // not clear it.
    return word ? *word : 0;
}

intptr_t SetWindowLong(WindowHandle window, int index, intptr_t value) {
    WindowSystem& s = System();
    std::lock_guard<std::mutex> lock(s.mutex);
    intptr_t* word = ExtraWordLocked(s, window, index);
    return word ? std::exchange(*word, value) : 0;
}

bool PostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    const Message m{window, message, wParam, lParam, GetTickCount()};
    if (!window) return PostTo(CurrentQueue(), m);
    auto w = LookUp(window);
    if (!w) return false;
    // The owning thread can end between the lookup and this call; the window is then reported as
    // invalid, just as if the lookup had failed.
    if (!PostTo(w->queue, m)) {
        SetLastError(kErrorInvalidWindowHandle);
        return false;
    }
    return true;
}

intptr_t SendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    auto w = LookUp(window);
    if (!w) return 0;
    // A direct call on the same thread: it does not pass through the queue, so it overtakes
    // everything posted earlier.
    if (w->queue->threadId == GetCurrentThreadId()) return w->cls.procedure(window, message, wParam, lParam);

    const std::shared_ptr<ThreadQueue>& self = CurrentQueue();
    auto call = std::make_shared<SentCall>();
    call->window = window;
    call->message = message;
    call->wParam = wParam;
    call->lParam = lParam;
    call->sender = self;
    {
        std::lock_guard<std::mutex> lock(w->queue->mutex);
        if (w->queue->ended) return 0;
        w->queue->sent.push_back(call);
    }
    w->queue->wake.Set();
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            if (call->done) break;
        }
        // The target may send back to us while we wait.
        ProcessSentMessages(*self);
        {
            // The reply can arrive while those calls run, and a nested wait inside one of them can
            // take its signal. Sleeping without this second look could then last forever.
            std::lock_guard<std::mutex> lock(self->mutex);
            if (call->done) break;
        }
        // A reply set just after the check is not lost: the event stays signalled and the wait
        // returns at once.
        WaitForSingleObject(&self->wake, kInfinite);
    }
    return call->result;
}

bool PostThreadMessage(uint32_t threadId, uint32_t message, uintptr_t wParam, intptr_t lParam) {
    std::shared_ptr<ThreadQueue> queue;
    {
        QueuesByThread& byThread = ThreadQueues();
        std::lock_guard<std::mutex> lock(byThread.mutex);
        auto it = byThread.queues.find(threadId);
        // The pointer is locked here so the queue stays alive while it is posted to after the
        // registry's lock is released. A missing queue is not created, because only its own thread
        // can do that.
        if (it != byThread.queues.end()) queue = it->second.lock();
    }
    if (!queue || !PostTo(queue, Message{nullptr, message, wParam, lParam, GetTickCount()})) {
        SetLastError(kErrorInvalidThreadId);
        return false;
    }
    return true;
}

void PostQuitMessage(int exitCode) {
    const std::shared_ptr<ThreadQueue>& q = CurrentQueue();
    {
        std::lock_guard<std::mutex> lock(q->mutex);
        q->quitPending = true;
        q->quitCode = exitCode;
    }
    q->wake.Set();
}

int GetMessage(Message* out, WindowHandle filter, uint32_t filterMin, uint32_t filterMax) {
    const std::shared_ptr<ThreadQueue>& q = CurrentQueue();
    for (;;) {
        ProcessSentMessages(*q);
        // Checked after the sent messages too: one of them may have destroyed the filter
        // window, and nothing would ever wake this wait for it again.
        if (filter && !IsWindow(filter)) {
            SetLastError(kErrorInvalidWindowHandle);
            return -1;
        }
        {
            std::lock_guard<std::mutex> lock(q->mutex);
            Taken taken = TakeLocked(*q, out, filter, filterMin, filterMax, true);
            if (taken == Taken::Message) return 1;
            if (taken == Taken::Quit) return 0;
        }
        // What arrives may be a sent call or a message the filter rejects, so a wake leads to
        // another round, not to a return.
        WaitForSingleObject(&q->wake, kInfinite);
    }
}

bool PeekMessage(Message* out, WindowHandle filter, uint32_t filterMin, uint32_t filterMax, uint32_t removeFlags) {
    const std::shared_ptr<ThreadQueue>& q = CurrentQueue();
    // Sent calls are answered even when the peek removes nothing, so a thread that only polls
    // still releases its senders.
    ProcessSentMessages(*q);
    std::lock_guard<std::mutex> lock(q->mutex);
    return TakeLocked(*q, out, filter, filterMin, filterMax, (removeFlags & kPmRemove) != 0) != Taken::None;
}

intptr_t DispatchMessage(const Message& message) {
    if (!message.window) return 0;
    auto w = LookUp(message.window);
    // A procedure runs only on the thread that owns its window, so a message copied to another
    // thread gives 0 here.
    if (!w || w->queue->threadId != GetCurrentThreadId()) return 0;
    return w->cls.procedure(message.window, message.message, message.wParam, message.lParam);
}

bool TranslateMessage(const Message& message) {
    if (message.message != kWmKeyDown) return false;
    const std::optional<char16_t> character = KeyCharacter(static_cast<uint32_t>(message.wParam));
    if (!character) return false;
    // The character goes to the back of the queue, behind messages already posted. The result is
    // false if the window is gone by now.
    return PostMessage(message.window, kWmChar, *character, message.lParam);
}

intptr_t DefWindowProc(WindowHandle window, uint32_t message, uintptr_t, intptr_t) {
    if (message == kWmClose) DestroyWindow(window);
    // Without this, a window that leaves painting to the default would be offered the same
    // kWmPaint again and again, and its loop would never sleep.
    if (message == kWmPaint) ValidateRect(window, nullptr);
    return 0;
}

bool InvalidateRect(WindowHandle window, const UpdateRect* rect, bool erase) {
    auto w = LookUp(window);
    if (!w) return false;
    UpdateRect add = rect ? *rect : UpdateRect{0, 0, kWholeWindow, kWholeWindow};
    {
        std::lock_guard<std::mutex> lock(w->queue->mutex);
        // An empty rectangle, such as left 10 and right 10, succeeds without asking for a paint.
        if (add.right <= add.left || add.bottom <= add.top) return true;
        auto [it, added] = w->queue->updates.emplace(HandleValue(window), add);
        UpdateRect& u = it->second;
        if (!added) {
            // The box around both: (0,0,10,10) with (20,20,30,30) gives (0,0,30,30), including the
            // area between them.
            u = UpdateRect{std::min(u.left, add.left), std::min(u.top, add.top), std::max(u.right, add.right),
                           std::max(u.bottom, add.bottom), u.erase};
        }
        // Once a call has asked for erasing, it stays asked for until the rectangle is validated,
        // even if later calls pass false.
        u.erase = u.erase || erase;
    }
    w->queue->wake.Set();
    return true;
}

bool ValidateRect(WindowHandle window, const UpdateRect* rect) {
    auto w = LookUp(window);
    if (!w) return false;
    std::lock_guard<std::mutex> lock(w->queue->mutex);
    auto it = w->queue->updates.find(HandleValue(window));
    if (it == w->queue->updates.end()) return true;
    const UpdateRect& u = it->second;
    // One rectangle per window: only a rectangle that covers it all validates it.
    if (!rect || (rect->left <= u.left && rect->top <= u.top && rect->right >= u.right && rect->bottom >= u.bottom))
        w->queue->updates.erase(it);
    return true;
}

bool GetUpdateRect(WindowHandle window, UpdateRect* out) {
    auto w = LookUp(window);
    if (!w) return false;
    std::lock_guard<std::mutex> lock(w->queue->mutex);
    auto it = w->queue->updates.find(HandleValue(window));
    if (it == w->queue->updates.end()) return false;
    if (out) *out = it->second;
    return true;
}

bool UpdateWindow(WindowHandle window) {
    if (!IsWindow(window)) return false;
    // Sent, not posted, so the paint is handled before this returns and ahead of anything queued.
    // The rectangle stays until the procedure validates it.
    if (GetUpdateRect(window, nullptr)) SendMessage(window, kWmPaint, 0, 0);
    return true;
}

uint32_t WaitForMessage(uint32_t timeoutMs) {
    const std::shared_ptr<ThreadQueue>& q = CurrentQueue();
    uint32_t left = timeoutMs;
    for (;;) {
        ProcessSentMessages(*q);
        {
            std::lock_guard<std::mutex> lock(q->mutex);
            // Nothing is taken out, so the caller still has to fetch the message. A window waiting
            // to paint counts as well, because GetMessage would return a kWmPaint for it.
            if (!q->posted.empty() || q->quitPending || !q->updates.empty()) return kWaitObject0;
        }
        // Tested after the queue, so a timeout of 0 still answers sent calls and looks once.
        if (left == 0) return kWaitTimeout;
        // The wait itself carries its time over when a test swaps the clock; only a wake
        // that brought nothing to take is measured here, slice by slice.
        const uint64_t before = MonotonicMs();
        const bool timedOut = WaitForSingleObject(&q->wake, left) == kWaitTimeout;
        // An endless wait is not counted down; subtracting from kInfinite would turn it into a
        // finite one.
        if (left == kInfinite) continue;
        if (timedOut) {
            left = 0;  // one last look at the queue
            continue;
        }
        const uint64_t now = MonotonicMs();
        // A clock that reads earlier than before counts as no time spent, where the unsigned
        // subtraction would wrap to a huge value.
        const uint64_t spent = now > before ? now - before : 0;
        // With 100 ms asked for and a wake after 30 that brought only a sent call, the next wait
        // lasts 70.
        left = spent >= left ? 0 : static_cast<uint32_t>(left - spent);
    }
}

}  // namespace platform

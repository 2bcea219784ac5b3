#pragma once
// Windows and messages inside the process, in place of the device's window manager:
// named window classes, windows owned by the thread that created them, one message
// queue per thread, post and send, and a message loop. Nothing is drawn here.
#include <cstdint>
#include <string>

#include "platform/ErrorCodes.h"  // its errors go to GetLastError of platform/files/File.h
#include "platform/Handle.h"

namespace platform {

using WindowHandle = Handle;  // null: no window
using WindowProcedure = intptr_t (*)(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

constexpr uint32_t kWmNull = 0x0000;
constexpr uint32_t kWmCreate = 0x0001;
constexpr uint32_t kWmDestroy = 0x0002;
constexpr uint32_t kWmActivate = 0x0006;
constexpr uint32_t kWmPaint = 0x000F;
constexpr uint32_t kWmClose = 0x0010;
constexpr uint32_t kWmQuit = 0x0012;
constexpr uint32_t kWmWindowPosChanged = 0x0047;
constexpr uint32_t kWmUser = 0x0400;
constexpr uint32_t kWmApp = 0x8000;

constexpr uint32_t kClassStyleDoubleClicks = 0x0008;

// PostThreadMessage to a thread without a message queue.
constexpr uint32_t kErrorInvalidThreadId = 1444;

constexpr int kSwHide = 0;
constexpr int kSwShow = 5;

struct WindowClass {
    uint32_t style = 0;
    WindowProcedure procedure = nullptr;
    // Pointer-sized words per window, addressed by GetWindowLong/SetWindowLong index.
    int windowExtraWords = 0;
    Handle instance = nullptr;
    Handle icon = nullptr;
    Handle cursor = nullptr;
    Handle background = nullptr;
    const wchar_t* menuName = nullptr;  // kept for callers; there are no menus
    std::wstring className;             // compared case-insensitively
    // Its top-level windows are seen by FindWindow of other processes on the same device
    // root (the program's main window, for the single-instance rule).
    bool seenByOtherProcesses = false;
};

// What a window's procedure gets as lParam of kWmCreate.
struct CreateParams {
    void* createParams = nullptr;
    WindowHandle parent = nullptr;
    uint32_t style = 0;
    int x = 0, y = 0, width = 0, height = 0;
    const std::wstring* className = nullptr;
    const std::wstring* title = nullptr;
};

// What lParam of kWmWindowPosChanged points to.
struct WindowPos {
    WindowHandle window = nullptr;
    WindowHandle insertAfter = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    uint32_t flags = 0;
};

struct Message {
    WindowHandle window = nullptr;  // null for a message to the thread
    uint32_t message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    uint32_t time = 0;  // tick count when posted
};

// The standard arrow cursor (a fixed handle: there is no pointer on screen).
Handle LoadArrowCursor();

// False when the name is taken (kErrorClassAlreadyExists) or the class has no name or
// procedure (87).
bool RegisterClass(const WindowClass& windowClass);
// False when missing or while windows of the class exist.
bool UnregisterClass(const std::wstring& className);
bool GetClassInfo(const std::wstring& className, WindowClass* out);

// Creates a window owned by the calling thread; its procedure gets kWmCreate with a
// CreateParams before this returns (a result of -1 cancels the creation). Null on failure.
WindowHandle CreateWindow(const std::wstring& className, const std::wstring& title, uint32_t style = 0,
                          int x = 0, int y = 0, int width = 0, int height = 0,
                          WindowHandle parent = nullptr, void* createParams = nullptr);
// Only the owning thread may destroy a window: kWmDestroy, then the handle is invalid
// and its queued messages are dropped.
bool DestroyWindow(WindowHandle window);
bool IsWindow(WindowHandle window);
// First top-level window, in creation order, whose class and title match (null: any);
// both compared case-insensitively. Without one, a window of another process on the same
// device root whose class asks to be seen answers as kOtherProcessWindow.
WindowHandle FindWindow(const wchar_t* className, const wchar_t* title);
// Stands for a window of another process; SetForegroundWindow on it succeeds and asks,
// through the installed raiser, the process that holds the class FindWindow last answered
// for to raise its window (nothing without a raiser).
extern const WindowHandle kOtherProcessWindow;
// The host installs one when another process's window can be reached (an X display);
// null removes it.
using OtherProcessRaiser = void (*)(const std::wstring& className);
void SetOtherProcessRaiser(OtherProcessRaiser raiser);
uint32_t GetWindowThreadId(WindowHandle window);  // 0 for no window
// The active top-level window: the last one shown or made foreground. False for no window.
bool SetForegroundWindow(WindowHandle window);
WindowHandle GetForegroundWindow();  // null when none or gone
// The class name as registered, cut to maxLength characters; empty for no window.
std::wstring GetClassName(WindowHandle window, size_t maxLength);
// Returns whether the window was visible before.
bool ShowWindow(WindowHandle window, int command);
bool IsWindowVisible(WindowHandle window);
std::wstring GetWindowText(WindowHandle window);
// The rectangle given at creation; false for no window.
struct WindowRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};
bool GetWindowRect(WindowHandle window, WindowRect* out);

// Extra words; 0 with kErrorInvalidIndex when out of range. Set returns the old value.
intptr_t GetWindowLong(WindowHandle window, int index);
intptr_t SetWindowLong(WindowHandle window, int index, intptr_t value);

// To the window's owning thread; a null window posts to the calling thread.
bool PostMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Runs the procedure directly on the owning thread; from another thread queues the
// call and waits for its result, handling messages sent to the caller meanwhile.
// 0 when the window is gone or its thread has ended.
intptr_t SendMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// A message for the thread itself (window null). As on the device, the thread must have
// its queue first (any message function, PeekMessage for one that only wants to be
// reachable): false with kErrorInvalidThreadId before that and after the thread ended.
bool PostThreadMessage(uint32_t threadId, uint32_t message, uintptr_t wParam, intptr_t lParam);
// Makes the calling thread's GetMessage return 0 once its posted messages are taken.
void PostQuitMessage(int exitCode);

// Blocks for the next posted message of the calling thread (only the filter window's
// when one is given; numbers in [filterMin, filterMax] unless both are 0), handling
// sent messages while waiting. 1 for a message, 0 for kWmQuit (posted, or pending from
// PostQuitMessage whatever the filter), -1 when the filter is not a window (also when a
// sent message destroys it during the wait).
int GetMessage(Message* out, WindowHandle filter = nullptr, uint32_t filterMin = 0, uint32_t filterMax = 0);
constexpr uint32_t kPmNoRemove = 0;
constexpr uint32_t kPmRemove = 1;
bool PeekMessage(Message* out, WindowHandle filter = nullptr, uint32_t filterMin = 0, uint32_t filterMax = 0,
                 uint32_t removeFlags = kPmRemove);
// Calls the message's window procedure; 0 for thread messages and stale windows.
intptr_t DispatchMessage(const Message& message);
// A key press that types a character (see KeyInput.h) posts kWmChar after it; true then.
bool TranslateMessage(const Message& message);
// The default procedure: kWmClose destroys the window, kWmPaint validates it; every
// message gives 0.
intptr_t DefWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// A window's update rectangle: what it must paint on its next kWmPaint. kWmPaint comes
// when nothing else is queued for the thread, and keeps coming until the window
// validates the rectangle (BeginPaint of platform/gdi, ValidateRect, DefWindowProc).
constexpr int32_t kWholeWindow = 0x7FFF;
struct UpdateRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    bool erase = false;
};
// Null rect: the whole window. Rectangles add up to their bounding box.
bool InvalidateRect(WindowHandle window, const UpdateRect* rect, bool erase);
// Null rect, or one covering the update rectangle, validates it.
bool ValidateRect(WindowHandle window, const UpdateRect* rect);
// False when nothing waits to be painted.
bool GetUpdateRect(WindowHandle window, UpdateRect* out);
// Sends kWmPaint now when something waits to be painted.
bool UpdateWindow(WindowHandle window);

// Waits (through the platform clock) until the calling thread has a posted message
// or quit pending, handling sent messages meanwhile. kWaitObject0 or kWaitTimeout.
uint32_t WaitForMessage(uint32_t timeoutMs);

}  // namespace platform

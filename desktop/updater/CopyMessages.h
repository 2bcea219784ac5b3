#pragma once
// The messages through which the transfer reports to the progress dialog, passed on by the
// forwarder thread, and the dialog's results.
#include <cstdint>

#include "platform/windows/Window.h"

constexpr uint32_t WM_APP_PROGRESS = platform::kWmApp + 0x101;   // wParam percent of the file, lParam bytes
constexpr uint32_t WM_APP_FAILED = platform::kWmApp + 0x102;     // wParam ticks, lParam error code
constexpr uint32_t WM_APP_STOPPED = platform::kWmApp + 0x103;    // wParam ticks
constexpr uint32_t WM_APP_FILE_DONE = platform::kWmApp + 0x110;  // wParam ticks
constexpr uint32_t WM_APP_ALL_DONE = platform::kWmApp + 0x111;   // wParam ticks
constexpr uint32_t WM_APP_FINISH = platform::kWmApp + 0x112;

// Dialog results: 0 after the transfer's own end, 1 when the worker could not start, 2 when
// the dialog was closed (the worker's WM_CLOSE, or the user).
constexpr int kCopyResultDone = 0;
constexpr int kCopyResultNoWorker = 1;
constexpr int kCopyResultCancelled = 2;

// The product name: the title of the dialog and of every message box.
inline constexpr wchar_t kProductName[] = L"qelmo";

/*
 * Gives names to the numbers the platform layer reports as its last error, so callers compare
 * against a name instead of a literal. The values match the Win32 system error codes, so they are
 * fixed by that numbering and the gaps between them are normal.
 */
#pragma once
// The device's error codes, as GetLastError (platform/files/File.h) and VirtualLastError
// (platform/memory/VirtualMemory.h) give them. One list for the whole layer.
#include <cstdint>

namespace platform {

constexpr uint32_t kErrorSuccess = 0;
constexpr uint32_t kErrorFileNotFound = 2;
constexpr uint32_t kErrorPathNotFound = 3;
constexpr uint32_t kErrorTooManyOpenFiles = 4;
constexpr uint32_t kErrorAccessDenied = 5;
constexpr uint32_t kErrorNotEnoughMemory = 8;
constexpr uint32_t kErrorNoMoreFiles = 18;
constexpr uint32_t kErrorGenFailure = 31;
constexpr uint32_t kErrorSharingViolation = 32;
constexpr uint32_t kErrorNotSupported = 50;
constexpr uint32_t kErrorFileExists = 80;
constexpr uint32_t kErrorInvalidParameter = 87;
constexpr uint32_t kErrorDiskFull = 112;
constexpr uint32_t kErrorInsufficientBuffer = 122;
constexpr uint32_t kErrorInvalidName = 123;
constexpr uint32_t kErrorNegativeSeek = 131;
constexpr uint32_t kErrorDirNotEmpty = 145;
// In Win32 this can also be set by a successful call, for example when CREATE_ALWAYS replaces an
// existing file, so the code alone does not prove failure.
constexpr uint32_t kErrorAlreadyExists = 183;
constexpr uint32_t kErrorFilenameTooLong = 206;
constexpr uint32_t kErrorDirectory = 267;  // not a folder
constexpr uint32_t kErrorInvalidAddress = 487;
constexpr uint32_t kErrorOperationAborted = 995;

// Windows and messages.
constexpr uint32_t kErrorInvalidWindowHandle = 1400;
constexpr uint32_t kErrorWindowOfOtherThread = 1408;
constexpr uint32_t kErrorClassAlreadyExists = 1410;
constexpr uint32_t kErrorClassDoesNotExist = 1411;
constexpr uint32_t kErrorClassHasWindows = 1412;
constexpr uint32_t kErrorInvalidIndex = 1413;

}  // namespace platform

#pragma once
// The copier's view of the remote API: the connection and the thin device calls it uses.
// RemoteApi implements it over the loaded library; the worker's tests use a fake.
#include <cstdint>
#include <string>

#include "desktop/remote/RapiTypes.h"

class IRemoteApi {
public:
    virtual ~IRemoteApi() = default;

    [[nodiscard]] virtual bool Connect() = 0;
    [[nodiscard]] virtual bool Disconnect() = 0;
    virtual bool IsConnected() const = 0;

    // Device paths ("\Mounted Volume\sub\a.txt"); each call forwards to one entry point.
    [[nodiscard]] virtual bool CreateDirectory(const std::wstring& path) = 0;
    // InvalidHandle() on failure.
    virtual rapi::Handle CreateFile(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
                                    uint32_t attributes) = 0;
    [[nodiscard]] virtual bool WriteFile(rapi::Handle file, const void* buffer, uint32_t count, uint32_t* written) = 0;
    [[nodiscard]] virtual bool DeleteFile(const std::wstring& path) = 0;
    virtual bool SetFileAttributes(const std::wstring& path, uint32_t attributes) = 0;
    // The low part; the high part into high.
    virtual uint32_t GetFileSize(rapi::Handle file, uint32_t* high) = 0;
    virtual rapi::Handle FindFirstFile(const std::wstring& pattern, rapi::FindData* out) = 0;
    // False at the end of the search.
    virtual bool FindNextFile(rapi::Handle search, rapi::FindData* out) = 0;
    virtual bool FindClose(rapi::Handle search) = 0;
    virtual bool CloseHandle(rapi::Handle handle) = 0;
    virtual uint32_t GetLastError() = 0;
    // The function of the device-side library; the output block is the caller's, given back
    // through FreeBuffer.
    virtual rapi::HResult Invoke(const std::wstring& library, const std::wstring& function, uint32_t inSize,
                                 const uint8_t* in, uint32_t* outSize, uint8_t** out) = 0;
    virtual void FreeBuffer(uint8_t* buffer) = 0;
};

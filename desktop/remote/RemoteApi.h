#pragma once
// The binding of the remote API library. It loads the library only by its full path (a
// relative or bare name is refused, so no search order can bring another library in),
// takes all 23 entry points or none, and keeps the library loaded once loaded. The
// process-wide instance uses the library path fixed when the program was configured.
#include <memory>
#include <string>

#include "desktop/remote/IRemoteApi.h"

class RemoteApi : public IRemoteApi {
public:
    // How long Connect waits for the library's start event.
    static constexpr uint32_t kConnectWaitMs = 4000;

    // Created on first use with DefaultLibraryPath(); destroyed at exit.
    static RemoteApi& Instance();
    // The stand-in's place in the build or install tree.
    static const char* DefaultLibraryPath();

    explicit RemoteApi(std::string libraryPath);
    // Ends a connection that is still open.
    ~RemoteApi() override;
    RemoteApi(const RemoteApi&) = delete;
    RemoteApi& operator=(const RemoteApi&) = delete;

    // True at once when connected; false when the library cannot be loaded (nothing is
    // called then), or when the start is refused, its event does not come in time or the
    // connection reports failure (after CeRapiUninit).
    bool Connect() override;
    // False when not connected or when CeRapiUninit fails (the flag stays set).
    bool Disconnect() override;
    bool IsConnected() const override { return connected_; }

    // Without a loaded library each call fails as the library would (false, invalid
    // handle, E_FAIL).
    bool CreateDirectory(const std::wstring& path) override;
    rapi::Handle CreateFile(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
                            uint32_t attributes) override;
    bool WriteFile(rapi::Handle file, const void* buffer, uint32_t count, uint32_t* written) override;
    bool DeleteFile(const std::wstring& path) override;
    bool SetFileAttributes(const std::wstring& path, uint32_t attributes) override;
    uint32_t GetFileSize(rapi::Handle file, uint32_t* high) override;
    rapi::Handle FindFirstFile(const std::wstring& pattern, rapi::FindData* out) override;
    bool FindNextFile(rapi::Handle search, rapi::FindData* out) override;
    bool FindClose(rapi::Handle search) override;
    bool CloseHandle(rapi::Handle handle) override;
    uint32_t GetLastError() override;
    rapi::HResult Invoke(const std::wstring& library, const std::wstring& function, uint32_t inSize,
                         const uint8_t* in, uint32_t* outSize, uint8_t** out) override;
    void FreeBuffer(uint8_t* buffer) override;

    const std::string& GetLibraryPath() const { return libraryPath_; }

private:
    struct EntryPoints;

    // Loads the library and takes its entry points once; false (nothing kept) when the path
    // is not absolute, the library does not load, or it lacks an entry point.
    bool Load();

    std::string libraryPath_;
    void* library_ = nullptr;
    std::unique_ptr<EntryPoints> api_;
    bool connected_ = false;
};

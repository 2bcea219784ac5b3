#pragma once
// An IRemoteApi over an in-memory device tree, for the copier's tests: every call is
// logged by name, any call can be made to fail at its n-th time, and the helper's answer
// to Invoke is scripted (result and output block), with what Invoke was given kept.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/remote/IRemoteApi.h"

namespace testsupport {

class FakeRemoteApi : public IRemoteApi {
public:
    struct Entry {
        std::wstring path;  // as created
        bool folder = false;
        bool readOnly = false;
        std::vector<uint8_t> data;
    };
    struct InvokeCall {
        std::wstring library, function;
        uint32_t inSize = 0;
        std::vector<uint8_t> in;
    };

    FakeRemoteApi();
    ~FakeRemoteApi() override;

    // The tree; folders on the way are made.
    void AddFolder(const std::wstring& path);
    void AddFile(const std::wstring& path, std::vector<uint8_t> data = {}, bool readOnly = false);
    const Entry* Find(const std::wstring& path) const;
    bool Exists(const std::wstring& path) const { return Find(path) != nullptr; }

    // The n-th call (from 1) of the named operation fails ("DeleteFile", "CreateFile", ...).
    void FailAt(const std::string& call, int n) { failAt_[call] = n; }
    // The calls by name, in order, each with its first argument where it has one.
    const std::vector<std::string>& Calls() const { return calls_; }
    int Count(const std::string& call) const;
    int OpenHandles() const { return static_cast<int>(files_.size() + searches_.size()); }

    // Invoke's answer: the result and the output block (none: no block).
    rapi::HResult invokeResult = rapi::kOk;
    std::optional<std::vector<uint8_t>> invokeOutput;
    std::vector<InvokeCall> invokes;
    int buffersOut = 0;
    uint32_t errorOnFailure = 5;

    bool Connect() override;
    bool Disconnect() override;
    bool IsConnected() const override { return connected_; }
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

    bool connectResult = true;
    bool disconnectResult = true;

private:
    // Logs the call; true when it is to fail (the last error is set then).
    bool Enter(const std::string& call, const std::wstring& argument = L"");
    static std::wstring Key(const std::wstring& path);
    rapi::Handle NewHandle();
    bool FillFound(rapi::Handle search, rapi::FindData* out);

    std::map<std::wstring, Entry> entries_;
    std::map<std::string, int> failAt_;
    std::map<std::string, int> counts_;
    std::vector<std::string> calls_;
    std::map<uintptr_t, std::wstring> files_;
    struct Search {
        std::vector<std::wstring> names;
        size_t next = 0;
    };
    std::map<uintptr_t, Search> searches_;
    std::vector<uint8_t*> blocks_;
    uintptr_t nextHandle_ = 1;
    uint32_t lastError_ = 0;
    bool connected_ = false;
};

}  // namespace testsupport

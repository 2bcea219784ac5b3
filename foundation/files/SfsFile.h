#pragma once
// IDataFile over the handle functions of the archive file system: the path may name an
// archive entry or a plain file. Entries have a fixed size: SetSize always fails and
// writes stop at the entry's end.
#include "foundation/files/IDataFile.h"
#include "platform/Handle.h"

class SfsFile : public IDataFile {
public:
    SfsFile() = default;
    ~SfsFile() override;  // closes
    SfsFile(const SfsFile&) = delete;
    SfsFile& operator=(const SfsFile&) = delete;

    // False at once while the archive file system is not set up (no SfsModuleInit).
    bool Open(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
              uint32_t attributes) override;
    bool IsOpen() const override;
    bool Close() override;
    uint32_t Seek(int32_t distance, uint32_t origin) override;
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void* buffer, uint32_t count) override;
    uint32_t GetSize() override;
    bool SetSize(uint32_t size) override;

    // The same operations on a bare handle, for readers that keep only the handle.
    // OpenHandle stores whatever the archive open returned (also the invalid handle).
    static bool OpenHandle(platform::Handle& handle, const std::wstring& path, uint32_t access, uint32_t share,
                           uint32_t creation, uint32_t attributes);
    // True for an invalid handle; the handle is invalid afterwards either way.
    static bool CloseHandle(platform::Handle& handle);
    // Size by seeking to the end and back to the remembered position.
    static uint32_t GetSize(platform::Handle handle);
    // Origin 1 current, 2 end, anything else the beginning.
    static uint32_t SeekHandle(platform::Handle handle, int32_t distance, uint32_t origin);
    // The number of bytes actually read.
    static uint32_t ReadHandle(platform::Handle handle, void* buffer, uint32_t count);

private:
    platform::Handle handle_ = platform::kInvalidHandle;
};

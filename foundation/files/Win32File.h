#pragma once
// IDataFile over a plain file of the platform.
#include <memory>

#include "foundation/files/IDataFile.h"

namespace platform {
class File;
}

class Win32File : public IDataFile {
public:
    Win32File();
    // Opens at once; IsOpen tells whether it worked.
    Win32File(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation, uint32_t attributes);
    ~Win32File() override;  // closes
    Win32File(const Win32File&) = delete;
    Win32File& operator=(const Win32File&) = delete;

    bool Open(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
              uint32_t attributes) override;
    bool IsOpen() const override;
    bool Close() override;
    uint32_t Seek(int32_t distance, uint32_t origin) override;
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void* buffer, uint32_t count) override;
    uint32_t GetSize() override;
    // Seeks to size from the beginning and ends the file there.
    bool SetSize(uint32_t size) override;

    // Seek on a bare platform file (null fails): origin 1 current, 2 end, anything else
    // the beginning.
    static uint32_t SeekHandle(platform::File* file, int32_t distance, uint32_t origin);

private:
    std::unique_ptr<platform::File> file_;  // null while closed
};

#pragma once
// A stream over a plain file of the platform.
#include <memory>

#include "engine/mapdb/network/IMapFileStream.h"

namespace platform {
class File;
}

class Win32Stream : public IMapFileStream {
public:
    Win32Stream();
    ~Win32Stream() override;
    Win32Stream(const Win32Stream&) = delete;
    Win32Stream& operator=(const Win32Stream&) = delete;

    void Open(const std::wstring& path, int mode) override;
    [[nodiscard]] bool Seek(int64_t offset, int origin) override;
    // A successful read of no bytes sets the end-of-file flag.
    [[nodiscard]] bool Read(void* buffer, uint32_t count) override;
    [[nodiscard]] bool Write(const void* buffer, uint32_t count) override;
    bool IsOpen() const override;
    int64_t Tell() override;
    bool Close() override;

    bool IsEndOfFile() const { return endOfFile_; }

private:
    std::unique_ptr<platform::File> file_;
    bool endOfFile_ = false;
};

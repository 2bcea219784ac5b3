#pragma once
// A stream with the C runtime's open modes ("rb", "wb", "r+b" falling back to "w+b",
// "w+b"), kept as the base of the whole-file archive stream.
#include <memory>

#include "engine/mapdb/network/IMapFileStream.h"

namespace platform {
class File;
}

class CrtStream : public IMapFileStream {
public:
    CrtStream();
    ~CrtStream() override;
    CrtStream(const CrtStream&) = delete;
    CrtStream& operator=(const CrtStream&) = delete;

    void Open(const std::wstring& path, int mode) override;
    [[nodiscard]] bool Seek(int64_t offset, int origin) override;
    [[nodiscard]] bool Read(void* buffer, uint32_t count) override;
    [[nodiscard]] bool Write(const void* buffer, uint32_t count) override;
    bool IsOpen() const override;
    int64_t Tell() override;
    bool Close() override;

private:
    std::unique_ptr<platform::File> file_;
};

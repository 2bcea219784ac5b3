#pragma once
// A read-only stream through the archive file system: archive entries and plain files
// alike. It cannot tell its position (Tell is -1), so a page cache on it reads every page
// it is asked for.
#include "engine/mapdb/network/IMapFileStream.h"
#include "platform/Handle.h"

class SfsStream : public IMapFileStream {
public:
    SfsStream();
    ~SfsStream() override;
    SfsStream(const SfsStream&) = delete;
    SfsStream& operator=(const SfsStream&) = delete;

    // Mode 0 only; other modes leave the stream closed.
    void Open(const std::wstring& path, int mode) override;
    [[nodiscard]] bool Seek(int64_t offset, int origin) override;
    [[nodiscard]] bool Read(void* buffer, uint32_t count) override;
    [[nodiscard]] bool Write(const void* buffer, uint32_t count) override;
    bool IsOpen() const override;
    int64_t Tell() override { return -1; }
    bool Close() override;

    // Objects alive in the process.
    static int LiveCount();

private:
    platform::Handle handle_;
};

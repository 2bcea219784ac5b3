#pragma once
// A file read whole into memory through the archive file system (read-only). The buffer
// holds one more byte than the file, always 0. Seeking outside the content closes the
// stream's window (IsOpen false) until a seek brings it back; reads never pass the end.
#include <cstdint>
#include <memory>

#include "engine/mapdb/network/CrtStream.h"

class SfsBufferStream : public CrtStream {
public:
    SfsBufferStream();
    ~SfsBufferStream() override;

    // Mode 0 only, and only while the archive file system is set up.
    void Open(const std::wstring& path, int mode) override;
    // Origin 0: start + offset; 1: current + offset; 2: start + size - offset.
    [[nodiscard]] bool Seek(int64_t offset, int origin) override;
    // A read that would pass the end transfers what is there and fails.
    [[nodiscard]] bool Read(void* buffer, uint32_t count) override;
    [[nodiscard]] bool Write(const void* buffer, uint32_t count) override;
    const uint8_t* GetBuffer() const override { return buffer_.get(); }
    bool IsOpen() const override;
    int64_t Tell() override { return position_; }
    bool Close() override;

    uint32_t Size() const { return size_; }

private:
    std::unique_ptr<uint8_t[]> buffer_;
    int64_t position_ = 0;
    uint32_t size_ = 0;
};

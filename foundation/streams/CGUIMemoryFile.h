#pragma once
// Stream over a caller-owned buffer; the buffer must outlive the stream.
#include "foundation/streams/CGUIStream.h"

class CGUIMemoryFile : public CGUIStream {
public:
    // Open when flags hold kRead and/or kWrite and buffer and size are non-zero.
    CGUIMemoryFile(void* buffer, uint32_t size, uint32_t flags);
    ~CGUIMemoryFile() override;

    uint32_t ReadBytes(void* buffer, uint32_t count) override;
    uint32_t ReadShorts(uint16_t* values, uint32_t count) override;
    uint32_t ReadLongs(uint32_t* values, uint32_t count) override;
    uint32_t WriteBytes(const void* buffer, uint32_t count) override;
    uint32_t WriteShorts(const uint16_t* values, uint32_t count) override;
    uint32_t WriteLongs(const uint32_t* values, uint32_t count) override;
    bool Seek(int32_t offset, int origin) override;
    uint32_t GetSize() override;
    uint32_t GetPosition() override;

private:
    uint32_t size_ = 0;
    unsigned char* buffer_ = nullptr;
    uint32_t position_ = 0;
};

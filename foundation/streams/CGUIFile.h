#pragma once
// Stream over a file of the device, opened by its 8-bit (code page 1252) device path.
#include <memory>

#include "foundation/streams/CGUIStream.h"

namespace platform {
class File;
}

class CGUIFile : public CGUIStream {
public:
    // flags & 3: 3 "r+b" (existing file, read and write), 2 "wb" (create or truncate),
    // 1 "rb"; flags & kSwapped swaps values. Not open (status 1) when neither bit is set
    // or the file cannot be opened. A name without leading "\" is taken from the root.
    CGUIFile(const char* path, uint32_t flags);
    ~CGUIFile() override;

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
    uint32_t RawRead(void* buffer, uint32_t count);
    uint32_t RawWrite(const void* buffer, uint32_t count);

    std::unique_ptr<platform::File> file_;
};

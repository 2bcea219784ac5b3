#pragma once
// A read-only CGUIStream over a window of an IDataFile, from the file's current position:
// the rest of the file, or a block that a 32-bit little-endian length introduces. The
// stream reads from where the file stands, so a second stream over the same file goes
// on where the first stopped. The file is not owned and not closed.
#include <cstdint>

#include "foundation/streams/CGUIStream.h"

class IDataFile;

class DataFileStream : public CGUIStream {
public:
    // The window never reaches past the file's end, whatever the length says. A file that
    // is not open gives a stream that is not open.
    DataFileStream(IDataFile& file, bool lengthPrefixed);
    ~DataFileStream() override;

    // Fewer bytes than asked remain in the window (or arrive): status 4, and what there is
    // is read. The value reads take whole values only.
    uint32_t ReadBytes(void* buffer, uint32_t count) override;
    uint32_t ReadShorts(uint16_t* values, uint32_t count) override;
    uint32_t ReadLongs(uint32_t* values, uint32_t count) override;
    // Read-only: nothing is written.
    uint32_t WriteBytes(const void* buffer, uint32_t count) override;
    uint32_t WriteShorts(const uint16_t* values, uint32_t count) override;
    uint32_t WriteLongs(const uint32_t* values, uint32_t count) override;
    // Origin 0 from the window's start, 1 from the position, 2 back from its end. A target
    // outside the window is moved to its nearer edge and gives false.
    bool Seek(int32_t offset, int origin) override;
    uint32_t GetSize() override;
    uint32_t GetPosition() override;

private:
    uint32_t FilePosition();
    uint32_t ReadValues(void* values, uint32_t count, uint32_t width);

    IDataFile& file_;
    uint32_t start_ = 0;
    uint32_t end_ = 0;
};

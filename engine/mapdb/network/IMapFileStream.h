#pragma once
// The small stream family through which the routing network reads its graph, position
// and page index files. Open modes (plain files):
//   0 read, open existing            1 write, open always
//   2 read and write, open always    3 read and write, truncate existing
//   4 as 2, deleted on close         5 as 3, deleted on close
#include <cstdint>
#include <memory>
#include <string>

class IMapFileStream {
public:
    virtual ~IMapFileStream() = default;

    // Success is asked with IsOpen.
    virtual void Open(const std::wstring& path, int mode) = 0;
    // Origin 0 from the start, 1 from the current position, 2 from the end.
    [[nodiscard]] virtual bool Seek(int64_t offset, int origin) = 0;
    // True when all count bytes were read.
    [[nodiscard]] virtual bool Read(void* buffer, uint32_t count) = 0;
    [[nodiscard]] virtual bool Write(const void* buffer, uint32_t count) = 0;
    // The whole content in memory, or null.
    virtual const uint8_t* GetBuffer() const { return nullptr; }
    virtual bool IsOpen() const = 0;
    // Current position, -1 when the stream cannot tell.
    virtual int64_t Tell() = 0;
    virtual bool Close() = 0;
};

// Close, then Open on the path only; returns IsOpen.
[[nodiscard]] bool OpenPath(IMapFileStream& stream, const std::wstring& path, int mode);

// An archive stream when inArchive is set, else a plain file stream, opened through the
// data-folder search (OpenWithSearchPath). Never null; the caller asks IsOpen.
std::unique_ptr<IMapFileStream> CreateMapFileStream(const std::wstring& path, int mode, bool inArchive);

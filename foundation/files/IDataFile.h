#pragma once
// The file interface through which engine components read their data files, whether a
// file lies in the file system (Win32File) or inside a mounted archive (SfsFile).
// Open takes selectors, each an index into a fixed table of the platform's flags:
//   access      0 read, 1 write, 2 read and write
//   share       0 none, 1 read, 2 read and write, 3 read and write (and delete, SfsFile)
//   creation    0 create new, 1 create always, 2 open existing, 3 open always
//   attributes  0 none, 1 sequential scan, 2 random access
// A selector outside its table fails the open. Nothing here throws or logs: failures
// show as results only.
#include <cstdint>
#include <string>

class IDataFile {
public:
    virtual ~IDataFile() {}

    virtual bool Open(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
                      uint32_t attributes) = 0;
    virtual bool IsOpen() const = 0;
    // Leaves the object closed whatever the result; true for a closed object.
    virtual bool Close() = 0;
    // Origin 1 current, 2 end, anything else the beginning. New position, or
    // kDataFileSeekFailed.
    virtual uint32_t Seek(int32_t distance, uint32_t origin) = 0;
    virtual uint32_t Read(void* buffer, uint32_t count) = 0;
    virtual uint32_t Write(const void* buffer, uint32_t count) = 0;
    virtual uint32_t GetSize() = 0;
    virtual bool SetSize(uint32_t size) = 0;
};

constexpr uint32_t kDataFileSeekFailed = 0xFFFFFFFFu;
constexpr uint32_t kDataFileSizeFailed = 0xFFFFFFFFu;

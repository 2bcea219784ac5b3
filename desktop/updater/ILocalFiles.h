#pragma once
// The PC's own files, by host path ("/opt/update/update_files/a.txt"), never through the
// device-root mapping: the update's source tree and the helper library.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ILocalFile {
public:
    virtual ~ILocalFile() = default;
    virtual uint64_t Size() const = 0;
    // Up to count bytes into buffer; false with the error code on a failed read.
    [[nodiscard]] virtual bool Read(void* buffer, uint32_t count, uint32_t* got) = 0;
};

struct LocalEntry {
    std::wstring name;
    bool folder = false;
    // A symbolic link (to a folder or to nothing): never entered.
    bool link = false;
    uint64_t size = 0;  // of a file
    // The host name is no UTF-8: its wide form would name another file.
    bool unmappableName = false;
};

class ILocalFiles {
public:
    virtual ~ILocalFiles() = default;
    // For reading; null with the error code (5 no permission, 2 missing, ...) on failure.
    virtual std::unique_ptr<ILocalFile> OpenForReading(const std::wstring& path) = 0;
    virtual bool IsFolder(const std::wstring& path) = 0;
    // The entries of a folder ("." and ".." not among them); false when it cannot be read.
    [[nodiscard]] virtual bool ListFolder(const std::wstring& path, std::vector<LocalEntry>* out) = 0;
    // The error code of the calling thread's last failure here.
    virtual uint32_t LastError() const = 0;
};

// Through std::filesystem and the host's file calls.
class HostLocalFiles : public ILocalFiles {
public:
    std::unique_ptr<ILocalFile> OpenForReading(const std::wstring& path) override;
    bool IsFolder(const std::wstring& path) override;
    bool ListFolder(const std::wstring& path, std::vector<LocalEntry>* out) override;
    uint32_t LastError() const override;
};

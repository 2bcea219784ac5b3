#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "desktop/updater/ILocalFiles.h"
#include "platform/ErrorCodes.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

thread_local uint32_t tLastError = 0;

class HostLocalFile : public ILocalFile {
public:
    HostLocalFile(int fd, uint64_t size) : fd_(fd), size_(size) {}
    ~HostLocalFile() override { ::close(fd_); }
    HostLocalFile(const HostLocalFile&) = delete;
    HostLocalFile& operator=(const HostLocalFile&) = delete;

    uint64_t Size() const override { return size_; }
    bool Read(void* buffer, uint32_t count, uint32_t* got) override {
        *got = 0;
        auto* at = static_cast<uint8_t*>(buffer);
        while (*got < count) {
            const ssize_t n = ::read(fd_, at + *got, count - *got);
            if (n < 0) {
                if (errno == EINTR) continue;
                tLastError = platform::ErrnoToError(errno);
                return false;
            }
            if (n == 0) break;
            *got += static_cast<uint32_t>(n);
        }
        return true;
    }

private:
    int fd_;
    uint64_t size_;
};

}  // namespace

std::unique_ptr<ILocalFile> HostLocalFiles::OpenForReading(const std::wstring& path) {
    const std::string host = platform::WideToUtf8(path);
    const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        tLastError = platform::ErrnoToError(errno);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        tLastError = S_ISDIR(info.st_mode) ? platform::kErrorAccessDenied : platform::ErrnoToError(errno);
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<HostLocalFile>(fd, static_cast<uint64_t>(info.st_size));
}

bool HostLocalFiles::IsFolder(const std::wstring& path) {
    std::error_code ec;
    return std::filesystem::is_directory(platform::WideToUtf8(path), ec);
}

bool HostLocalFiles::ListFolder(const std::wstring& path, std::vector<LocalEntry>* out) {
    out->clear();
    std::error_code ec;
    std::filesystem::directory_iterator it(platform::WideToUtf8(path), ec);
    if (ec) {
        tLastError = platform::ErrnoToError(ec.value());
        return false;
    }
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        LocalEntry entry;
        const std::string name = it->path().filename().string();
        entry.name = platform::Utf8ToWide(name);
        entry.unmappableName = !platform::IsValidUtf8(name);
        std::error_code ignored;
        entry.link = it->is_symlink(ignored);
        entry.folder = it->is_directory(ignored);
        if (!entry.folder) {
            const auto size = it->file_size(ignored);
            entry.size = ignored ? 0 : static_cast<uint64_t>(size);
        }
        out->push_back(std::move(entry));
    }
    if (ec) {
        tLastError = platform::ErrnoToError(ec.value());
        return false;
    }
    return true;
}

uint32_t HostLocalFiles::LastError() const { return tLastError; }

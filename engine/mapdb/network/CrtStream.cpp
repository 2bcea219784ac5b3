/*
 * Maps the numbered open modes to platform file calls and passes seeks, reads and writes on to the
 * one file it owns. A null file_ stands for a closed stream: the calls then fail, and an unknown
 * mode leaves it null too.
 */
#include "engine/mapdb/network/CrtStream.h"

#include "platform/files/File.h"

namespace {

constexpr uint32_t kReadWrite = platform::kGenericRead | platform::kGenericWrite;
constexpr uint32_t kShareAll = platform::kShareRead | platform::kShareWrite;

std::unique_ptr<platform::File> OpenRuntimeMode(const std::wstring& path, int mode) {
    switch (mode) {
        case 0:  // "rb"
            return platform::File::Open(path, platform::kGenericRead, kShareAll, platform::Creation::OpenExisting);
        case 1:  // "wb"
            return platform::File::Open(path, platform::kGenericWrite, kShareAll, platform::Creation::CreateAlways);
        case 2:
        case 4: {  // "r+b", else "w+b"
            // An existing file keeps its content; one is created only when this open fails.
            auto file = platform::File::Open(path, kReadWrite, kShareAll, platform::Creation::OpenExisting);
            if (file) return file;
            return platform::File::Open(path, kReadWrite, kShareAll, platform::Creation::CreateAlways);
        }
        case 3:
        case 5:  // "w+b"
            return platform::File::Open(path, kReadWrite, kShareAll, platform::Creation::CreateAlways);
        default:
            return nullptr;
    }
}

}  // namespace

CrtStream::CrtStream() = default;

CrtStream::~CrtStream() { CrtStream::Close(); }

// The new file is opened before the old one is released, and a failed open still drops the old
// one.
void CrtStream::Open(const std::wstring& path, int mode) { file_ = OpenRuntimeMode(path, mode); }

bool CrtStream::Seek(int64_t offset, int origin) {
    // The range is checked first, as the origin is cast straight to the platform's enum.
    if (!file_ || origin < 0 || origin > 2) return false;
    return file_->Seek(offset, static_cast<platform::SeekOrigin>(origin)) >= 0;
}

bool CrtStream::Read(void* buffer, uint32_t count) {
    uint32_t read = 0;
    // A short read counts as failure, though the buffer may be partly filled.
    return file_ && file_->Read(buffer, count, &read) && read == count;
}

bool CrtStream::Write(const void* buffer, uint32_t count) {
    uint32_t written = 0;
    return file_ && file_->Write(buffer, count, &written) && written == count;
}

bool CrtStream::IsOpen() const { return file_ != nullptr; }

int64_t CrtStream::Tell() { return file_ ? file_->Position() : -1; }

bool CrtStream::Close() {
    file_.reset();
    return true;
}

/*
 * Puts the IDataFile interface over one platform::File that this object owns. Open translates the
 * selector values before asking the platform for a file, and the later calls go through the same
 * pointer. The pointer is null while closed, so the operations test it and report failure by their
 * return value.
 */
#include "foundation/files/Win32File.h"

#include "foundation/files/DataFileSelectors.h"
#include "platform/files/File.h"

Win32File::Win32File() = default;

Win32File::Win32File(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
                     uint32_t attributes) {
    Open(path, access, share, creation, attributes);
}

Win32File::~Win32File() { Close(); }

bool Win32File::Open(const std::wstring& path, uint32_t access, uint32_t share, uint32_t creation,
                     uint32_t attributes) {
    DataFileOpenFlags flags;
    // Selectors that cannot be translated return before file_ is touched, so a file opened earlier
    // stays open.
    if (!TranslateDataFileSelectors(DataFileKind::Plain, access, share, creation, attributes, flags)) return false;
    // The new file is opened before the assignment drops an earlier one, and a failed open leaves
    // the object closed.
    file_ = platform::File::Open(path, flags.access, flags.share, static_cast<platform::Creation>(flags.creation),
                                 flags.attributes);
    return file_ != nullptr;
}

bool Win32File::IsOpen() const { return file_ != nullptr; }

bool Win32File::Close() {
    // Closing a platform file cannot fail here.
    file_.reset();
    return true;
}

uint32_t Win32File::SeekHandle(platform::File* file, int32_t distance, uint32_t origin) {
    if (!file) return kDataFileSeekFailed;
    const int64_t position = file->Seek(distance, static_cast<platform::SeekOrigin>(DataFileSeekMethod(origin)));
    return position < 0 ? kDataFileSeekFailed : static_cast<uint32_t>(position);
}

uint32_t Win32File::Seek(int32_t distance, uint32_t origin) { return SeekHandle(file_.get(), distance, origin); }

uint32_t Win32File::Read(void* buffer, uint32_t count) {
    uint32_t read = 0;
    // A closed file and a failed read both give 0, the same as a read that moved no bytes.
    if (!file_ || !file_->Read(buffer, count, &read)) return 0;
    return read;
}

uint32_t Win32File::Write(const void* buffer, uint32_t count) {
    uint32_t written = 0;
    if (!file_ || !file_->Write(buffer, count, &written)) return 0;
    return written;
}

uint32_t Win32File::GetSize() {
    // The -1 sends a closed file down the same path as a platform failure.
    const int64_t size = file_ ? file_->Size() : -1;
    return size < 0 ? kDataFileSizeFailed : static_cast<uint32_t>(size);
}

bool Win32File::SetSize(uint32_t size) {
    if (!file_) return false;
    // The size goes to the platform as a signed 32-bit distance, as the device did.
    const int64_t position = file_->Seek(static_cast<int32_t>(size), platform::SeekOrigin::Begin);
    // The file ends at its current position, so the seek has to succeed first.
    return position >= 0 && file_->SetEndOfFile();
}

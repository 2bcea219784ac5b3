#include "engine/addressdb/streets/StreetDataFile.h"

#include <new>

#include "engine/addressdb/streets/StreetFileErrors.h"
#include "foundation/files/DataFileSelectors.h"
#include "foundation/files/SfsFile.h"
#include "foundation/files/Win32File.h"

namespace {

bool OpenForReading(IDataFile& file, const std::wstring& path) {
    return file.Open(path, kSelRead, kSelShareRead, kSelOpenExisting, kSelRandomAccess);
}

}  // namespace

CountedPtr<IDataFile> OpenStreetDataFile(const std::wstring& path) {
    CountedPtr<IDataFile> plain(new (std::nothrow) Win32File());
    if (!plain) {
        (void)streetfiles::Fail(streetfiles::kErrorNoRoom);
        return nullptr;
    }
    if (OpenForReading(*plain, path)) return plain;
    CountedPtr<IDataFile> archived(new (std::nothrow) SfsFile());
    if (!archived) {
        (void)streetfiles::Fail(streetfiles::kErrorNoRoom);
        return nullptr;
    }
    if (OpenForReading(*archived, path)) return archived;
    (void)streetfiles::Fail(streetfiles::kErrorFileAccess);
    return nullptr;
}

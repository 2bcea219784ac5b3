/*
 * Picks an archive stream or a plain file stream and opens it through the data-folder search,
 * while OpenPath tries only the path it is given. A stream comes back even when opening failed.
 */
#include "engine/mapdb/network/IMapFileStream.h"
#include "engine/mapdb/network/MapFileSearchPath.h"
#include "engine/mapdb/network/SfsStream.h"
#include "engine/mapdb/network/Win32Stream.h"

bool OpenPath(IMapFileStream& stream, const std::wstring& path, int mode) {
    stream.Close();
    stream.Open(path, mode);
    return stream.IsOpen();
}

std::unique_ptr<IMapFileStream> CreateMapFileStream(const std::wstring& path, int mode, bool inArchive) {
    std::unique_ptr<IMapFileStream> stream;
    if (inArchive) {
        stream = std::make_unique<SfsStream>();
    } else {
        stream = std::make_unique<Win32Stream>();
    }
    (void)OpenWithSearchPath(*stream, path, mode);
    return stream;
}

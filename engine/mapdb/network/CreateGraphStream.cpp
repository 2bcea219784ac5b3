/*
 * Picks an archive stream or a plain file stream and opens it on exactly the given path. The
 * outcome of opening is dropped, so the caller has to ask IsOpen.
 */
#include "engine/mapdb/network/BinaryStream.h"
#include "engine/mapdb/network/SfsStream.h"
#include "engine/mapdb/network/Win32Stream.h"

bool OpenPath(BinaryStream& stream, const std::wstring& path, int mode) {
    stream.Close();
    stream.Open(path, mode);
    return stream.IsOpen();
}

std::unique_ptr<BinaryStream> CreateGraphStream(const std::wstring& path, int mode, bool inArchive) {
    std::unique_ptr<BinaryStream> stream;
    if (inArchive) {
        stream = std::make_unique<SfsStream>();
    } else {
        stream = std::make_unique<Win32Stream>();
    }
    (void)OpenPath(*stream, path, mode);
    return stream;
}

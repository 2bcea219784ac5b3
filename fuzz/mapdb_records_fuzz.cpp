// libFuzzer entry for the keyed record readers: the input is written to a device root and
// opened as an .fsr and as an .fsx file, both ways (mapped and block by block), then
// walked and searched, so that every count, size and offset of the file reaches the code
// that uses it.
#include <cstddef>
#include <cstdint>

#include "engine/mapdb/cache/FileCache.h"
#include "engine/mapdb/records/FsrFile.h"
#include "engine/mapdb/records/FsxFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_mapdbRecordsSfs;

void Probe(FsrFile& file, const uint8_t* key, size_t keyLength) {
    int steps = 0;
    for (FsrIterator it = file.GetRecordAt(0); it.IsValid() && steps < 4096; it.Next(), ++steps) {
    }
    for (bool secondary : {false, true}) {
        for (FsrCursor c = file.Find(key, keyLength, secondary); c.IsValid(); c.Next()) {
        }
        FsrIterator floor = file.FindFloor(key, keyLength, secondary);
        (void)floor;
    }
}

void Probe(FsxFile& file, const uint8_t* key, size_t keyLength) {
    for (bool secondary : {false, true}) {
        for (FsxCursor c = file.Find(key, keyLength, secondary); c.IsValid(); c.Next()) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    fuzzinput::WriteDeviceFile("input.bin", data, size);
    // The search key: a few bytes taken from the input itself.
    const uint8_t* key = data + (size > 9 ? 1 : 0);
    const size_t keyLength = size > 9 ? 8 : 0;
    FileCachePtr cache = FileCache::Create(16);
    for (bool archive : {false, true}) {
        FsxFile fsx(cache);
        if (archive ? fsx.Open(L"\\input.bin") : fsx.OpenFile(L"\\input.bin")) Probe(fsx, key, keyLength);
        fsx.Close();
        FsrFile fsr(cache);
        if (archive ? fsr.OpenFromArchive(L"\\input.bin") : fsr.OpenFromFile(L"\\input.bin")) {
            Probe(fsr, key, keyLength);
        }
    }
    return 0;
}

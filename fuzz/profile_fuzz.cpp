// libFuzzer entry for the profile-file readers: the input is the text of a profile file.
// It is read by the text-mode reader, the archive-layer reader and the kept-open
// configuration file (plain and through the archive layer, with small and normal line
// buffers), and rewritten once, so that every line rule meets lines of any length and
// content.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/profile/ConfigFile.h"
#include "foundation/profile/DirectProfileFile.h"
#include "foundation/profile/ProfileFile.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_profileSfs;

void ReadLines(ConfigFile& file, size_t capacity, bool byteMode) {
    std::vector<wchar_t> buffer(capacity);
    while (file.ReadLine(buffer.data(), capacity, byteMode)) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::WriteDeviceFile("in.ini", data, size);
    const std::wstring path = L"\\in.ini";

    (void)ProfileFile(path, L"s").GetString(L"k", nullptr);
    (void)DirectProfileFile(path, L"S").GetInt(L"K", 0);
    for (bool archive : {false, true}) {
        ConfigFile file(path, archive, false);
        std::wstring value;
        (void)file.GetValue(L"[s]", L"k", value);
        file.PreloadSection(L"[S]", archive);
        (void)file.GetValue(L"[s]", L"missing", value);
        ReadLines(file, 3, false);
        file.PreloadSection(L"[other]", !archive);
        ReadLines(file, ConfigFile::kLineChars, true);
    }
    (void)ProfileFile(path, L"s").SetString(L"k", L"v");
    return 0;
}

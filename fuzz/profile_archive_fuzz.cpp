// libFuzzer entry for configuration files inside archives: the input is an archive mounted
// by the process's profile reader, which opens "guide.ini" and "Sub\deep.ini" through it
// and reads values and whole sections in both line modes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "foundation/pointers/CountedPtr.h"
#include "foundation/profile/ProfileReader.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "fuzz/FuzzInputFiles.h"

namespace {

SfsModuleInit s_profileArchiveSfs;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A fresh folder: a file the reader created empty must not shadow the archive next time.
    const std::string folder = fuzzinput::DeviceRoot() + "/conf";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    fuzzinput::MakeDeviceFolder("conf");
    fuzzinput::WriteDeviceFile("conf/conf.sfs", data, size);
    {
        CountedPtr<ProfileReader> reader = ProfileReader::GetInstance();
        for (const wchar_t* ini : {L"\\conf\\guide.ini", L"\\conf\\Sub\\deep.ini"}) {
            if (!reader->OpenFile(ini, L"\\conf\\conf.sfs")) continue;
            std::wstring text;
            reader->GetString(text, ini, L"Voice", L"Name", L"none");
            (void)reader->GetInt(ini, L"Voice", L"Volume", 0);
            (void)reader->GetDouble(ini, L"Voice", L"Speed", 1.0);
            reader->LoadSection(ini, L"Raw", true);
            reader->LoadSection(ini, L"Voice", false);
            reader->GetString(text, ini, L"Raw", L"Name", nullptr);
            reader->CloseFile(ini);
        }
        reader->UnmountAll();
    }
    ProfileReader::ResetForTesting();
    return 0;
}

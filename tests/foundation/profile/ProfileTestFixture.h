#pragma once
// Profile tests: a temporary device root with the program in "\Prog", the archive file
// system set up and reset around every case, and the process's profile reader dropped.
#include <string>

#include "foundation/profile/ProfileCache.h"
#include "foundation/profile/ProfileReader.h"
#include "platform/process/ProgramPath.h"
#include "tests/foundation/sfs/SfsTestFixture.h"

class ProfileFixture : public SfsFixture {
protected:
    ProfileFixture() {
        ProfileReader::ResetForTesting();
        ProfileCache::Instance().Clear();
        platform::SetProgramDevicePath(L"\\Prog\\qelmo.exe");
        root_.MakeDirectory(L"\\Prog");
        root_.MakeDirectory(L"\\Card");
    }
    ~ProfileFixture() override {
        ProfileReader::ResetForTesting();
        ProfileCache::Instance().Clear();
        platform::SetProgramDevicePath(L"");
    }

    void WriteText(const std::wstring& path, const std::string& text) const { root_.WriteFile(path, text); }
    // Replaces the text of a file that a reader holds open.
    static void RewriteText(const std::wstring& path, const std::string& text) {
        auto file = platform::File::Open(path, platform::kGenericWrite, platform::kShareRead | platform::kShareWrite,
                                         platform::Creation::CreateAlways);
        ASSERT_NE(file, nullptr);
        uint32_t written = 0;
        ASSERT_TRUE(file->Write(text.data(), static_cast<uint32_t>(text.size()), &written));
    }
    std::string ReadText(const std::wstring& path) const {
        const std::vector<uint8_t> bytes = root_.ReadFile(path);
        return std::string(bytes.begin(), bytes.end());
    }
};

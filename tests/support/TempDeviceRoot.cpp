#include "tests/support/TempDeviceRoot.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/files/DevicePath.h"
#include "platform/files/File.h"

namespace fs = std::filesystem;

TempDeviceRoot::TempDeviceRoot() {
    std::string pattern = (fs::temp_directory_path() / "qelmo-device-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        ADD_FAILURE() << "cannot create a temporary device root";
    }
    root_ = pattern;
    previousRoot_ = platform::GetDeviceRoot();
    platform::SetDeviceRoot(root_);
}

TempDeviceRoot::~TempDeviceRoot() {
    platform::SetDeviceRoot(previousRoot_);
    std::error_code ec;
    fs::remove_all(root_, ec);
}

std::string TempDeviceRoot::LinuxPath(const std::string& relative) const { return root_ + "/" + relative; }

void TempDeviceRoot::MakeDirectory(const std::wstring& devicePath) const {
    std::wstring path;
    for (const std::wstring& part : platform::SplitDevicePath(devicePath)) {
        path += L"\\" + part;
        if (!platform::DirectoryExists(path) && !platform::CreateDirectory(path)) {
            ADD_FAILURE() << "cannot create folder, error " << platform::GetLastError();
            return;
        }
    }
}

void TempDeviceRoot::WriteFile(const std::wstring& devicePath, const std::vector<uint8_t>& bytes) const {
    std::vector<std::wstring> parts = platform::SplitDevicePath(devicePath);
    if (parts.empty()) {
        ADD_FAILURE() << "empty device path";
        return;
    }
    std::wstring folder;
    for (size_t i = 0; i + 1 < parts.size(); ++i) folder += L"\\" + parts[i];
    if (!folder.empty()) MakeDirectory(folder);
    auto file = platform::File::Open(devicePath, platform::kGenericWrite, 0, platform::Creation::CreateAlways);
    if (!file) {
        ADD_FAILURE() << "cannot create file, error " << platform::GetLastError();
        return;
    }
    uint32_t written = 0;
    if (!file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written) || written != bytes.size()) {
        ADD_FAILURE() << "cannot write file, error " << platform::GetLastError();
    }
}

void TempDeviceRoot::WriteFile(const std::wstring& devicePath, const std::string& text) const {
    WriteFile(devicePath, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> TempDeviceRoot::ReadFile(const std::wstring& devicePath) const {
    auto file = platform::File::Open(devicePath, platform::kGenericRead, platform::kShareRead,
                                     platform::Creation::OpenExisting);
    if (!file) {
        ADD_FAILURE() << "cannot open file, error " << platform::GetLastError();
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(file->Size()));
    uint32_t read = 0;
    if (!file->Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &read) || read != bytes.size()) {
        ADD_FAILURE() << "cannot read file, error " << platform::GetLastError();
    }
    return bytes;
}

void TempDeviceRoot::WriteLinuxFile(const std::string& relative, const std::string& bytes) const {
    fs::path path = fs::path(root_) / relative;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) ADD_FAILURE() << "cannot write " << path;
}

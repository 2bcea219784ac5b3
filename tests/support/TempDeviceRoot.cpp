/*
 * Creates a uniquely named temporary folder, points the platform layer's device root at it, and
 * puts the former root back on destruction. Files can be laid out by device path, which goes
 * through the platform's own file functions, or by Linux path, which goes straight to the file
 * system. The device root is shared state, so objects that overlap must be destroyed in reverse
 * order of creation. Failures while laying out or reading files are thrown as exceptions.
 */
#include "tests/support/TempDeviceRoot.h"

#include <cstdio>
#include <cstdlib>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/files/DevicePath.h"
#include "platform/files/File.h"

namespace fs = std::filesystem;

namespace {

// Thrown rather than reported through GoogleTest, so that the seed writers of the fuzz
// build (which has no GoogleTest) can lay out files with it too; a test fails on it all
// the same.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("TempDeviceRoot: " + what); }

}  // namespace

TempDeviceRoot::TempDeviceRoot() {
    std::string pattern = (fs::temp_directory_path() / "qelmo-device-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards. A failure throws before the device root is changed, which leaves nothing to
    // restore.
    if (!::mkdtemp(pattern.data())) {
        Fail("cannot create a temporary device root");
    }
    root_ = pattern;
    previousRoot_ = platform::GetDeviceRoot();
    platform::SetDeviceRoot(root_);
}

TempDeviceRoot::~TempDeviceRoot() {
    // Done before the early return below, so a kept folder does not stay the device root.
    platform::SetDeviceRoot(previousRoot_);
    // For looking at what a run left (frames, log, settings) after the test.
    if (std::getenv("QELMO_KEEP_TEST_ROOT") != nullptr) {
        std::fprintf(stderr, "kept test root %s\n", root_.c_str());
        return;
    }
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

std::string TempDeviceRoot::LinuxPath(const std::string& relative) const { return root_ + "/" + relative; }

void TempDeviceRoot::MakeDirectory(const std::wstring& devicePath) const {
    // Grows by one part per round: for "\card\Maps" it is "\card" first, then "\card\Maps".
    // Folders that exist are passed over.
    std::wstring path;
    for (const std::wstring& part : platform::SplitDevicePath(devicePath)) {
        path += L"\\" + part;
        if (!platform::DirectoryExists(path) && !platform::CreateDirectory(path)) {
            Fail("cannot create folder, error " + std::to_string(platform::GetLastError()));
        }
    }
}

void TempDeviceRoot::WriteFile(const std::wstring& devicePath, const std::vector<uint8_t>& bytes) const {
    std::vector<std::wstring> parts = platform::SplitDevicePath(devicePath);
    if (parts.empty()) {
        Fail("empty device path");
    }
    std::wstring folder;
    // Joins every part but the last, which is the file name; a file directly below the root leaves
    // folder empty.
    for (size_t i = 0; i + 1 < parts.size(); ++i) folder += L"\\" + parts[i];
    if (!folder.empty()) MakeDirectory(folder);
    auto file = platform::File::Open(devicePath, platform::kGenericWrite, 0, platform::Creation::CreateAlways);
    if (!file) {
        Fail("cannot create file, error " + std::to_string(platform::GetLastError()));
    }
    uint32_t written = 0;
    // A short write counts as a failure too, so a test never goes on with a truncated file.
    if (!file->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written) || written != bytes.size()) {
        Fail("cannot write file, error " + std::to_string(platform::GetLastError()));
    }
}

void TempDeviceRoot::WriteFile(const std::wstring& devicePath, const std::string& text) const {
    WriteFile(devicePath, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> TempDeviceRoot::ReadFile(const std::wstring& devicePath) const {
    auto file = platform::File::Open(devicePath, platform::kGenericRead, platform::kShareRead,
                                     platform::Creation::OpenExisting);
    if (!file) {
        Fail("cannot open file, error " + std::to_string(platform::GetLastError()));
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(file->Size()));
    uint32_t read = 0;
    if (!file->Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &read) || read != bytes.size()) {
        Fail("cannot read file, error " + std::to_string(platform::GetLastError()));
    }
    return bytes;
}

void TempDeviceRoot::WriteLinuxFile(const std::string& relative, const std::string& bytes) const {
    fs::path path = fs::path(root_) / relative;
    std::error_code ec;
    // The error is not looked at here: without the folder the stream fails to open, and the check
    // at the end throws.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write " + path.string());
}

#pragma once
// A fresh temporary folder set as the device root for the lifetime of the object;
// removed (with everything below it) at the end, and the previous root restored.
#include <cstdint>
#include <string>
#include <vector>

class TempDeviceRoot {
public:
    TempDeviceRoot();
    ~TempDeviceRoot();
    TempDeviceRoot(const TempDeviceRoot&) = delete;
    TempDeviceRoot& operator=(const TempDeviceRoot&) = delete;

    // The Linux folder behind "\".
    const std::string& Path() const { return root_; }
    // Linux path of a path relative to the root, spelled exactly ("card/Maps/a.txt").
    std::string LinuxPath(const std::string& relative) const;

    // By device path: missing folders are created with the case given; the file is
    // replaced when it exists. Throws on error (which fails the current test).
    void WriteFile(const std::wstring& devicePath, const std::vector<uint8_t>& bytes) const;
    void WriteFile(const std::wstring& devicePath, const std::string& text) const;
    void MakeDirectory(const std::wstring& devicePath) const;
    // Whole contents by device path; throws when missing.
    std::vector<uint8_t> ReadFile(const std::wstring& devicePath) const;

    // By exact Linux spelling below the root, bypassing the case-insensitive lookup
    // (to lay out mixed-case trees). Folders on the way are created.
    void WriteLinuxFile(const std::string& relative, const std::string& bytes) const;

private:
    std::string root_;
    std::string previousRoot_;
};

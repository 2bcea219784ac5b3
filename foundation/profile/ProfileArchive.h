#pragma once
// A configuration archive that ProfileReader keeps mounted for as long as it holds it.
#include <memory>
#include <string>

class SfsArchiveMount;

class ProfileArchive {
public:
    // Mounts the archive at once, under the folder that holds it.
    explicit ProfileArchive(const std::wstring& archivePath);
    ~ProfileArchive();  // unmounts
    ProfileArchive(const ProfileArchive&) = delete;
    ProfileArchive& operator=(const ProfileArchive&) = delete;

    const std::wstring& GetPath() const { return path_; }
    bool IsMounted() const;

private:
    std::wstring path_;
    std::unique_ptr<SfsArchiveMount> mount_;
};

#pragma once
// One table archive, mounted read-only under a mount point of its own (the archive's path
// as a folder) while the object lives. Several language archives of one folder hold
// entries of the same names; a mount point per archive keeps them apart.
#include <string>

class TmcTableArchive {
public:
    TmcTableArchive() = default;
    ~TmcTableArchive();
    TmcTableArchive(const TmcTableArchive&) = delete;
    TmcTableArchive& operator=(const TmcTableArchive&) = delete;

    // False when the archive is missing or not an archive.
    [[nodiscard]] bool Open(const std::wstring& archivePath);
    // The whole entry; false when it is missing, unreadable or too large.
    [[nodiscard]] bool ReadEntry(const std::wstring& name, std::string& out) const;

    // folder + "\" + name, without a doubled separator.
    static std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);

private:
    std::wstring mountPoint_;
};

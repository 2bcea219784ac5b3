#pragma once
// A set of archives mounted for as long as the set lives. Each archive is mounted
// read-only under the folder that holds it, so that its entries open as files of that
// folder ("\Card\Voices\Beep.ogg" from "\Card\Voices\English_sound.sfs").
#include <set>
#include <string>

class SfsArchiveMount {
public:
    SfsArchiveMount() = default;
    // Mounts the archive at once (the result shows in IsMounted).
    explicit SfsArchiveMount(const wchar_t* archivePath);
    ~SfsArchiveMount();
    SfsArchiveMount(const SfsArchiveMount&) = delete;
    SfsArchiveMount& operator=(const SfsArchiveMount&) = delete;

    // False without archive file system, for a null path or when the mount fails.
    bool Mount(const wchar_t* archivePath);
    // Unmounts every archive this set mounted, and only those: other sets' archives of the
    // same folder stay. An archive that cannot be unmounted (open entries) stays in the set
    // for a later try. True when all were unmounted.
    bool UnmountAll();
    // Empty name: whether this set mounted anything. Otherwise whether an archive of
    // exactly that path is mounted in the process.
    bool IsMounted(const std::wstring& name) const;

    // The folders of the archives the set holds.
    std::set<std::wstring> Folders() const;
    const std::wstring& Directory() const { return directory_; }

private:
    std::set<std::wstring> archives_;  // as mounted; each once
    std::wstring directory_;  // folder of the archive mounted last
};

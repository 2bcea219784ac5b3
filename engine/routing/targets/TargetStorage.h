#pragma once
// Targets in memory and in a text file, one target per line. Plain files are UTF-8 with
// LF line ends; a storage whose file lies in an archive is read-only.
#include <string>
#include <vector>

#include "engine/routing/targets/ITargetStorage.h"
#include "foundation/components/RariDidComponent.h"
#include "foundation/threads/RecursiveLock.h"

namespace platform {
class File;
}

class TargetStorage : public ITargetStorage, public RariDidComponent {
public:
    // Null paths are taken as "".
    TargetStorage(const wchar_t* filePath, const wchar_t* archivePath, const quor::IntfPtr<IRariDidCoreLink>& coreLink);
    ~TargetStorage() override;

    int GetCount() override;
    [[nodiscard]] bool Insert(ITargetPtr target, int position, int duplicateMode) override;
    bool RemoveAt(unsigned index) override;
    bool Remove(ITargetPtr target) override;
    ITargetIteratorPtr CreateIterator(const std::wstring* filter, bool sortByName, int level,
                                      ITargetNameProvider* provider) override;
    ITargetPtr GetAt(unsigned index) override;
    void Clear() override;
    [[nodiscard]] bool Load(std::wstring* sideText) override;
    [[nodiscard]] bool Load() override;
    [[nodiscard]] bool Save(bool force) override;

    bool IsSaved();
    // For storages built on this one: its lock guards their operations too.
    RecursiveLock& GetLock() { return lock_; }
    // Puts these in place of the entries; the file no longer holds what the list holds.
    void ReplaceEntries(std::vector<ITargetPtr> entries);
    // The entries changed in place (a target's texts), which the list cannot see.
    void MarkUnsaved();
    // The side text file: the path up to its last "." followed by ".ext".
    static std::wstring SideTextPath(const std::wstring& filePath);

protected:
    // Writes one piece of the new file; false when it did not go through whole.
    [[nodiscard]] virtual bool WriteBytes(platform::File& file, const std::string& bytes);

private:
    // Takes the file's bytes; drops a leading UTF-8 mark from them.
    void ParseLines(std::string& bytes, bool codePage);
    // One target from a line; lines that are empty or do not read as a target are skipped.
    void AddLine(const std::wstring& line);
    [[nodiscard]] bool WriteFile(const std::string& contents);

    std::vector<ITargetPtr> entries_;
    bool saved_ = true;
    RecursiveLock lock_;
    std::wstring filePath_;
    std::wstring archivePath_;
    bool inArchive_;
};

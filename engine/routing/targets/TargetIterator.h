#pragma once
// A storage iterator: its own snapshot of the entries and its own lock, so later changes
// of the storage never show in it.
#include <memory>
#include <vector>

#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/routing/targets/ITargetIterator.h"
#include "foundation/pointers/IntfPtr.h"
#include "foundation/threads/RecursiveLock.h"

class TargetIterator final : public ITargetIterator {
public:
    struct Entry {
        ITargetPtr target;
        int index;
    };

    TargetIterator(const wchar_t* filter, int level, ITargetNameProvider* provider, std::vector<Entry> entries);

    bool Next() override;
    const ITargetPtr* GetCurrent() override;
    bool IsValid() override;
    int GetIndex() override;
    const uint32_t* GetMatchInfo() override;
    void Rewind() override;
    std::wstring* GetEntryName(std::wstring* out, const ITargetPtr& entry) override;

    // Nameless entries first, then by collation; stable among equal names.
    void SortByName();

private:
    void SkipToMatch();

    NameFilter filter_;
    ITargetNameProvider* provider_;
    RecursiveLock lock_;
    std::vector<Entry> entries_;
    size_t position_ = 0;
    NextLetterSet matchInfo_;
};

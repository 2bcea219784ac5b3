#pragma once
// A walk over a snapshot of a catalogue's route file names, so a later save, delete or
// rename of the catalogue never shows in it. Has its own lock.
#include <string>
#include <vector>

#include "engine/mapdb/namematch/NameFilter.h"
#include "engine/mapdb/namematch/NextLetterSet.h"
#include "engine/routing/plan/IRouteFileIterator.h"
#include "foundation/threads/RecursiveLock.h"

class RouteFileIterator final : public IRouteFileIterator {
public:
    RouteFileIterator(const wchar_t* filter, int level, std::vector<std::wstring> names);

    bool Next() override;
    const std::wstring* GetCurrent() override;
    bool IsValid() override;
    int GetIndex() override;
    const uint32_t* GetMatchInfo() override;
    void Rewind() override;
    std::wstring* GetEntryName(std::wstring* out, const std::wstring& entry) override;

private:
    void SkipToMatch();

    NameFilter filter_;
    RecursiveLock lock_;
    std::vector<std::wstring> names_;
    size_t position_ = 0;
    NextLetterSet matchInfo_;
    std::wstring current_;
};

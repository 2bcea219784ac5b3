#pragma once
// The one-shot commands on the favourites and the recent destinations: store the last
// target or the plan's destination as a favourite, store or rename the selected entry,
// select, delete one or all. The selected entry is the search manager's selection (1-based
// id, 0 none) in the list of its target list kind (0 recent destinations, 1 favourites).
#include <cstdint>
#include <string>

#include "engine/routing/targets/Forward.h"
#include "gui/framework/CGUICommand.h"

// The first entry whose name begins like the given one; it counts as the same name only
// when the two lengths are equal.
struct StoredNameMatch {
    bool found = false;
    bool sameName = false;
    ITargetPtr target;
    int index = -1;
};
StoredNameMatch FindByName(ITargetStorage& storage, const std::wstring& name);

namespace favorites {
constexpr const wchar_t* kMaxNumberKey = L"/Settings/Favorites/MaxNumber";
constexpr int32_t kFullText = 556;
constexpr int32_t kNameExistsText = 907;
}  // namespace favorites

class CSaveTargetAsFavoriteCmd final : public CGUICommand {
public:
    CSaveTargetAsFavoriteCmd(std::wstring name, bool overwrite, bool fromRoutePlan)
        : CGUICommand(0), name_(std::move(name)), overwrite_(overwrite), fromRoutePlan_(fromRoutePlan) {}
    void Do() override;
    const std::wstring& GetName() const { return name_; }
    bool Overwrites() const { return overwrite_; }
    bool FromRoutePlan() const { return fromRoutePlan_; }

private:
    void Run();

    std::wstring name_;
    bool overwrite_;
    bool fromRoutePlan_;
};

class CSaveSelectedTargetAsFavoriteCmd final : public CGUICommand {
public:
    CSaveSelectedTargetAsFavoriteCmd(std::wstring name, bool overwrite, bool removeSourceEntry)
        : CGUICommand(0), name_(std::move(name)), overwrite_(overwrite), removeSourceEntry_(removeSourceEntry) {}
    void Do() override;
    const std::wstring& GetName() const { return name_; }
    bool Overwrites() const { return overwrite_; }
    bool RemovesSourceEntry() const { return removeSourceEntry_; }

private:
    void Run();
    void Rename(ITargetStorage& favorites, int32_t selected);

    std::wstring name_;
    bool overwrite_;
    bool removeSourceEntry_;
};

class CSelectStoredTargetCmd final : public CGUICommand {
public:
    CSelectStoredTargetCmd() : CGUICommand(0) {}
    void Do() override;
};

class CDeleteAllStoredTargetsCmd final : public CGUICommand {
public:
    CDeleteAllStoredTargetsCmd() : CGUICommand(0) {}
    void Do() override;
};

class CDeleteSelectedStoredTargetCmd final : public CGUICommand {
public:
    CDeleteSelectedStoredTargetCmd() : CGUICommand(0) {}
    void Do() override;
};

// Queued by its creator for a single run (it does not remove itself).
class CDeleteStoredTargetCmd final : public CGUICommand {
public:
    // 1-based; 0 deletes nothing.
    explicit CDeleteStoredTargetCmd(int32_t index) : CGUICommand(0), index_(index) {}
    void Do() override;
    int32_t GetIndex() const { return index_; }

private:
    int32_t index_;
};

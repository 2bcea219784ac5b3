#pragma once
// A target storage of at most 100 targets in which targets can be pinned to a place. A
// pinned target keeps its place number as decimal text in its extra text, so the numbers
// are saved with it; floating targets fill the places no pinned target takes. Every change
// of places rebuilds the list order and hands it to the base storage, which loads and
// saves it and whose lock guards everything here.
#include <string>
#include <vector>

#include "engine/routing/targets/IExtendedTargetStorage.h"
#include "engine/routing/targets/TargetStorage.h"

class ExtendedTargetStorage : public IExtendedTargetStorage {
public:
    static constexpr int kCapacity = 100;

    // Null paths are taken as "".
    ExtendedTargetStorage(const wchar_t* filePath, const wchar_t* archivePath,
                          const quor::IntfPtr<IRariDidCoreLink>& coreLink);
    ~ExtendedTargetStorage() override;
    ExtendedTargetStorage(const ExtendedTargetStorage&) = delete;
    ExtendedTargetStorage& operator=(const ExtendedTargetStorage&) = delete;

    int GetCount() override;
    // position -1 floats the target last, -2 first, else pins it at that place.
    [[nodiscard]] bool Insert(ITargetPtr target, int position, int duplicateMode) override;
    // number: the place number of a pinned target.
    bool RemoveAt(unsigned number) override;
    // Removes the target and every other one at the same place; true in every case.
    bool Remove(ITargetPtr target) override;
    ITargetIteratorPtr CreateIterator(const std::wstring* filter, bool sortByName, int level,
                                      ITargetNameProvider* provider) override;
    ITargetPtr GetAt(unsigned index) override;
    void Clear() override;
    [[nodiscard]] bool Load(std::wstring* sideText) override;
    [[nodiscard]] bool Load() override;
    [[nodiscard]] bool Save(bool force) override;

    [[nodiscard]] bool PinAt(unsigned place) override;
    [[nodiscard]] bool Pin(ITargetPtr target) override;
    [[nodiscard]] bool UnpinAt(unsigned place) override;
    [[nodiscard]] bool Unpin(ITargetPtr target) override;
    [[nodiscard]] bool MoveUpAt(unsigned place) override;
    [[nodiscard]] bool MoveUp(ITargetPtr target) override;
    [[nodiscard]] bool MoveDownAt(unsigned place) override;
    [[nodiscard]] bool MoveDown(ITargetPtr target) override;
    bool IsPinned(ITargetPtr target) override;

    // The target's extra text read as a decimal number (0 for text without digits); -1
    // without extra text.
    static int GetNumber(const ITargetPtr& target);
    bool IsSaved() { return base_.IsSaved(); }

private:
    // The first pinned target with the number; later ones with the same number get fresh
    // numbers past the end of the list.
    ITargetPtr PinnedWithNumber(int number);
    // The pinned target with the smallest number among those not yet in the order.
    ITargetPtr LowestUnplacedPinned() const;
    void Rebuild();
    [[nodiscard]] bool MoveAt(unsigned place, int step);
    [[nodiscard]] bool Move(const ITargetPtr& target, int step);
    void RebuildAfterLoad();
    [[nodiscard]] bool PlaceOf(const ITargetPtr& target, size_t& place);
    size_t TargetCount() const { return pinned_.size() + floating_.size(); }

    TargetStorage base_;
    // In the order they were pinned or loaded.
    std::vector<ITargetPtr> pinned_;
    // The last one stands first in the list order.
    std::vector<ITargetPtr> floating_;
    // Element i stands at place i.
    std::vector<ITargetPtr> order_;
};

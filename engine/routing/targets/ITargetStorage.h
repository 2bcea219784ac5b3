/*
 * Lets callers insert, remove, walk, load and save targets through one interface; indexes are
 * unsigned, while Insert takes a signed position so that negative constants can stand for the two
 * ends.
 */
#pragma once
// An ordered list of targets kept in a text file, one target per line.
#include <string>

#include "engine/routing/targets/Forward.h"

class ITargetStorage {
public:
    // Insert positions.
    static constexpr int kAppend = -1;
    static constexpr int kFront = -2;
    // Duplicate modes.
    static constexpr int kRefuseDuplicate = 0;
    static constexpr int kMoveDuplicate = 1;
    static constexpr int kAllowDuplicate = 2;

    virtual ~ITargetStorage() = default;
    virtual int GetCount() = 0;
    // Insert, Load and Save are marked nodiscard because they can fail, and a caller that drops
    // their answer gets a warning; removals may be ignored.
    [[nodiscard]] virtual bool Insert(ITargetPtr target, int position, int duplicateMode) = 0;
    virtual bool RemoveAt(unsigned index) = 0;
    virtual bool Remove(ITargetPtr target) = 0;
    virtual ITargetIteratorPtr CreateIterator(const std::wstring* filter, bool sortByName, int level,
                                              ITargetNameProvider* provider) = 0;
    virtual ITargetPtr GetAt(unsigned index) = 0;
    virtual void Clear() = 0;
    [[nodiscard]] virtual bool Load(std::wstring* sideText) = 0;
    [[nodiscard]] virtual bool Load() = 0;
    [[nodiscard]] virtual bool Save(bool force) = 0;
};

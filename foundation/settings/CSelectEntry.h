/*
 * Models a row's selection as a small class family, in which GetKind tells a holder of the base
 * type which concrete class, and so which accessors, it has.
 */
#pragma once
// The choice a settings row carries: one option index, or the indexes of several.
#include <utility>
#include <vector>

class CSelectEntry {
public:
    static constexpr int kSingle = 0;
    static constexpr int kMultiple = 1;

    // Virtual so that an entry can be deleted through a base pointer.
    virtual ~CSelectEntry() = default;
    virtual int GetKind() const = 0;
};

class CSingleSelectEntry final : public CSelectEntry {
public:
    explicit CSingleSelectEntry(int index = 0) : index_(index) {}
    int GetKind() const override { return kSingle; }
    int GetIndex() const { return index_; }
    void SetIndex(int index) { index_ = index; }

private:
    int index_;
};

class CMultiSelectEntry final : public CSelectEntry {
public:
    CMultiSelectEntry() = default;
    // The list is taken by value and moved in, so a caller passing a temporary avoids a copy.
    explicit CMultiSelectEntry(std::vector<int> indexes) : indexes_(std::move(indexes)) {}
    int GetKind() const override { return kMultiple; }
    const std::vector<int>& GetIndexes() const { return indexes_; }
    void SetIndexes(std::vector<int> indexes) { indexes_ = std::move(indexes); }

private:
    std::vector<int> indexes_;
};

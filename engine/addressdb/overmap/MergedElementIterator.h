#pragma once
// The main map's elements, then those of each added overmap iterator wrapped as overmap
// elements with the index the iterator was added with.
#include <vector>

#include "engine/mapdb/overlay/IElementIterator.h"

class OvermapDrawer;

class MergedElementIterator : public IElementIterator {
public:
    // main may be null.
    explicit MergedElementIterator(IElementIteratorPtr main);
    void AddIterator(IElementIteratorPtr iterator, OvermapDrawer* drawer, int index);
    // Takes the first current element; call after the last AddIterator.
    void Start();

    bool Next() override;
    IMapElementPtr Current() const override { return current_; }
    bool IsValid() const override { return current_ != nullptr; }

private:
    struct Entry {
        IElementIteratorPtr iterator;
        OvermapDrawer* drawer;
        int index;
    };
    // The current element from the first valid iterator, without moving.
    void TakeCurrent();

    IElementIteratorPtr main_;
    std::vector<Entry> entries_;
    IMapElementPtr current_;
};

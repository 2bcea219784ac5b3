#pragma once
// The main map's shape iterator, then each added overmap iterator; ids of the overmap
// iterators carry the index they were added with. The current element's other readers go
// to the active iterator.
#include <vector>

#include "engine/mapdb/overlay/IShapeIterator.h"
#include "engine/mapdb/overlay/Forward.h"

class MergedIdCursor : public IShapeIterator {
public:
    // main may be null.
    explicit MergedIdCursor(IShapeIteratorPtr main);
    void Append(IShapeIteratorPtr cursor, int index);
    void Start();

    bool Next() override;
    int32_t GetId() const override { return current_; }
    bool IsValid() const override { return current_ != -1; }
    // Moves on like Next, so that the current id follows.
    void Advance() override { static_cast<void>(Next()); }
    int32_t GetElementId() const override { return current_; }
    uint8_t GetTypeByte() const override { return Active().GetTypeByte(); }
    int GetShapeClass() const override { return Active().GetShapeClass(); }
    GeoRect GetBounds() const override { return Active().GetBounds(); }
    int GetPointCount() const override { return Active().GetPointCount(); }
    GeoPoint GetPoint(int i) const override { return Active().GetPoint(i); }
    int GetTypeCode() const override { return Active().GetTypeCode(); }
    uint32_t GetAttributes() const override { return Active().GetAttributes(); }

private:
    struct Entry {
        IShapeIteratorPtr cursor;
        int index;
    };
    void TakeCurrent();
    const IShapeIterator& Active() const;

    IShapeIteratorPtr main_;
    std::vector<Entry> cursors_;
    int32_t current_ = -1;
    // -1: the main cursor.
    int position_ = -1;
};

#pragma once
// Results of place lookups handed to the search layer, and the enumerators that make them.
#include <cstdint>
#include <string>

#include "engine/mapdb/places/FsrPlaceView.h"
#include "engine/mapdb/records/FsrCursor.h"
#include "foundation/pointers/RefCntPtr.h"

struct PlaceResult {
    std::string name;  // 8-bit
    int32_t id = -1;
    int32_t rect[4] = {};
};

struct PlaceCodeResult {
    std::string name;  // 8-bit
    uint16_t code = 0;
    int32_t values[2] = {};
};

using PlaceResultPtr = quor::RefCntPtr<PlaceResult>;
using PlaceCodeResultPtr = quor::RefCntPtr<PlaceCodeResult>;

class PlaceResultEnumerator {
public:
    explicit PlaceResultEnumerator(const FsrPlaceView& view) : view_(view) {}
    bool IsValid() const { return view_.IsValid(); }
    void Next() { view_.Next(); }
    // Null at the end or when out of memory.
    PlaceResultPtr MakeResult();

private:
    FsrPlaceView view_;
};

// Over records of (16-bit code, 16-byte name, two 32-bit values).
class PlaceCodeEnumerator {
public:
    explicit PlaceCodeEnumerator(const FsrCursor& cursor) : cursor_(cursor) {}
    bool IsValid() const { return cursor_.IsValid(); }
    void Next() { cursor_.Next(); }
    // Null at the end, for a record shorter than 26 bytes or when out of memory.
    PlaceCodeResultPtr MakeResult() const;

private:
    FsrCursor cursor_;
};

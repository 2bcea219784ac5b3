#pragma once
// A cursor over the records of a place file (city, country or state names) in any of its
// four layouts, read as one image each.
#include <cstdint>

#include "engine/mapdb/places/PlaceImage.h"
#include "engine/mapdb/records/FsrCursor.h"

class FsrPlaceView {
public:
    // Layout variants of place files (FsrFile::GetNameRectVariant).
    static constexpr int kNameOnly = 0;
    static constexpr int kNameRect = 1;
    static constexpr int kCodeNameRect = 2;
    static constexpr int kCodeNameIdRect = 3;

    FsrPlaceView() = default;  // ended
    FsrPlaceView(const FsrRecordCursor& cursor, int variant) : cursor_(cursor), variant_(variant) {}

    bool IsValid() const { return cursor_.IsValid(); }
    void Next() {
        built_ = false;
        cursor_.Next();
    }
    int Variant() const { return variant_; }
    // The image of the current record, built once per record; a new image (code 0, empty
    // name, id -1, zero rectangle) when there is none or it is shorter than its layout.
    const PlaceImage& GetImage();
    const int32_t* GetRect() { return GetImage().rect; }
    FsrKeyValue GetField(size_t index) const { return cursor_.GetField(index); }
    const FsrRecordCursor& Cursor() const { return cursor_; }

private:
    FsrRecordCursor cursor_;
    PlaceImage image_;
    bool built_ = false;
    int variant_ = kNameOnly;
};

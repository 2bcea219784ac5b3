/*
 * Decodes the current place record into an image, reading its fields in the order code, name, id,
 * rectangle and leaving out those its layout lacks. The image is kept until Next moves the cursor.
 */
#include "engine/mapdb/places/FsrPlaceView.h"

#include "foundation/util/ByteReader.h"

namespace {

bool ReadName(ByteReader& reader, PlaceImage& image) {
    char field[PlaceImage::kNameSize];
    if (!reader.ReadBytes(field, sizeof field)) return false;
    for (size_t i = 0; i + 1 < sizeof field; ++i) image.name[i] = field[i];
    // The last byte of the field is dropped for the terminator, so a name that fills the field
    // loses its final character.
    image.name[PlaceImage::kNameSize - 1] = '\0';
    return true;
}

bool ReadRect(ByteReader& reader, PlaceImage& image) {
    for (int32_t& value : image.rect) {
        if (!reader.ReadI32LE(value)) return false;
    }
    return true;
}

bool Fill(ByteReader reader, int variant, PlaceImage& image) {
    if (variant >= FsrPlaceView::kCodeNameRect && !reader.ReadU16LE(image.code)) return false;
    if (!ReadName(reader, image)) return false;
    if (variant == FsrPlaceView::kCodeNameIdRect && !reader.ReadI32LE(image.id)) return false;
    return variant == FsrPlaceView::kNameOnly || ReadRect(reader, image);
}

}  // namespace

const PlaceImage& FsrPlaceView::GetImage() {
    if (built_) return image_;
    image_ = PlaceImage();
    if (cursor_.IsValid()) {
        // Filled separately, so that a record that ends early leaves the default image and not
        // half of its fields.
        PlaceImage image;
        if (Fill(ByteReader(cursor_.Record(), cursor_.RecordSize()), variant_, image)) image_ = image;
    }
    built_ = true;
    return image_;
}

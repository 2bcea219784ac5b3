#pragma once
// Writes junction picture files byte-exact: "JCBBF" 0x0A, u16 version, i32 index count,
// the index table (u32 byte offsets), then the picture records, each a u32 image size,
// for overlays the anchor (u16 x, u16 y), and the image bytes. Records follow the table
// in the order added. Header fields and record sizes can be made to lie. Misuse (an index
// naming a record that does not exist) is reported by Build, never asserted.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct JunctionPictureAnchor {
    uint16_t x = 0;
    uint16_t y = 0;
};

class JunctionPictureWriter {
public:
    // A record; its number (0, 1, ...) names it for AddIndex and OffsetOf.
    size_t AddPicture(std::vector<uint8_t> image, std::optional<JunctionPictureAnchor> anchor = std::nullopt);
    // A record whose size field says declaredSize, with image as the bytes that follow.
    size_t AddPictureDeclaring(uint32_t declaredSize, std::vector<uint8_t> image,
                               std::optional<JunctionPictureAnchor> anchor = std::nullopt);
    // A table entry pointing at a record, or holding any offset.
    JunctionPictureWriter& AddIndex(size_t record);
    JunctionPictureWriter& AddIndexOffset(uint32_t offset);

    JunctionPictureWriter& SetMagic(const std::string& sixBytes);
    JunctionPictureWriter& SetVersion(uint16_t version);
    // The count field; by default the number of table entries.
    JunctionPictureWriter& SetDeclaredCount(int32_t count);

    // Byte offset of a record in the file as the table stands now (0 for no such record).
    uint32_t OffsetOf(size_t record) const;

    // False (and out empty) when an index names no record; Error() says which.
    [[nodiscard]] bool Build(std::vector<uint8_t>& out) const;
    const std::string& Error() const { return error_; }

    static constexpr uint16_t kVersion = 1000;

private:
    struct Record {
        uint32_t declaredSize = 0;
        std::vector<uint8_t> image;
        std::optional<JunctionPictureAnchor> anchor;
    };
    struct Entry {
        bool isRecord = false;
        size_t record = 0;
        uint32_t offset = 0;
    };
    size_t HeaderSize() const { return 12 + 4 * entries_.size(); }

    std::string magic_ = std::string("JCBBF\n", 6);
    uint16_t version_ = kVersion;
    std::optional<int32_t> declaredCount_;
    std::vector<Entry> entries_;
    std::vector<Record> records_;
    mutable std::string error_;
};

}  // namespace testsupport

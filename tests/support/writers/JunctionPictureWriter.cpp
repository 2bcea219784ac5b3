/*
 * Assembles a picture file from records and an index table that are collected separately. An entry
 * made by AddIndex keeps a record number, not an offset, because each further entry lengthens the
 * table and shifts the records; Build resolves it at the end. Entries may therefore come before
 * their record, repeat it or leave it out.
 */
#include "tests/support/writers/JunctionPictureWriter.h"

#include "tests/support/writers/ByteWriter.h"

namespace testsupport {

size_t JunctionPictureWriter::AddPicture(std::vector<uint8_t> image, std::optional<JunctionPictureAnchor> anchor) {
    // Read before the call, since std::move(image) in the same argument list could empty it first.
    const auto size = static_cast<uint32_t>(image.size());
    return AddPictureDeclaring(size, std::move(image), anchor);
}

size_t JunctionPictureWriter::AddPictureDeclaring(uint32_t declaredSize, std::vector<uint8_t> image,
                                                  std::optional<JunctionPictureAnchor> anchor) {
    records_.push_back(Record{declaredSize, std::move(image), anchor});
    return records_.size() - 1;
}

JunctionPictureWriter& JunctionPictureWriter::AddIndex(size_t record) {
    entries_.push_back(Entry{true, record, 0});
    return *this;
}

JunctionPictureWriter& JunctionPictureWriter::AddIndexOffset(uint32_t offset) {
    entries_.push_back(Entry{false, 0, offset});
    return *this;
}

JunctionPictureWriter& JunctionPictureWriter::SetMagic(const std::string& sixBytes) {
    magic_ = sixBytes;
    return *this;
}

JunctionPictureWriter& JunctionPictureWriter::SetVersion(uint16_t version) {
    version_ = version;
    return *this;
}

JunctionPictureWriter& JunctionPictureWriter::SetDeclaredCount(int32_t count) {
    declaredCount_ = count;
    return *this;
}

uint32_t JunctionPictureWriter::OffsetOf(size_t record) const {
    if (record >= records_.size()) return 0;
    size_t at = HeaderSize();
    // Counts the image's real size, not the declared one. With two entries the header is 12 + 8 =
    // 20 bytes; a first record with an anchor and 100 image bytes puts the second at 20 + 4 + 4 +
    // 100 = 128.
    for (size_t i = 0; i < record; ++i) at += 4 + (records_[i].anchor ? 4 : 0) + records_[i].image.size();
    return static_cast<uint32_t>(at);
}

bool JunctionPictureWriter::Build(std::vector<uint8_t>& out) const {
    out.clear();
    error_.clear();
    // HeaderSize relies on 6 magic bytes, besides 2 for the version and 4 for the count.
    if (magic_.size() != 6) {
        error_ = "the magic takes six bytes";
        return false;
    }
    ByteWriter w;
    w.Str(magic_).U16(version_).I32(declaredCount_.value_or(static_cast<int32_t>(entries_.size())));
    for (const Entry& e : entries_) {
        // OffsetOf returns 0 for such a record, which would otherwise go into the table unnoticed.
        if (e.isRecord && e.record >= records_.size()) {
            error_ = "index names record " + std::to_string(e.record) + " of " + std::to_string(records_.size());
            return false;
        }
        w.U32(e.isRecord ? OffsetOf(e.record) : e.offset);
    }
    for (const Record& r : records_) {
        w.U32(r.declaredSize);
        if (r.anchor) w.U16(r.anchor->x).U16(r.anchor->y);
        w.Bytes(r.image);
    }
    out = w.Data();
    return true;
}

}  // namespace testsupport

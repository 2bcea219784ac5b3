/*
 * Decodes one record out of a page's bytes, checking its stated length before the fields are read.
 * Name and members stay pointers into the page, and Parse leaves the page field unset, so the
 * caller must keep the page loaded.
 */
#include "engine/mapdb/areas/AreaRecord.h"

#include <cstring>

#include "engine/mapdb/cache/FsrPage.h"
#include "foundation/util/ByteReader.h"

namespace {
// Two bytes of length, three words and four rectangle words make 30; an N record has one more
// word, which Parse skips.
constexpr uint32_t kENameOffset = 30;
constexpr uint32_t kNNameOffset = 34;
}  // namespace

// The index is not checked; i must be below memberCount.
int32_t AreaRecord::Member(uint32_t i) const {
    ByteReader r(members + static_cast<size_t>(i) * 4, 4);
    uint32_t v = 0;
    (void)r.ReadU32LE(v);
    return static_cast<int32_t>(v);
}

bool AreaRecord::Parse(const uint8_t* data, uint32_t available, uint32_t offset, bool nTree, AreaRecord& out) {
    ByteReader page(data, available);
    ByteReader head = page.Sub(offset, 2);
    uint16_t length = 0;
    if (head.Failed() || !head.ReadU16LE(length) || length == 0) return false;
    ByteReader r = page.Sub(offset, length);
    const uint32_t nameOffset = nTree ? kNNameOffset : kENameOffset;
    if (r.Failed() || length <= nameOffset) return false;
    AreaRecord rec;
    rec.length = length;
    (void)(r.Skip(2) && r.ReadI32LE(rec.type) && r.ReadI32LE(rec.parent) && r.ReadI32LE(rec.link) &&
           (!nTree || r.Skip(4)) && r.ReadI32LE(rec.rect.x0) && r.ReadI32LE(rec.rect.y0) && r.ReadI32LE(rec.rect.x1) &&
           r.ReadI32LE(rec.rect.y1));
    if (r.Failed()) return false;
    const uint8_t* name = r.Data() + nameOffset;
    const void* end = std::memchr(name, 0, length - nameOffset);
    if (end == nullptr) return false;
    const auto nameLength = static_cast<size_t>(static_cast<const uint8_t*>(end) - name);
    rec.name = std::string_view(reinterpret_cast<const char*>(name), nameLength);
    const size_t membersAt = nameOffset + nameLength + 1;
    rec.members = r.Data() + membersAt;
    // Leftover bytes are ignored: an E record of length 48 named "12" has members from byte 33,
    // and 15 / 4 gives 3.
    rec.memberCount = static_cast<uint32_t>((length - membersAt) / 4);
    out = std::move(rec);
    return true;
}

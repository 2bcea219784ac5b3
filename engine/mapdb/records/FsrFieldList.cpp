/*
 * Turns type codes into a gapless record layout by adding up their sizes: codes 3, 9 give sizes 2,
 * 16 at offsets 0, 2 and a total of 18.
 */
#include "engine/mapdb/records/FsrFieldList.h"

uint32_t FsrFieldList::TypeSize(uint32_t type) {
    static constexpr uint32_t kSizes[16] = {1, 1, 2, 2, 4, 4, 4, 8, 8, 16, 32, 64, 128, 256, 8, 8};
    return type < 16 ? kSizes[type] : 0;
}

bool FsrFieldList::Build(const std::vector<uint16_t>& types, uint32_t keyFieldCount) {
    // Filled aside and moved in last, so an early return leaves the earlier layout whole.
    std::vector<FsrField> fields;
    fields.reserve(types.size());
    uint32_t offset = 0;
    for (uint16_t type : types) {
        const uint32_t size = TypeSize(type);
        if (size == 0) return false;
        fields.push_back({type, size, offset});
        offset += size;
    }
    fields_ = std::move(fields);
    // A key count above the field count is cut to it.
    keyFields_ = keyFieldCount < fields_.size() ? keyFieldCount : static_cast<uint32_t>(fields_.size());
    return true;
}

uint32_t FsrFieldList::TotalSize() const {
    return fields_.empty() ? 0 : fields_.back().offset + fields_.back().size;
}

bool FsrFieldList::HasTypes(const uint16_t* types, size_t count) const {
    if (count != fields_.size()) return false;
    for (size_t i = 0; i < count; ++i) {
        if (fields_[i].type != types[i]) return false;
    }
    return true;
}

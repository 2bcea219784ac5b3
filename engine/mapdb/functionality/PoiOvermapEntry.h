#pragma once
// One POI overmap archive found in the POI folder.
#include <cstdint>
#include <memory>
#include <string>

class PoiOvermapEntry {
public:
    PoiOvermapEntry(std::wstring path, uint32_t dataKey, int32_t overmapType)
        : path_(std::move(path)), dataKey_(dataKey), overmapType_(overmapType) {}

    // Low 16 bits: the overmap id given by the address database, 0xFFFF when not active.
    int32_t GetId() const { return id_; }
    void SetOvermapId(int id) { id_ = static_cast<int32_t>((static_cast<uint32_t>(id_) & 0xFFFF0000u) | (id & 0xFFFF)); }
    int OvermapId() const { return id_ & 0xFFFF; }
    const std::wstring& GetPath() const { return path_; }
    uint32_t GetDataKey() const { return dataKey_; }
    int32_t GetOvermapType() const { return overmapType_; }
    // The path with its extension replaced by "cat"; empty when the path has no '.'.
    std::wstring GetCategoryFile() const;

private:
    int32_t id_ = -1;
    std::wstring path_;
    uint32_t dataKey_;
    int32_t overmapType_;
};
using PoiOvermapEntryPtr = std::shared_ptr<PoiOvermapEntry>;

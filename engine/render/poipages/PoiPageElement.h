#pragma once
// A part of a POI information page: a text (kind 1), a picture (kind 2) or a block of
// them (kind 3). Held by counted references in the page lists.
#include <cstdint>

class PoiPageElement {
public:
    static constexpr int32_t kText = 1;
    static constexpr int32_t kPicture = 2;
    static constexpr int32_t kBlock = 3;

    explicit PoiPageElement(int32_t kind) : kind_(kind) {}
    virtual ~PoiPageElement() = default;
    PoiPageElement(const PoiPageElement&) = delete;
    PoiPageElement& operator=(const PoiPageElement&) = delete;

    virtual int32_t GetKind() const { return kind_; }
    // Reads the element of the current overmap documents; true when it was found.
    [[nodiscard]] virtual bool Load(int32_t poi, int32_t page, int32_t language, int32_t blockIndex,
                                    int32_t firstItem) = 0;

private:
    int32_t kind_;
};

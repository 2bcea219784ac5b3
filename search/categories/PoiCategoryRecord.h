#pragma once
// One category, subcategory or base subcategory of the POI category table: a named set of
// POI type codes with a bitmap. (The POI query's code filter of the map database is another
// thing, hence the name.)
#include <cstdint>
#include <set>
#include <string>

#include "search/categories/CategoryKey.h"

class PoiCategoryRecord {
public:
    static constexpr int32_t kCategory = 0;
    static constexpr int32_t kSubcategory = 1;
    static constexpr int32_t kBaseSubcategory = 2;

    // Type codes, or else a range [first, last) when both bounds are set.
    bool HasTypes() const { return !types_.empty() || (first_ != -1 && last_ != -1); }
    bool Contains(int32_t code) const;
    // Adds the type codes to out; collecting takes a range's last code too, unlike Contains.
    // False, and out as it was, without types.
    bool CollectTypes(std::set<int32_t>& out) const;

    std::set<int32_t>& Types() { return types_; }
    const std::set<int32_t>& Types() const { return types_; }
    void SetRange(int32_t first, int32_t last) { first_ = first, last_ = last; }
    int32_t RangeFirst() const { return first_; }
    int32_t RangeLast() const { return last_; }
    int32_t GetKind() const { return kind_; }
    void SetKind(int32_t kind) { kind_ = kind; }

    const std::wstring& GetName() const { return name_; }
    void SetName(const std::wstring& name) { name_ = name; }
    // The bytes of text (one per character) as UTF-8; an empty text keeps the name.
    void SetNameFromUtf8(const std::wstring& bytes);
    const std::wstring& GetBitmap() const { return bitmap_; }
    void SetBitmap(const std::wstring& bitmap) { bitmap_ = bitmap; }
    const CategoryKey& GetKey() const { return key_; }
    void SetKey(const CategoryKey& key) { key_ = key; }

private:
    std::set<int32_t> types_;
    int32_t first_ = -1;
    int32_t last_ = -1;
    int32_t kind_ = kCategory;
    std::wstring name_;
    std::wstring bitmap_;
    CategoryKey key_;
};

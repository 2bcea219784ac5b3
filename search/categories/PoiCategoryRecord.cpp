/*
 * Tests a category's type codes, collects them, and decodes its name from UTF-8 bytes.
 */
#include "search/categories/PoiCategoryRecord.h"

#include "platform/text/TextConvert.h"

bool PoiCategoryRecord::Contains(int32_t code) const {
    if (types_.count(code) != 0) return true;
    // With the range 10 to 20, code 19 is held and 20 is not.
    return first_ != -1 && last_ != -1 && first_ <= code && code < last_;
}

bool PoiCategoryRecord::CollectTypes(std::set<int32_t>& out) const {
    if (!HasTypes()) return false;
    if (!types_.empty()) {
        out.insert(types_.begin(), types_.end());
        return true;
    }
    // The 64-bit counter lets the loop end when last_ is INT32_MAX.
    for (int64_t code = first_; code <= last_; ++code) out.insert(static_cast<int32_t>(code));
    return true;
}

void PoiCategoryRecord::SetNameFromUtf8(const std::wstring& bytes) {
    if (bytes.empty()) return;
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const wchar_t c : bytes) utf8 += static_cast<char>(static_cast<unsigned char>(c & 0xFF));
    name_ = platform::Utf8ToWide(utf8);
}

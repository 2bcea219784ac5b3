// The text form of a target: "[name|comment|extra][kind]" followed, for places, by the
// search result's chain. Nothing is escaped, as stored files expect.
#include <string_view>

#include "engine/routing/nearby/IResultChainParser.h"
#include "engine/routing/nearby/KeyText.h"
#include "engine/routing/targets/Target.h"
#include "engine/routing/targets/TargetCoreLink.h"

namespace {

// The text between the first "[" at or after from and the next "]"; false when either
// is missing. next is the position after the "]".
bool BracketGroup(std::wstring_view text, size_t from, std::wstring_view& group, size_t& next) {
    const size_t open = text.find(L'[', from);
    if (open == std::wstring_view::npos) return false;
    const size_t close = text.find(L']', open + 1);
    if (close == std::wstring_view::npos) return false;
    group = text.substr(open + 1, close - open - 1);
    next = close + 1;
    return true;
}

// Views into the first group; they live as long as the text they were cut from.
struct FirstGroup {
    std::wstring_view name;
    std::wstring_view comment;
    std::wstring_view extra;
};

FirstGroup SplitGroup(std::wstring_view group) {
    FirstGroup texts;
    const size_t bar = group.find(L'|');
    texts.name = group.substr(0, bar);
    if (bar == std::wstring_view::npos || bar + 1 >= group.size()) return texts;
    const size_t second = group.find(L'|', bar + 1);
    texts.comment = group.substr(bar + 1, second == std::wstring_view::npos ? std::wstring_view::npos : second - bar - 1);
    if (second != std::wstring_view::npos && second + 1 < group.size()) texts.extra = group.substr(second + 1);
    return texts;
}

// The decimal digits of a value, as std::to_wstring writes them, without its formatting
// machinery: targets are written by the thousand.
void AppendDecimal(std::wstring& text, int value) {
    wchar_t digits[12];
    size_t at = sizeof digits / sizeof digits[0];
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[--at] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) digits[--at] = L'-';
    text.append(digits + at, sizeof digits / sizeof digits[0] - at);
}

}  // namespace

std::wstring* Target::ToString(std::wstring* out) const {
    if (out == nullptr) return out;
    // Sized from the real lengths: long texts are never cut. Written into the caller's
    // string, whose room a caller writing many targets reuses.
    std::wstring& text = *out;
    text.clear();
    text.reserve(name_.size() + comment_.size() + extraText_.size() + 22);
    text += L'[';
    text += name_;
    text += L'|';
    text += comment_;
    text += L'|';
    text += extraText_;
    text += L"][";
    AppendDecimal(text, kind_);
    text += L']';
    if (kind_ != kCurrentPosition && result_) text += result_->GetChainKey();
    return out;
}

bool Target::FromString(const std::wstring& text) {
    destination_ = nullptr;
    result_ = nullptr;
    checkState_ = kNoResult;
    kind_ = kPlace;
    if (text.size() < 2) return false;
    std::wstring_view group;
    size_t next = 0;
    if (!BracketGroup(text, 0, group, next)) return false;
    const FirstGroup texts = SplitGroup(group);
    std::wstring_view kindGroup;
    if (!BracketGroup(text, next, kindGroup, next)) return false;
    const int kind = ReadKindCode(kindGroup);
    if (kind < kPlace || kind > kCurrentPosition) return false;
    if (kind == kCurrentPosition) {
        kind_ = kCurrentPosition;
        return true;
    }
    TargetCoreLink* link = Link();
    IResultChainParser* parser = link != nullptr ? link->GetResultParser() : nullptr;
    if (parser == nullptr) return false;
    GeoResultPtr result = parser->ParseChain(text.substr(next), CoreLink());
    if (!result) return false;
    kind_ = static_cast<int>(kind);
    SetSearchResult(std::move(result));
    name_.assign(texts.name);
    comment_.assign(texts.comment);
    extraText_.assign(texts.extra);
    return true;
}

// The text form of a target: "[name|comment|extra][kind]" followed, for places, by the
// search result's chain. Nothing is escaped, as stored files expect.
#include <climits>

#include "engine/routing/nearby/IResultChainParser.h"
#include "engine/routing/targets/Target.h"
#include "engine/routing/targets/TargetCoreLink.h"

namespace {

// The text between the first "[" at or after from and the next "]"; false when either
// is missing. next is the position after the "]".
bool BracketGroup(const std::wstring& text, size_t from, std::wstring& group, size_t& next) {
    const size_t open = text.find(L'[', from);
    if (open == std::wstring::npos) return false;
    const size_t close = text.find(L']', open + 1);
    if (close == std::wstring::npos) return false;
    group = text.substr(open + 1, close - open - 1);
    next = close + 1;
    return true;
}

// Leading sign and digits as a decimal integer, as the C runtime reads it; saturates
// instead of overflowing.
long long ReadInteger(const std::wstring& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        if (value < INT_MAX) value = value * 10 + (text[i] - L'0');
    }
    return negative ? -value : value;
}

struct FirstGroup {
    std::wstring name;
    std::wstring comment;
    std::wstring extra;
};

FirstGroup SplitGroup(const std::wstring& group) {
    FirstGroup texts;
    const size_t bar = group.find(L'|');
    texts.name = group.substr(0, bar);
    if (bar == std::wstring::npos || bar + 1 >= group.size()) return texts;
    const size_t second = group.find(L'|', bar + 1);
    texts.comment = group.substr(bar + 1, second == std::wstring::npos ? std::wstring::npos : second - bar - 1);
    if (second != std::wstring::npos && second + 1 < group.size()) texts.extra = group.substr(second + 1);
    return texts;
}

}  // namespace

std::wstring* Target::ToString(std::wstring* out) const {
    if (out == nullptr) return out;
    // Sized from the real lengths: long texts are never cut.
    std::wstring text;
    text.reserve(name_.size() + comment_.size() + extraText_.size() + 22);
    text += L'[';
    text += name_;
    text += L'|';
    text += comment_;
    text += L'|';
    text += extraText_;
    text += L"][";
    text += std::to_wstring(kind_);
    text += L']';
    if (kind_ != kCurrentPosition && result_) text += result_->GetChainKey();
    *out = std::move(text);
    return out;
}

bool Target::FromString(const std::wstring& text) {
    destination_ = nullptr;
    result_ = nullptr;
    checkState_ = kNoResult;
    kind_ = kPlace;
    if (text.size() < 2) return false;
    std::wstring group;
    size_t next = 0;
    if (!BracketGroup(text, 0, group, next)) return false;
    const FirstGroup texts = SplitGroup(group);
    std::wstring kindGroup;
    if (!BracketGroup(text, next, kindGroup, next)) return false;
    const long long kind = ReadInteger(kindGroup);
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
    name_ = texts.name;
    comment_ = texts.comment;
    extraText_ = texts.extra;
    return true;
}

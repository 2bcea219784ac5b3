#include "engine/mapdb/namematch/NameFilter.h"

#include "engine/mapdb/namematch/NameMatcher.h"
#include "platform/text/TextConvert.h"

namespace {
constexpr bool kFilterFlag = true;
}

NameFilter::NameFilter(const wchar_t* text, int mode)
    : matcher_(std::make_unique<NameMatcher>(std::wstring_view(text != nullptr ? text : L""), mode, kFilterFlag)) {}

NameFilter::~NameFilter() = default;

bool NameFilter::Matches(const wchar_t* candidate, NextLetterSet* context) const {
    if (candidate == nullptr) return false;
    const std::string bytes = platform::WideToCp1252(candidate);
    const int stage = matcher_->Match(bytes, context, nullptr);
    // Unsigned, so that the no-match value never counts.
    return static_cast<unsigned>(stage) < static_cast<unsigned>(matcher_->GetCount());
}

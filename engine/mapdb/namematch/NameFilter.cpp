#include "engine/mapdb/namematch/NameFilter.h"

#include <cstdint>
#include <cwchar>
#include <new>

#include "engine/mapdb/namematch/NameMatcher.h"
#include "platform/text/TextConvert.h"

namespace {
constexpr bool kFilterFlag = true;
// Names of the map are far shorter: only longer candidates take a buffer from the heap.
constexpr size_t kStackCandidate = 512;
}  // namespace

NameFilter::NameFilter(const wchar_t* text, int mode)
    : matcher_(std::make_unique<NameMatcher>(std::wstring_view(text != nullptr ? text : L""), mode, kFilterFlag)) {}

NameFilter::~NameFilter() = default;

bool NameFilter::Matches(const wchar_t* candidate, NextLetterSet* context) const {
    const int stage = Score(candidate, context);
    // Unsigned, so that the no-match value never counts.
    return static_cast<unsigned>(stage) < static_cast<unsigned>(matcher_->GetCount());
}

int NameFilter::GetStageCount() const { return matcher_->GetCount(); }

int NameFilter::Score(const wchar_t* candidate, NextLetterSet* context) const {
    if (candidate == nullptr) return -1;
    const size_t length = std::wcslen(candidate);
    char local[kStackCandidate];
    std::unique_ptr<char[]> heap;
    char* bytes = local;
    if (length >= kStackCandidate) {
        heap.reset(new (std::nothrow) char[length + 1]);
        if (!heap) return -1;
        bytes = heap.get();
    }
    // The candidate in the device's code page, as the matcher compares names.
    for (size_t i = 0; i < length; ++i) {
        uint8_t byte = 0;
        bytes[i] = platform::WideCharToCp1252(candidate[i], &byte) ? static_cast<char>(byte) : '?';
    }
    bytes[length] = '\0';
    return matcher_->Match(std::string_view(bytes, length), context, nullptr);
}

int NameFilter::ScoreBytes(std::string_view candidate, NextLetterSet* context, NextLetterSet* highlight) const {
    return matcher_->Match(candidate, context, highlight);
}

#include "engine/routing/plan/RouteFileIterator.h"

#include "engine/mapdb/namematch/SearchLevelMask.h"

RouteFileIterator::RouteFileIterator(const wchar_t* filter, int level, std::vector<std::wstring> names)
    : filter_(filter, SearchLevelMask(level)), names_(std::move(names)) {}

std::wstring* RouteFileIterator::GetEntryName(std::wstring* out, const std::wstring& entry) {
    if (out != nullptr) *out = entry;
    return out;
}

void RouteFileIterator::SkipToMatch() {
    for (; position_ < names_.size(); ++position_) {
        matchInfo_.Clear();
        if (filter_.Matches(names_[position_].c_str(), &matchInfo_)) return;
    }
}

void RouteFileIterator::Rewind() {
    RecursiveLockGuard guard(lock_);
    position_ = 0;
    SkipToMatch();
}

bool RouteFileIterator::Next() {
    RecursiveLockGuard guard(lock_);
    if (position_ < names_.size()) {
        ++position_;
        SkipToMatch();
    }
    return position_ < names_.size();
}

bool RouteFileIterator::IsValid() {
    RecursiveLockGuard guard(lock_);
    return position_ < names_.size();
}

const std::wstring* RouteFileIterator::GetCurrent() {
    RecursiveLockGuard guard(lock_);
    current_.clear();
    if (position_ < names_.size()) {
        const std::wstring& name = names_[position_];
        const size_t dot = name.rfind(L'.');
        if (dot != std::wstring::npos) current_ = name.substr(0, dot);
    }
    return &current_;
}

int RouteFileIterator::GetIndex() {
    RecursiveLockGuard guard(lock_);
    return position_ < names_.size() ? static_cast<int>(position_) : -1;
}

const uint32_t* RouteFileIterator::GetMatchInfo() {
    RecursiveLockGuard guard(lock_);
    return matchInfo_.Words().data();
}

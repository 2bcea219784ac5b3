#include "engine/routing/targets/ExtendedTargetStorage.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <string>

#include "engine/routing/nearby/GeoResult.h"
#include "engine/routing/targets/ITarget.h"

namespace {

using TargetList = std::vector<ITargetPtr>;

void SetNumber(const ITargetPtr& target, int number) {
    target->SetExtraText(number < 0 ? nullptr : std::to_wstring(number).c_str());
}

bool Contains(const TargetList& list, const ITargetPtr& target) {
    return std::any_of(list.begin(), list.end(), [&](const ITargetPtr& t) { return t.Get() == target.Get(); });
}

void Erase(TargetList& list, const ITargetPtr& target) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const ITargetPtr& t) { return t.Get() == target.Get(); }),
               list.end());
}

// Targets without a search result (the current position) are never at the same place.
bool SamePlace(const ITargetPtr& a, const ITargetPtr& b) {
    const GeoResultPtr first = a->GetSearchResult(true);
    const GeoResultPtr second = b->GetSearchResult(true);
    if (!first || !second) return false;
    return first.Get() == second.Get() || first->IsEqual(*second);
}

}  // namespace

ExtendedTargetStorage::ExtendedTargetStorage(const wchar_t* filePath, const wchar_t* archivePath,
                                             const quor::IntfPtr<IRariDidCoreLink>& coreLink)
    : base_(filePath, archivePath, coreLink) {}

ExtendedTargetStorage::~ExtendedTargetStorage() = default;

int ExtendedTargetStorage::GetNumber(const ITargetPtr& target) {
    const wchar_t* text = target->GetExtraText();
    if (text == nullptr || *text == L'\0') return -1;
    const long value = std::wcstol(text, nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

ITargetPtr ExtendedTargetStorage::PinnedWithNumber(int number) {
    ITargetPtr found;
    int fresh = static_cast<int>(TargetCount());
    for (const ITargetPtr& target : pinned_) {
        if (GetNumber(target) != number) continue;
        if (!found) {
            found = target;
        } else {
            SetNumber(target, fresh++);
        }
    }
    return found;
}

// Chosen among the targets not yet placed rather than by number: several targets of a file
// may share a number, and each must keep a place.
ITargetPtr ExtendedTargetStorage::LowestUnplacedPinned() const {
    ITargetPtr lowest;
    int lowestNumber = INT_MAX;
    for (const ITargetPtr& target : pinned_) {
        const int n = GetNumber(target);
        if ((lowest && n >= lowestNumber) || Contains(order_, target)) continue;
        lowest = target;
        lowestNumber = n;
    }
    return lowest;
}

// Pinned targets stand at their numbers, floating ones fill the gaps (the last of the
// vector first); once the floating targets run out, the remaining pinned ones close up and
// take the numbers of their new places.
void ExtendedTargetStorage::Rebuild() {
    order_.clear();
    const int count = static_cast<int>(TargetCount());
    // A negative number (typed by hand) would match no place and drop the target from the
    // list: such targets close up at the end like renumbered ones.
    int fresh = count;
    for (const ITargetPtr& target : pinned_) {
        if (GetNumber(target) < 0) SetNumber(target, fresh++);
    }
    int k = static_cast<int>(floating_.size()) - 1;
    bool closingUp = false;
    for (int i = 0; i < count; ++i) {
        if (!closingUp) {
            if (ITargetPtr pinned = PinnedWithNumber(i)) {
                order_.push_back(pinned);
                continue;
            }
            if (k >= 0) {
                order_.push_back(floating_[static_cast<size_t>(k--)]);
                continue;
            }
            closingUp = true;
        }
        ITargetPtr next = LowestUnplacedPinned();
        if (!next) break;
        SetNumber(next, i);
        order_.push_back(next);
    }
    base_.ReplaceEntries(order_);
}

// The order stays the file's until the next change.
void ExtendedTargetStorage::RebuildAfterLoad() {
    pinned_.clear();
    floating_.clear();
    order_.clear();
    const int count = base_.GetCount();
    for (int i = 0; i < count; ++i) {
        ITargetPtr target = base_.GetAt(static_cast<unsigned>(i));
        if (IsPinned(target)) {
            pinned_.push_back(target);
        } else {
            floating_.insert(floating_.begin(), target);
        }
        order_.push_back(target);
    }
}

bool ExtendedTargetStorage::PlaceOf(const ITargetPtr& target, size_t& place) {
    if (!target) return false;
    const auto it =
        std::find_if(order_.begin(), order_.end(), [&](const ITargetPtr& t) { return t.Get() == target.Get(); });
    place = static_cast<size_t>(it - order_.begin());
    return it != order_.end() && place < static_cast<size_t>(base_.GetCount());
}

int ExtendedTargetStorage::GetCount() { return base_.GetCount(); }

bool ExtendedTargetStorage::Insert(ITargetPtr target, int position, int duplicateMode) {
    if (!target) return false;
    RecursiveLockGuard guard(base_.GetLock());
    const bool floats = position == kAppend || position == kFront;
    if (!floats && (position < 0 || position >= base_.GetCount())) return false;
    const wchar_t* name = target->GetName();
    if (duplicateMode != kAllowDuplicate) {
        for (const ITargetPtr& pinned : pinned_) {
            if (!SamePlace(pinned, target)) continue;
            if (duplicateMode != kMoveDuplicate) return false;
            if (name != nullptr) {
                pinned->SetName(name);
                // The new name is not in the file yet.
                base_.MarkUnsaved();
            }
            return true;
        }
        const auto same = std::find_if(floating_.begin(), floating_.end(),
                                       [&](const ITargetPtr& t) { return SamePlace(t, target); });
        if (same != floating_.end()) {
            if (duplicateMode != kMoveDuplicate) return false;
            const ITargetPtr found = *same;
            floating_.erase(std::remove_if(floating_.begin(), floating_.end(),
                                           [&](const ITargetPtr& t) { return SamePlace(t, target); }),
                            floating_.end());
            floating_.push_back(found);
            Rebuild();
            if (name != nullptr) found->SetName(name);
            return true;
        }
    }
    if (pinned_.size() >= static_cast<size_t>(kCapacity)) return false;
    if (floats) {
        // Appended to a full list, the new target would be the one dropped again.
        if (position == kAppend && TargetCount() >= static_cast<size_t>(kCapacity)) return false;
        SetNumber(target, -1);
        if (position == kAppend) {
            floating_.insert(floating_.begin(), target);
        } else {
            floating_.push_back(target);
        }
    } else {
        if (PinnedWithNumber(position)) return false;
        SetNumber(target, position);
        pinned_.push_back(target);
    }
    if (TargetCount() > static_cast<size_t>(kCapacity)) floating_.erase(floating_.begin());
    Rebuild();
    return true;
}

bool ExtendedTargetStorage::RemoveAt(unsigned number) {
    RecursiveLockGuard guard(base_.GetLock());
    const ITargetPtr pinned = PinnedWithNumber(static_cast<int>(number));
    return pinned && Remove(pinned);
}

bool ExtendedTargetStorage::Remove(ITargetPtr target) {
    if (!target) return true;
    RecursiveLockGuard guard(base_.GetLock());
    // The target itself goes too when it has no search result to compare.
    const auto matches = [&](const ITargetPtr& t) { return t.Get() == target.Get() || SamePlace(t, target); };
    floating_.erase(std::remove_if(floating_.begin(), floating_.end(), matches), floating_.end());
    pinned_.erase(std::remove_if(pinned_.begin(), pinned_.end(), matches), pinned_.end());
    Rebuild();
    return true;
}

ITargetIteratorPtr ExtendedTargetStorage::CreateIterator(const std::wstring* filter, bool sortByName, int level,
                                                         ITargetNameProvider* provider) {
    return base_.CreateIterator(filter, sortByName, level, provider);
}

ITargetPtr ExtendedTargetStorage::GetAt(unsigned index) { return base_.GetAt(index); }

void ExtendedTargetStorage::Clear() {
    RecursiveLockGuard guard(base_.GetLock());
    pinned_.clear();
    floating_.clear();
    order_.clear();
    base_.Clear();
}

bool ExtendedTargetStorage::Load(std::wstring* sideText) {
    RecursiveLockGuard guard(base_.GetLock());
    if (!base_.Load(sideText)) return false;
    RebuildAfterLoad();
    return true;
}

bool ExtendedTargetStorage::Load() {
    RecursiveLockGuard guard(base_.GetLock());
    if (!base_.Load()) return false;
    RebuildAfterLoad();
    return true;
}

bool ExtendedTargetStorage::Save(bool force) { return base_.Save(force); }

bool ExtendedTargetStorage::PinAt(unsigned place) {
    RecursiveLockGuard guard(base_.GetLock());
    return place < order_.size() && Pin(order_[place]);
}

// The order stays as it is: the target is pinned where it stands.
bool ExtendedTargetStorage::Pin(ITargetPtr target) {
    RecursiveLockGuard guard(base_.GetLock());
    size_t place = 0;
    if (!PlaceOf(target, place) || !Contains(floating_, target)) return false;
    Erase(floating_, target);
    SetNumber(target, static_cast<int>(place));
    pinned_.push_back(target);
    base_.MarkUnsaved();
    return true;
}

bool ExtendedTargetStorage::UnpinAt(unsigned place) {
    RecursiveLockGuard guard(base_.GetLock());
    return place < order_.size() && Unpin(order_[place]);
}

// The order stays as it is: the target joins the floating ones where it stands among them.
bool ExtendedTargetStorage::Unpin(ITargetPtr target) {
    RecursiveLockGuard guard(base_.GetLock());
    size_t place = 0;
    if (!PlaceOf(target, place) || !Contains(pinned_, target)) return false;
    const auto before = std::count_if(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(place),
                                      [&](const ITargetPtr& t) { return Contains(floating_, t); });
    Erase(pinned_, target);
    SetNumber(target, -1);
    floating_.insert(floating_.end() - before, target);
    base_.MarkUnsaved();
    return true;
}

// The pinned target with the number of the place moves one place up (step -1) or down (+1).
bool ExtendedTargetStorage::MoveAt(unsigned place, int step) {
    RecursiveLockGuard guard(base_.GetLock());
    const auto count = static_cast<size_t>(base_.GetCount());
    if (step < 0 ? place == 0 || place >= count : static_cast<size_t>(place) + 1 >= count) return false;
    const ITargetPtr pinned = PinnedWithNumber(static_cast<int>(place));
    return pinned && Move(pinned, step);
}

// A pinned target at the number it moves to swaps numbers with it.
bool ExtendedTargetStorage::Move(const ITargetPtr& target, int step) {
    RecursiveLockGuard guard(base_.GetLock());
    if (!target || !Contains(pinned_, target)) return false;
    const int number = GetNumber(target);
    // Wide enough for a number from the file at either end of the range.
    const long long to = static_cast<long long>(number) + step;
    if (number < 0 || to < 0 || (step > 0 && to >= base_.GetCount())) return false;
    if (const ITargetPtr other = PinnedWithNumber(static_cast<int>(to))) SetNumber(other, number);
    SetNumber(target, static_cast<int>(to));
    Rebuild();
    return true;
}

bool ExtendedTargetStorage::MoveUpAt(unsigned place) { return MoveAt(place, -1); }

bool ExtendedTargetStorage::MoveUp(ITargetPtr target) { return Move(target, -1); }

bool ExtendedTargetStorage::MoveDownAt(unsigned place) { return MoveAt(place, 1); }

bool ExtendedTargetStorage::MoveDown(ITargetPtr target) { return Move(target, 1); }

bool ExtendedTargetStorage::IsPinned(ITargetPtr target) {
    if (!target) return false;
    const wchar_t* text = target->GetExtraText();
    return text != nullptr && *text != L'\0';
}

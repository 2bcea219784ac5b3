/*
 * Finds the existing house numbers that begin with a typed prefix by moving a candidate through
 * windows that grow tenfold, testing it against separate interval lists for even and odd numbers.
 * The constructor settles on the first number, MakeCurrent turns it into an entry and steps past
 * it, and Next searches on from there. Intervals are half-open, [from, to), and must be ascending
 * and disjoint, since the cursors into them only move forward.
 */
#include "engine/addressdb/results/HouseNumberEnumerator.h"

#include <algorithm>
#include <limits>
#include <new>

#include "engine/addressdb/results/HouseNumberEntry.h"
#include "engine/addressdb/streets/StreetFileErrors.h"

namespace {

constexpr uint64_t kNumberLimit = std::numeric_limits<uint32_t>::max();

uint64_t LargestEnd(const std::vector<HouseNumberRange>& list) { return list.empty() ? 0 : list.back().to; }

}  // namespace

HouseNumberEnumerator::HouseNumberEnumerator(bool numbersAvailable, uint32_t prefix, const std::wstring& typed,
                                             std::vector<HouseNumberRange> even, std::vector<HouseNumberRange> odd,
                                             uint32_t* nextDigits)
    : prefix_(prefix), even_(std::move(even)), odd_(std::move(odd)) {
    const size_t marked = std::min<size_t>(typed.size(), kSetWords * 32);
    for (size_t i = 0; i < marked; ++i) highlight_[i / 32] |= 1u << (i % 32);
    window_.low = prefix;
    window_.high = static_cast<uint64_t>(prefix) + 1;
    window_.candidate = prefix;
    window_.exhausted = !numbersAvailable;
    // Nothing typed: every number from the prefix up is a candidate.
    if (typed.empty()) window_.high = std::max({window_.high, LargestEnd(even_), LargestEnd(odd_)});
    if (nextDigits != nullptr) {
        std::fill(nextDigits, nextDigits + kSetWords, 0u);
        // A leading zero is lost in prefix, so digits worked out from it would not continue the
        // typed text.
        if (!(typed.size() > 0 && typed[0] == L'0') && !window_.exhausted) FillNextDigits(nextDigits);
    }
    Advance(window_);
}

// With 1 typed and only the odd range [11, 16), candidate 1 lies in no range and jumps to the
// window's end, 2. The window becomes [10, 20), candidate 10 jumps to 11, and 11 is kept.
void HouseNumberEnumerator::Advance(Window& w) const {
    while (!w.exhausted) {
        if (w.candidate >= w.high) {
            // A window that starts at 0 cannot grow, since ten times 0 is still 0.
            while (w.high <= w.candidate) {
                // The next decade would pass the largest number a list can hold.
                if (w.low == 0 || w.high * 10 > kNumberLimit + 1) {
                    w.exhausted = true;
                    return;
                }
                w.low *= 10;
                w.high *= 10;
            }
        }
        if (w.candidate < w.low) w.candidate = w.low;
        const bool odd = (w.candidate & 1) != 0;
        const std::vector<HouseNumberRange>& list = odd ? odd_ : even_;
        size_t& cursor = odd ? w.oddCursor : w.evenCursor;
        while (cursor < list.size() && list[cursor].to <= w.candidate) ++cursor;
        if (cursor < list.size() && list[cursor].from <= w.candidate) return;
        if (cursor == list.size()) {
            const bool otherDone = odd ? w.evenCursor == even_.size() : w.oddCursor == odd_.size();
            if (otherDone) {
                w.exhausted = true;
                return;
            }
        }
        uint64_t next = w.high;
        if (w.oddCursor < odd_.size()) next = std::min<uint64_t>(next, odd_[w.oddCursor].from);
        if (w.evenCursor < even_.size()) next = std::min<uint64_t>(next, even_[w.evenCursor].from);
        // Going up by at least one keeps the loop moving when the other parity's range starts at
        // or below the candidate.
        w.candidate = std::max(next, w.candidate + 1);
    }
}

void HouseNumberEnumerator::FillNextDigits(uint32_t* set) const {
    for (uint32_t digit = 0; digit < 10; ++digit) {
        // A fresh window also covers longer numbers: prefix 1 with digit 2 tries 12, then 120 to
        // 129.
        Window w;
        w.low = static_cast<uint64_t>(prefix_) * 10 + digit;
        w.high = w.low + 1;
        w.candidate = w.low;
        Advance(w);
        if (w.exhausted) continue;
        const uint32_t character = '0' + digit;
        set[character / 32] |= 1u << (character % 32);
    }
}

bool HouseNumberEnumerator::MakeCurrent() {
    current_ = nullptr;
    if (window_.exhausted) return true;
    const auto number = static_cast<uint32_t>(window_.candidate);
    AddressEntryPtr entry(new (std::nothrow) HouseNumberEntry(number, highlight_));
    if (!entry) return streetfiles::Fail(streetfiles::kErrorNoRoom);
    current_ = std::move(entry);
    // Without this step Next would find the same number again; a failed allocation leaves the
    // candidate in place.
    ++window_.candidate;
    return true;
}

bool HouseNumberEnumerator::Next() {
    Advance(window_);
    return MakeCurrent() && current_.IsValid();
}

/*
 * Works on the numbers stored for a street element in two directions: Match finds the position of
 * one wanted number, ListNumbers writes out the numbers covered. For Match the scheme of a side
 * decides parity and step, and Interpolate then computes the position from the side's end pair or
 * looks it up in the list. ListSide starts from the same end pair and steps from the low end to
 * the high one. A number of 0 marks an unused place and is passed over when ends are chosen.
 */
#include "engine/addressdb/housenumbers/HouseNumberRanges.h"

#include <algorithm>
#include <cstdint>

#include "engine/mapdb/housenumbers/HouseNumberRecord.h"

namespace {

// OddEven steps by two and EveryNumber by one between the ends; with Listed the stored numbers
// stand for themselves and nothing lies between them.
enum class StepMode { OddEven, EveryNumber, Listed };

// Numbers listed for one element at most: a damaged card (a negative number read as a huge
// one) must not make billions of texts.
constexpr size_t kMaxListedNumbers = 10000;

bool IsOdd(const HouseNumber& n) { return (n.number & 1u) != 0; }

// The end pair of a side: the first two numbers when both are set, else the last two.
bool EndPair(const std::vector<HouseNumber>& numbers, HouseNumber& first, HouseNumber& second) {
    const size_t n = numbers.size();
    if (n < 2) return false;
    if (!numbers[0].IsEmpty() && !numbers[1].IsEmpty()) {
        first = numbers[0];
        second = numbers[1];
        return true;
    }
    // For {0, 0, 12, 20} the first pair is unset, so 12 and 20 become the ends.
    if (!numbers[n - 2].IsEmpty() && !numbers[n - 1].IsEmpty()) {
        first = numbers[n - 2];
        second = numbers[n - 1];
        return true;
    }
    return false;
}

// Needs low <= high; Interpolate orders the pair first.
bool InRange(const HouseNumber& n, const HouseNumber& low, const HouseNumber& high) {
    if (!n.HasSuffix() && !low.HasSuffix()) return low <= n && n <= high;
    // A plain number comes before its lettered ones, so 12 lies outside a range that starts at
    // 12A.
    if (!n.HasSuffix() && low.HasSuffix() && low.number == n.number) return false;
    // Letters between the ends count only on the number of the high end: from 10 to 14C, 14B is
    // inside and 12B is not. A lettered low end also matches itself.
    const bool belowHigh = high.HasSuffix() && high.number == n.number && n.suffix <= high.suffix &&
                           (low.number < n.number || (low.number == n.number && low.suffix <= n.suffix));
    return belowHigh || (low.HasSuffix() && n == low);
}

bool Interpolate(const HouseNumber& wanted, const std::vector<HouseNumber>& numbers, uint32_t mode, StepMode step,
                 HouseNumberPosition& out) {
    // These values stand whenever only the fact of a match is known: for a single stored number,
    // and for modes other than 1.
    out.index = 0;
    out.count = 1;
    if (numbers.size() == 1) return wanted == numbers[0];
    if (mode == 1 && step == StepMode::Listed) {
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (!numbers[i].IsEmpty() && numbers[i] == wanted) {
                out.index = static_cast<uint32_t>(i);
                out.count = static_cast<uint32_t>(numbers.size());
                return true;
            }
        }
        return false;
    }
    if (mode == 1) {
        HouseNumber first;
        HouseNumber second;
        if (!EndPair(numbers, first, second)) return false;
        const bool ascending = !(first > second);
        const HouseNumber low = ascending ? first : second;
        const HouseNumber high = ascending ? second : first;
        if (!InRange(wanted, low, high)) return false;
        // Ends with letters are counted letter by letter: from 12A to 12D the difference is 3,
        // giving 4 positions, with 12C at index 2.
        const int64_t stride =
            (step == StepMode::EveryNumber || low.HasSuffix() || high.HasSuffix()) ? 1 : 2;
        // Steps are counted from the first stored end, which is the high one on a falling stretch.
        // With ends 20 and 10, wanted 16 and stride 2, the index is 4 / 2 = 2 and the count 10 / 2
        // + 1 = 6.
        const int64_t steps =
            ascending ? HouseNumber::Difference(wanted, low) : HouseNumber::Difference(high, wanted);
        out.index = static_cast<uint32_t>(steps / stride);
        out.count = static_cast<uint32_t>(HouseNumber::Difference(high, low) / stride + 1);
        return true;
    }
    // Here each neighbouring pair is a stretch of its own, rising or falling, and any stretch that
    // holds the number will do.
    for (size_t i = 1; i < numbers.size(); ++i) {
        const HouseNumber& previous = numbers[i - 1];
        const HouseNumber& next = numbers[i];
        if ((previous <= wanted && wanted <= next) || (next <= wanted && wanted <= previous)) return true;
    }
    return false;
}

bool MatchSide(const HouseNumber& wanted, int32_t scheme, const std::vector<HouseNumber>& numbers, uint32_t mode,
               HouseNumberPosition& out) {
    switch (scheme) {
        case 2:
        case 12:
            return !IsOdd(wanted) && Interpolate(wanted, numbers, mode, StepMode::OddEven, out);
        case 3:
        case 13:
            return IsOdd(wanted) && Interpolate(wanted, numbers, mode, StepMode::OddEven, out);
        case 4:
        case 14:
            // Numbers beyond the end pair get a second chance as list entries: in mode 1 with {10,
            // 14, 20}, 20 lies outside 10 to 14 but is found at index 2 of 3.
            return Interpolate(wanted, numbers, mode, StepMode::EveryNumber, out) ||
                   Interpolate(wanted, numbers, mode, StepMode::Listed, out);
        case 5:
        case 15:
            return Interpolate(wanted, numbers, mode, StepMode::Listed, out);
        default:
            return false;
    }
}

// At least one number, and every number that is set has the parity.
bool AllOfParity(const std::vector<HouseNumber>& numbers, bool odd) {
    // Without this test an empty side would pass for either parity and be chosen by Match.
    if (numbers.empty()) return false;
    return std::all_of(numbers.begin(), numbers.end(),
                       [odd](const HouseNumber& n) { return n.IsEmpty() || IsOdd(n) == odd; });
}

// Appends texts until the element's budget is spent.
class NumberList {
public:
    // The limit is counted from the texts already in out: with 50 there, the list is full at
    // 10050. Both sides of an element share it.
    explicit NumberList(std::vector<std::wstring>& out) : out_(out), end_(out.size() + kMaxListedNumbers) {}
    bool Full() const { return out_.size() >= end_; }
    void Add(const HouseNumber& n) {
        if (!Full()) out_.push_back(n.Format());
    }
    void AddLetters(uint32_t number, uint16_t from, uint16_t to) {
        // The counter is wider than the suffix, so the loop ends even when to is the largest
        // 16-bit value.
        for (uint32_t letter = from; letter <= to && !Full(); ++letter) Add({number, static_cast<uint16_t>(letter)});
    }

private:
    std::vector<std::wstring>& out_;
    size_t end_;
};

void ListSide(int32_t scheme, const std::vector<HouseNumber>& numbers, NumberList& list) {
    uint32_t stride = 0;
    switch (scheme) {
        case 2: case 3: case 12: case 13: stride = 2; break;
        case 4: case 14: stride = 1; break;
        case 5:
        case 15:
            for (const HouseNumber& n : numbers) {
                if (!n.IsEmpty()) list.Add(n);
            }
            return;
        default: return;
    }
    HouseNumber first;
    HouseNumber second;
    if (!EndPair(numbers, first, second)) return;
    const HouseNumber low = first < second ? first : second;
    const HouseNumber high = first < second ? second : first;
    if (low.number == high.number) {
        if (low.HasSuffix() && high.HasSuffix()) {
            // The same number with two letters gives the letters between: 12A to 12C lists 12A,
            // 12B and 12C.
            if (high.suffix >= low.suffix) list.AddLetters(low.number, low.suffix, high.suffix);
            return;
        }
        list.Add({low.number, 0});
        if (low.HasSuffix()) list.Add(low);
        if (high.HasSuffix()) list.Add(high);
        return;
    }
    // From 10 to 14B with stride 2 this gives 10, 12 and 14, and then 14A and 14B from the last
    // step.
    list.Add(low);
    // 64-bit steps: a high number near the 32-bit limit must not wrap around.
    for (uint64_t n = uint64_t{low.number} + stride; n <= high.number && !list.Full(); n += stride) {
        list.Add({static_cast<uint32_t>(n), 0});
    }
    if (high.suffix >= L'A') list.AddLetters(high.number, L'A', high.suffix);
}

}  // namespace

void HouseNumberRanges::Reset() {
    combinedScheme = 0;
    leftScheme = 0;
    rightScheme = 0;
    left.clear();
    right.clear();
    interpolationMode = 1;
}

HouseNumberRanges HouseNumberRanges::FromRecord(const HouseNumberRecord& record) {
    HouseNumberRanges ranges;
    ranges.combinedScheme = record.reserved;
    ranges.leftScheme = record.leftScheme;
    ranges.rightScheme = record.rightScheme;
    ranges.interpolationMode = record.wide;
    // Unset entries are copied too, because EndPair goes by the places of the numbers in the list.
    for (const HouseNumberListEntry& e : record.left) {
        ranges.left.push_back({static_cast<uint32_t>(e.number), static_cast<uint16_t>(e.suffix)});
    }
    for (const HouseNumberListEntry& e : record.right) {
        ranges.right.push_back({static_cast<uint32_t>(e.number), static_cast<uint16_t>(e.suffix)});
    }
    return ranges;
}

bool HouseNumberRanges::Match(const HouseNumber& wanted, HouseNumberPosition& out) const {
    out = HouseNumberPosition{};
    if (combinedScheme != 0) {
        if (combinedScheme == 2 || combinedScheme == 4) {
            // Both sides count as one here, so side 0 is reported whichever list holds the number.
            out.side = 0;
            return Interpolate(wanted, left, interpolationMode, StepMode::OddEven, out) ||
                   Interpolate(wanted, right, interpolationMode, StepMode::OddEven, out);
        }
        if (combinedScheme != 3) return false;
        // The side is chosen by the parity of its stored numbers, not by its own scheme. With left
        // {1, 9}, right {2, 8} and 4 wanted, the right side is taken and the position is index 1
        // of 4.
        const bool odd = IsOdd(wanted);
        if (AllOfParity(left, odd)) {
            out.side = 0;
            return Interpolate(wanted, left, interpolationMode, StepMode::OddEven, out);
        }
        if (AllOfParity(right, odd)) {
            out.side = 1;
            return Interpolate(wanted, right, interpolationMode, StepMode::OddEven, out);
        }
        return false;
    }
    if (MatchSide(wanted, leftScheme, left, interpolationMode, out)) {
        out.side = 0;
        return true;
    }
    if (MatchSide(wanted, rightScheme, right, interpolationMode, out)) {
        out.side = 1;
        return true;
    }
    return false;
}

bool HouseNumberRanges::ListNumbers(std::vector<std::wstring>& out) const {
    NumberList list(out);
    ListSide(leftScheme, left, list);
    ListSide(rightScheme, right, list);
    // As texts, "10" comes before "9"; a number found on both sides stays in the list twice.
    std::sort(out.begin(), out.end());
    return !out.empty();
}

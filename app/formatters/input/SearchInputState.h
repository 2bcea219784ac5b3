#pragma once
// What all search input formatters share for the whole run: whether the selected place has
// no house numbers (the target formatters write it, the address formatters grey their
// house-number line by it), and the state mode's missing-state hint, shown once, on the
// second call without a federal state at the earliest.
#include <atomic>
#include <cstdint>

class SearchInputState {
public:
    static SearchInputState& Instance();

    bool NoHouseNumbers() const { return noHouseNumbers_.load(std::memory_order_relaxed); }
    void SetNoHouseNumbers(bool none) { noHouseNumbers_.store(none, std::memory_order_relaxed); }
    // Counts one call without a federal state; true when this call shows the hint, which
    // then is not shown again.
    bool CountMissingState();

    // Tests: the values at program start.
    void ResetForTesting();

private:
    std::atomic<bool> noHouseNumbers_{true};
    std::atomic<bool> hintPending_{true};
    std::atomic<int32_t> missingStateCalls_{0};
};

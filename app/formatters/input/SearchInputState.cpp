#include "app/formatters/input/SearchInputState.h"

SearchInputState& SearchInputState::Instance() {
    static SearchInputState state;
    return state;
}

bool SearchInputState::CountMissingState() {
    // GUI thread only; the atomics keep readers on other threads from tearing.
    const bool show = hintPending_.load() && missingStateCalls_.load() != 0;
    if (show) hintPending_.store(false);
    missingStateCalls_.fetch_add(1);
    return show;
}

void SearchInputState::ResetForTesting() {
    noHouseNumbers_ = true;
    hintPending_ = true;
    missingStateCalls_ = 0;
}

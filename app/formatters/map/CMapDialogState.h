#pragma once
// The map screen's entry in the dialog history (state type 3). Entering it may need a GPS
// fix first; leaving it backwards may stop the guidance or a running calculation (after
// asking); entering it picks the map view mode and prepares the route calculation that
// the map screen starts once it is ready. GUI thread only.
#include <cstdint>

#include "app/shell/states/CDialogState.h"

class CMapDialogState final : public CDialogState {
public:
    static constexpr int32_t kStateType = 3;
    // Classes of the argument.
    static constexpr int kPlainMap = 1;
    static constexpr int kSingleTarget = 2;
    static constexpr int kRoutePlan = 3;
    static constexpr int32_t kGuidanceQuestionText = 347;
    static constexpr int32_t kCalculationQuestionText = 575;

    explicit CMapDialogState(int32_t argument) : CDialogState(kStateType, argument) {}

    bool CanEnter() override;
    // The map screen is left.
    bool HandOver() override;
    bool Show() override;
    // Two passes: the first queues the second.
    bool Enter() override;

    // The class of the argument in the stack's running direction.
    static int Classify(int32_t argument, bool forward);

private:
    // The commands that end the leave, by the flags; null when there is nothing to do.
    CGUICommand* MakeLeaveChain(int flags);
    void ChooseMapViewCommand(int argumentClass, bool forward);
    void PreparePendingCommand(int argumentClass) const;

    bool entryPending_ = false;
};

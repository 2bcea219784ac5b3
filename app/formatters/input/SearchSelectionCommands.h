#pragma once
// The one-shot commands that carry the user's picks in the destination dialogs over to
// the search manager and the controller. Created in code, each runs once.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

// The selected result becomes the controller's new target.
class CUseSelectedResultAsTargetCmd final : public CGUICommand {
public:
    CUseSelectedResultAsTargetCmd() : CGUICommand(0) {}
    void Do() override;
};

// Records which result of a search list the user tapped (0 clears it).
class CSetSelectedResultIdCmd final : public CGUICommand {
public:
    explicit CSetSelectedResultIdCmd(int32_t resultId) : CGUICommand(0), resultId_(resultId) {}
    void Do() override;
    int32_t GetResultId() const { return resultId_; }

private:
    int32_t resultId_;
};

// Which stored-target list the next selection refers to: 0 recent destinations, 1
// favourites; other modes change nothing.
class CSelectSearchModeCmd final : public CGUICommand {
public:
    explicit CSelectSearchModeCmd(int32_t mode) : CGUICommand(0), mode_(mode) {}
    void Do() override;
    int32_t GetMode() const { return mode_; }

private:
    int32_t mode_;
};

// A new route calculation towards the route plan's current target.
class CRecalculateRouteCmd final : public CGUICommand {
public:
    CRecalculateRouteCmd() : CGUICommand(0) {}
    void Do() override;
};

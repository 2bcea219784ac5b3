#pragma once
// The shell's one object through which commands and fillers set up the map screen: the
// block-meter values of the block dialog, and the filler sets that keep the map screen's
// displays current (the main set, the sets of map modes 1 and 2, the status bar and the
// route-calculation check). Every create operation queues new fillers bound to their
// services' events; every stop operation queues one stop command per object. GUI thread.
#include <cstdint>

#include "app/shell/IntArray.h"

class CGUICommand;

class CNavLibMapInterface {
public:
    static constexpr uint32_t kBlockMeterCount = 6;

    static CNavLibMapInterface& GetInstance();

    // An index of 6 or more logs and throws CGUIException; nothing changes then.
    void SetBlockMeter(uint32_t index, int32_t value);
    int32_t GetBlockMeter(uint32_t index) const;

    void SuspendMapDrawing();
    void ResumeMapDrawing();

    // The command that the map screen runs once it is ready (null: none). Whoever runs it
    // takes it first, so a command that is replaced has not run and goes.
    void SetPendingCommand(CGUICommand* command);
    CGUICommand* GetPendingCommand() const { return pendingCommand_; }
    CGUICommand* TakePendingCommand() {
        CGUICommand* command = pendingCommand_;
        pendingCommand_ = nullptr;
        return command;
    }

    void CreateMapFillerCommands();
    void StopMapFillerUpdates();
    void CreateMapMode1FillerCommands();
    void StopMapMode1FillerUpdates();
    void CreateMapMode2FillerCommands();
    void StopMapMode2FillerUpdates();
    void CreateStatusFillerCommands();
    void StopStatusFillerUpdates();
    void CreateCalculationCheckFillers();
    void StopCalculationCheckUpdates();

    CNavLibMapInterface(const CNavLibMapInterface&) = delete;
    CNavLibMapInterface& operator=(const CNavLibMapInterface&) = delete;

private:
    CNavLibMapInterface();

    IntArray blockMeters_;
    CGUICommand* pendingCommand_ = nullptr;
};

#pragma once
// The route-planning dialog's start button: leaves for the map (dialog 3), asking first
// whether a running route simulation may be stopped.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CZorvatCheckRunningSimulationCommand final : public CGUICommand {
public:
    static constexpr int32_t kFromDialog = 6;
    static constexpr int32_t kMapDialog = 3;
    static constexpr int32_t kTriggerObject = 106;
    static constexpr int32_t kQuestionPopup = 136;
    static constexpr int32_t kQuestionText = 347;
    static constexpr int32_t kStopButtonText = 126;
    static constexpr int32_t kKeepButtonText = 127;

    // The value is kept only: the factory passes 0.
    explicit CZorvatCheckRunningSimulationCommand(int32_t value = 0) : CGUICommand(0), value_(value) {}

    // Only the version.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetValue() const { return value_; }

private:
    void Run();

    int32_t value_;
};

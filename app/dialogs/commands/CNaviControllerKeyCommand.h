#pragma once
// The four direction keys of a phone's navigation controller: in navigation mode left and
// right step through the navigation views and up and down press the volume buttons; in
// scrolling mode they move the map by 50 pixels.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CNaviControllerKeyCommand final : public CGUICommand {
public:
    enum Key : int32_t { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };
    // The factory's form does nothing until the stream gives the key.
    static constexpr int32_t kNoKey = -1;

    explicit CNaviControllerKeyCommand(int32_t key = kNoKey) : CGUICommand(0), key_(key) {}

    // Version (at most 1), key.
    void ReadFromStream() override;
    void Do() override;

    int32_t GetKey() const { return key_; }

private:
    void Run();
    void StepNavigationView(int32_t view);
    void PressVolumeButton(int32_t buttonId, const char* name);
    void MoveMap();

    int32_t key_;
};

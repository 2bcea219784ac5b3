#pragma once
// Writes the dialog-stream forms of the dialog switch commands, each in the order its class
// reads it: the bare switch (version, old dialog, new dialog, parent object), the generic
// switch (version, from dialog, target dialog, trigger object) and the device edition's
// generic switch (its own version, then the generic switch's four values).
#include <cstdint>

#include "tests/support/writers/AnimationCommandWriter.h"

namespace testsupport {

constexpr int32_t kNavSwitchDialogCommandId = 6;
constexpr int32_t kZorvatSwitchDialogCommandId = 67;

struct NavBaseSwitchDialogCommandDesc {
    int32_t version = 1;
    int32_t oldDialogId = -1, newDialogId = -1, parentObjectId = 0;
};

struct NavSwitchDialogCommandDesc {
    int32_t version = 1;
    int32_t fromDialogId = -1, targetDialogId = -1, triggerObjectId = 0;
};

struct ZorvatSwitchDialogCommandDesc {
    int32_t version = 1;
    NavSwitchDialogCommandDesc base;
};

void WriteCommandStream(GuiStreamWriter& out, const NavBaseSwitchDialogCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const NavSwitchDialogCommandDesc& desc);
void WriteCommandStream(GuiStreamWriter& out, const ZorvatSwitchDialogCommandDesc& desc);

// The command elements of the factories' IDs 6 and 67.
GuiCommandElementDesc CommandElement(const NavSwitchDialogCommandDesc& desc);
GuiCommandElementDesc CommandElement(const ZorvatSwitchDialogCommandDesc& desc);

}  // namespace testsupport

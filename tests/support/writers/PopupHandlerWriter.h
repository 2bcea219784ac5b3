#pragma once
// The streams of the popup handler commands: the class version, then the handler's fields
// in stream order, integers and flags ("DestroyKeyboard") as the dialog files carry them.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/writers/AnimationCommandWriter.h"
#include "tests/support/writers/GuiStreamWriter.h"

namespace testsupport {

constexpr int32_t kNavHandleGPSPopupCmdId = 36;
constexpr int32_t kNavHandleSaveTargetPopupCmdId = 40;
constexpr int32_t kNavHandleInfoPopupCmdId = 42;
constexpr int32_t kNavHandleStoreRoutePopupCmdId = 43;
constexpr int32_t kNavHandleSettingsPopupCmdId = 44;
constexpr int32_t kNavHandleSettings2PopupCmdId = 45;
constexpr int32_t kNavHandleFastAccessPopupCmdId = 47;
constexpr int32_t kNavHandleTMCStatusPopupCmdId = 49;
constexpr int32_t kNavHandleTMCInformationSelectionPopupCmdId = 54;
constexpr int32_t kZorvatHandleGPSPopupCmdId = 115;

struct PopupHandlerField {
    int32_t value = 0;
    // Written as a flag with its tag.
    bool isFlag = false;
    std::string tag = "Int";

    static PopupHandlerField Int(int32_t value) { return {value, false, "Int"}; }
    static PopupHandlerField Flag(bool value, std::string tag = "DestroyKeyboard") {
        return {value ? 1 : 0, true, std::move(tag)};
    }
};

struct PopupHandlerStreamDesc {
    int32_t version = 1;
    std::vector<PopupHandlerField> fields;
};

void WriteCommandStream(GuiStreamWriter& out, const PopupHandlerStreamDesc& desc);
// The handler as a nested command of a dialog file, under its factory ID.
GuiCommandElementDesc PopupHandlerElement(int32_t commandId, const PopupHandlerStreamDesc& desc);

}  // namespace testsupport

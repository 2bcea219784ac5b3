#include "app/shell/UpperClasses.h"

#include "foundation/errors/CGUITrace.h"

namespace upper {

void LogMissingCreator(const char* className) {
    static_cast<void>(CGUITrace::GetInstance().LogError(
        "ERROR: ", CGUIString("UpperClasses: no creator for ") + className + ".\n"));
}

void ThrowMissingOperation(const char* operation) {
    throw CGUITrace::GetInstance().LogError("ERROR: ",
                                            CGUIString("UpperClasses: no operation for ") + operation + ".\n");
}

CreatorSlot<CGUICommand*()> navSelectorDescriptionCmd("CNavSelectorDescriptionCmd");
CallSlot<void(CGUIObject*, int32_t, int32_t, int32_t, int32_t)> navKeyboardSetKeyboardLayouts(
    "CNavKeyboard::SetKeyboardLayouts");
CallSlot<void(CGUIObject*, CGUIObject*, int32_t)> navComplexListSetKeyboard("CNavComplexList::SetKeyboard");

}  // namespace upper

/*
 * Reads a pop-up button ID from the stream and, when run, accepts 0 and 1 and fails on anything
 * else.
 */
#include "app/dialogs/fillers/CNavHandleRoutePlanningPopupCommand.h"

#include "app/controls/base/ControlStream.h"
#include "app/dialogs/fillers/FillerFailure.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"

void CNavHandleRoutePlanningPopupCommand::ReadFromStream() {
    CheckClassVersionWithText("CNavHandleRoutePlanningPopupCommand::ReadFromStream:             Incompatible class "
                              "version! Current version is ",
                              CGUIStreamReader::GetInstance()->ReadInt());
    // The reads must keep the stream's order: version, base class data, button ID. Swapping them
    // would assign the wrong values.
    CGUICommand::ReadFromStream();
    popupButtonId_ = ReadControlInt();
}

void CNavHandleRoutePlanningPopupCommand::Do() {
    if (popupButtonId_ == 0 || popupButtonId_ == 1) return;
    fillers::Fail("CNavHandleRoutePlanningPopupCommand::Do: Invalid pop-up button ID.\n");
}

#include "app/controls/fields/CTimeTextField.h"

#include "app/controls/ControlCommandMaker.h"
#include "app/controls/animated/AnimationSteps.h"
#include "app/controls/base/ControlStream.h"
#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/QueueCommand.h"
#include "foundation/errors/CGUITrace.h"

CTimeTextField::CTimeTextField() { StartAnimating(this, kRefreshMs); }

CTimeTextField::CTimeTextField(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                               const int32_t& textId, CGUICompositeObject* parent, const int32_t& objectId,
                               const int32_t& backgroundImageId)
    : CGUITextField(x, y, width, height, textId, parent, objectId, backgroundImageId) {}

CTimeTextField::~CTimeTextField() { StopAnimating(this); }

void CTimeTextField::ReadFromStream() {
    ReadControlVersion("CTimeTextField::ReadFromStream");
    CGUITextField::ReadFromStream();
}

void CTimeTextField::DoAnimate(int32_t intervals) {
    CGUITextField::DoAnimate(intervals);
    try {
        QueueCommand(ControlCommandMaker::MakeZorvatTimeFillerCmd(kClockObjectId));
    } catch (...) {
        static_cast<void>(CGUITrace::GetInstance().LogError("ERROR: ",
                                          "CTimeTextField::Do: An exception was caught. Something bad happened.\n"));
    }
}

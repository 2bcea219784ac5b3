/*
 * Reads control attributes from the one shared stream reader and converts lengths to scaled 16.16
 * values. Each read moves the stream on, so callers must keep to the stored order.
 */
#include "app/controls/base/ControlStream.h"

#include "app/shell/CConfigReader.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/ClassVersion.h"
#include "gui/framework/FixedPoint.h"

namespace {

CGUIStreamReader& ControlReader() { return *CGUIStreamReader::GetInstance(); }

}  // namespace

int32_t ReadControlFixed() { return FloatToFixed(ControlReader().ReadFloat()); }
// For example 2.5 becomes 163840, and a factor of 2.0 makes it 327680, which is 5.0.
int32_t ReadControlFixedX() { return FixMul(ReadControlFixed(), GetScaleFactorX()); }
int32_t ReadControlFixedY() { return FixMul(ReadControlFixed(), GetScaleFactorY()); }
int32_t ReadControlInt() { return ControlReader().ReadInt(); }
bool ReadControlBool() { return ControlReader().ReadBool(); }

void ReadControlVersion(const char* where) { CheckClassVersion(where, ControlReader().ReadInt()); }

void ReadControlVersionBlankEnd(const char* where) {
    const int32_t version = ControlReader().ReadInt();
    const CGUIString text = CGUIString(where) + ": Incompatible class version! Current version is ";
    CheckClassVersionWithTexts(text.GetUtf8(), ", read version is ", ". \n", version);
}

// The shift turns whole pixels into 16.16, which has room for -32768 to 32767.
int32_t ScaledPixelsX(int32_t pixels) { return FixMul(pixels << 16, GetScaleFactorX()); }
int32_t ScaledPixelsY(int32_t pixels) { return FixMul(pixels << 16, GetScaleFactorY()); }

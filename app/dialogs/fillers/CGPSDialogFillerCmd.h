#pragma once
// The GPS popup (object 357): time, coordinates, height, course, count, precision and
// speed of the receiver's record, and the address at the position. The standard popup
// shows the address lines in three fields; the device popup joins them in one and grays
// object 100 while there is no usable position.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

struct GPSInfoData;

class CGPSDialogFillerCmd : public CBaseFillerCmd {
public:
    CGPSDialogFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

private:
    void Fill();
};

class CZorvatGPSDialogFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kPositionDependentId = 100;

    CZorvatGPSDialogFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

private:
    void Fill();
};

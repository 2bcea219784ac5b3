#pragma once
// The GPS information popup: fix state, receiver and local time, coordinates, height,
// heading, count, quality, speed and the address lines of the current position.
#include <cstdint>

#include "app/shell/CFormatter.h"
#include "foundation/lists/StringList.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommand.h"

struct GPSInfoData : FormatterRecord {
    bool positionUnusable = true;
    int32_t fixState = 1;  // 0 no fix, 2 fix, 1 anything else
    CGUIString gpsTimeText;
    CGUIString localTimeText;
    CGUIString longitudeText;
    CGUIString latitudeText;
    CGUIString heightText;
    CGUIString headingText;
    CGUIString countText;
    CGUIString qualityText;
    CGUIString speedText;
    StringList addressLines;
};

class CGPSInfoFormatter : public CFormatter {
public:
    explicit CGPSInfoFormatter(int32_t addressLines) : addressLines_(addressLines) {}
    ~CGPSInfoFormatter() override = default;
    // Always true for a GPSInfoData (false for another record).
    bool GetData(FormatterRecord& record) override;
    int32_t GetAddressLineCount() const { return addressLines_; }

private:
    int32_t addressLines_;
};

// Makes the current position the last target; runs once.
class CSelectCurrentPositionCmd : public CGUICommand {
public:
    void Do() override;
};

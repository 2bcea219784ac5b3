#pragma once
// The tuner's state on the traffic settings page, beside the page's rows.
#include <cstdint>

#include "app/formatters/base/CSettingsPageFormatter.h"
#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct TunerInfoData : SettingsPageData {
    // 0 to 5.
    int32_t signalLevel = 0;
    CGUIString frequencyText;
    CGUIString stateText;
};

class CTunerInfoFormatter : public CFormatter {
public:
    // Settings page types 1 to 7.
    explicit CTunerInfoFormatter(int pageType) : pageType_(pageType) {}

    // The tuner fields by the TMC manager's state (a state other than 0 to 2 leaves them),
    // then the page's rows as the settings page formatter makes them, without taking the
    // page-changed flag. False without TMC manager or settings store, and for a record of
    // another kind.
    bool GetData(FormatterRecord& record) override;
    int GetPageType() const { return pageType_; }

private:
    int pageType_;
};

// "87,5 Mhz" for 875 (units of 100 kHz).
CGUIString TunerFrequencyText(int32_t frequency);
// Reception quality 1 to 10 in five steps; anything else 0.
int32_t TunerSignalLevel(int32_t quality);

#pragma once
// The border information dialog's text: the name of the country of the current position,
// set as the label of the text field it fills.
#include <memory>
#include <string>

#include "app/shell/CBaseFillerCmd.h"
#include "app/shell/CFormatter.h"
#include "engine/routing/nearby/Forward.h"

class IGPSPosition;

// The country of the search result of the target at the position; null when there is none.
GeoResultPtr FindPositionCountry(IGPSPosition& position);

struct BorderInfoRecord : FormatterRecord {
    std::wstring country;
};

// Reads the controller's current position.
class CBorderInfoFormatter : public CFormatter {
public:
    // False without a current position or a known country.
    bool GetData(FormatterRecord& record) override;
};

class CBorderInfoFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kTextFieldId = 1117;

    explicit CBorderInfoFillerCmd(int32_t targetId = kTextFieldId,
                                  std::unique_ptr<CFormatter> formatter = std::make_unique<CBorderInfoFormatter>());
    void Do() override;
};

#pragma once
// Three fillers with one small job each: the nearby list popup's title (495), the language
// button 1141 hidden until the first start-up set-up is complete, and the zoom indicator
// bars 662 and 665 moved to the map's zoom step.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CFastAccessPopupTitleFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kTitleObject = 495;
    CFastAccessPopupTitleFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    // A failure ends the filler (execute once).
    void Do() override;
};

class CLanguageDialogBtnFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kLanguageButton = 1141;
    CLanguageDialogBtnFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;
};

class CZorvatIndicatorBarFillerCmd : public CBaseFillerCmd {
public:
    CZorvatIndicatorBarFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;
};

#pragma once
// Fills the country information dialog (1117) for the country the vehicle is in: flag and
// name, the speed limits as traffic signs, the explanatory texts and the pictures of the
// equipment the country requires. The page is built anew at every run as content object
// 1158 of the page view, stacked from top to bottom in the style of the invisible template
// text 1122.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CGUICompositeObject;
class CGUITextField;
struct CountryInfoData;

class CZorvatCountryInfoFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kDialog = 1117;
    static constexpr int32_t kFlag = 1118;
    static constexpr int32_t kName = 1120;
    static constexpr int32_t kPageView = 1121;
    static constexpr int32_t kTemplate = 1122;
    static constexpr int32_t kContent = 1158;

    CZorvatCountryInfoFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);

    void Do() override;

    // The flag picture of the country.
    static int32_t FlagImage(int32_t countryId);

private:
    struct Page;

    static void AddHeading(Page& page);
    static void AddSpeedSigns(Page& page, const CountryInfoData& data);
    static void AddTextA(Page& page, const CountryInfoData& data);
    static void AddRequirements(Page& page, const CountryInfoData& data);
    static void AddTextB(Page& page, const CountryInfoData& data);
};

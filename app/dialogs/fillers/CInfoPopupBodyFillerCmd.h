#pragma once
// The body of the info popup for the entry its header shows: a plain text, a POI's phone,
// web address and description, an address's name lines, or a country's speed limits and
// required equipment. Every run replaces the page view's content by a new one, built in
// code or from the body dialogs.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"
#include "foundation/lists/CGUIObjectList.h"
#include "foundation/lists/StringList.h"
#include "foundation/strings/CGUIString.h"

class CGUICompositeObject;
class CGUIObject;
class CGUITextField;
class CInfoPopupBodyFormatter;
class CNavPageView;
class CNavRepositionCompositeObject;
struct InfoPopupBodyData;

class CInfoPopupBodyFillerCmd : public CBaseFillerCmd {
public:
    static constexpr int32_t kPopupId = 304;
    static constexpr int32_t kCyclicControlId = 338;
    static constexpr int32_t kPageViewId = 339;
    static constexpr int32_t kPoiBodyDialog = 130;
    static constexpr int32_t kCountryBodyDialog = 131;
    // Requirement pictures outside the image IDs there can be are left out.
    static constexpr int32_t kLowestImageId = -47;
    static constexpr int32_t kHighestImageId = 1703;

    // itemKey: the header entry the body is for; the search mode is the formatter's.
    CInfoPopupBodyFillerCmd(int32_t itemKey, int32_t objectId, std::unique_ptr<CInfoPopupBodyFormatter> formatter);
    ~CInfoPopupBodyFillerCmd() override;

    void Do() override;

    int32_t GetItemKey() const { return itemKey_; }
    int32_t GetSearchMode() const { return searchMode_; }

    // The record every body filler reads; the formatter resets it at each GetData.
    static InfoPopupBodyData& SharedData();

private:
    struct PoiBody;
    struct CountryBody;

    void Fill();
    void ClearPageView();
    void ShowPlainText(const CGUIString& text);
    void ShowPoiBody(const InfoPopupBodyData& data);
    void ShowCountryBody(const InfoPopupBodyData& data);
    void ShowPOIDetails(PoiBody& body, const CGUIString& phone, const CGUIString& webAddress,
                        const CGUIString& infoText);
    void ShowTextLines(PoiBody& body, const StringList& lines);
    // The steps both POI bodies share: the two stacks shown with their children hidden;
    // later the select button shown in search mode 2 and both stacks stacked.
    void ShowStacks(PoiBody& body);
    void StackPoiParts(PoiBody& body);
    void ShowCountryInfo(CountryBody& body, const InfoPopupBodyData& data);
    void AddSpeedLimitBox(CountryBody& body, const CGUIString& text, int32_t yShift);
    // Hands the content to the page view, which owns it from then on.
    void Hand(std::unique_ptr<CGUIObject> content);

    int32_t itemKey_;
    int32_t searchMode_ = 0;
    // Valid during one run only.
    CGUIObject* popup_ = nullptr;
    CNavPageView* pageView_ = nullptr;
};

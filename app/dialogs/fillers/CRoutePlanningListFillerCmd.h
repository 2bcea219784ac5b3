#pragma once
// Fills the route-planning dialog's list 67 with one button per row of the route-plan
// formatter: texts and styles from the template buttons 56 and 57, the IDs and commands of
// the first, last and shown buttons, and the scroll buttons grayed at the list's ends.
#include <cstdint>
#include <memory>

#include "app/shell/CBaseFillerCmd.h"

class CGUIButton;
class CNavScrollableList;
struct RoutePlanningRow;

class CRoutePlanningListFillerCmd final : public CBaseFillerCmd {
public:
    static constexpr int32_t kList = 67;
    // Template buttons: 56 styles the index label and one-line rows, 57 is stamped for
    // every button and styles two-line rows.
    static constexpr int32_t kStyleTemplate = 56;
    static constexpr int32_t kButtonTemplate = 57;
    // The dialog's start button, which a stop without a position disables.
    static constexpr int32_t kStartButton = 1059;
    static constexpr int32_t kNoPositionText = 341;

    static constexpr int32_t kFirstButtonId = 1080;
    static constexpr int32_t kLastButtonId = 1081;
    static constexpr int32_t kFirstShownRowId = 1082;
    static constexpr int32_t kShownRows = 4;

    static constexpr int32_t kRowImage = 498;
    static constexpr int32_t kBeforeLastImage = 493;
    static constexpr int32_t kLastImage = 489;
    static constexpr int32_t kLastGrayedImage = 698;
    static constexpr int32_t kFirstImage = 492;

    static constexpr int32_t kDialog = 6;
    static constexpr int32_t kParentObject = 1;
    // The menus the first and the last button open.
    static constexpr int32_t kFirstButtonMenu = 99;
    static constexpr int32_t kLastButtonMenu = 101;

    // The formatter is a CRoutePlanningListFormatter (the base owns it).
    CRoutePlanningListFillerCmd(int32_t objectId, std::unique_ptr<CFormatter> formatter);
    void Do() override;

    // The two fillers of list 67 the route-planning dialog keeps: one refilled on every
    // change of the route plan (controller event 11), one on every position update
    // (event 1); the controller runs both at once when they register.
    static void QueueBoundFillers();

private:
    void Fill();
    void MatchButtonCount(CNavScrollableList& list, int32_t rows);
    void FillRow(CNavScrollableList& list, int32_t index, const RoutePlanningRow& row, const CGUIButton& styleTemplate,
                 CGUIObject* startButton);
    void NumberShownRows(CNavScrollableList& list);
    void MarkEnds(CNavScrollableList& list);
    static void GrayScrollButtons(CNavScrollableList& list);
    // Appends a duplicate of template 57 to the list.
    static void CreateScrollListEntry(CNavScrollableList* list);
};

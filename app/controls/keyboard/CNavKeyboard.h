#pragma once
// The on-screen keyboard: a bar of layout-switch buttons (one per layout not shown) over
// three pages of keys that live in dialog files of their own and roll open and closed as
// roll menus in a host composite. The keys carry their own commands; the keyboard only
// chooses the open page, the visible switch buttons and the look of the two keys per page
// that depend on the interface language.
#include <array>
#include <cstdint>

#include "app/controls/containers/CNavRepositionCompositeObject.h"

class CNavCloseOpenRollMenuCommand;
class CNavGenericButton;
class CNavRollMenu;

class CNavKeyboard : public CNavRepositionCompositeObject {
public:
    // 0 inert for good; 1 to 3 the page of that layout shown (or rolling open); 4 none shown.
    static constexpr int32_t kInert = 0;
    static constexpr int32_t kNoPage = 4;
    static constexpr int32_t kLayoutCount = 3;
    // Object IDs of the pages' root roll menus, by layout.
    static constexpr std::array<int32_t, kLayoutCount> kPageIds{343, 342, 344};

    CNavKeyboard();
    // Gives the transition commands back to the command handler.
    ~CNavKeyboard() override;

    // Version, initial layout state (0 ends the read), then the stacking composite whose
    // first child, a generic button, is the switch button to layout 1 and the template of
    // the other two.
    void ReadFromStream() override;
    // Loads the three pages into the host composite, adapts their language keys and makes
    // the transition commands. A page that cannot be loaded logs and throws; the pages
    // loaded before it stay in the host.
    void SetKeyboardLayouts(int32_t dialogId1, int32_t dialogId2, int32_t dialogId3, int32_t hostObjectId);
    // 0 closes the open page and makes the keyboard inert, 1 to 3 show that page, 4 hides
    // the keyboard; the current state does nothing.
    void SwitchLayout(const int32_t& target);
    int32_t GetLayoutState() const { return state_; }
    // A click on a switch button that climbed here; always handled.
    bool DoClick(const int32_t& x, const int32_t& y) override;

    // By layout 1 to 3; none outside or before they exist.
    CNavGenericButton* GetSwitchButton(int32_t layout) const;
    CNavRollMenu* GetPage(int32_t layout) const;
    CNavCloseOpenRollMenuCommand* GetTransitionCommand(int32_t from, int32_t to) const;

private:
    void ShowSwitchButton(int32_t layout, bool shown);
    // The state's page and buttons for a switch from a shown page or from none.
    void SwitchToPage(int32_t from, int32_t to);
    void CloseOpenPage();
    // Each command still held goes back to the command handler first.
    void ReplaceTransitionCommands();
    void RemoveTransitionCommands();

    int32_t state_ = kNoPage;
    std::array<CNavGenericButton*, kLayoutCount> switchButtons_{};  // children: the composite owns them
    std::array<CNavRollMenu*, kLayoutCount> pages_{};              // the host composite's
    // [from - 1][to - 1]; none on the diagonal. The command handler owns them.
    std::array<std::array<CNavCloseOpenRollMenuCommand*, kLayoutCount>, kLayoutCount> transitions_{};
};

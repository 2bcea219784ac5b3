/*
 * Checks which navigation command the filler puts on a button for a given style record and switch
 * value. The fixture's Fill scripts one AddressInputStyle, runs a filler over it and returns the
 * button's command as text. The dialog and its button have to exist before Fill runs, because the
 * button is looked up by ID afterwards. Further tests cover a rejected switch value, an empty
 * formatter and an absent button.
 */
#include <memory>
#include <string>

#include "app/dialogs/fillers/CZorvatTargetInputButtonsFiller.h"
#include "app/formatters/status/CAddressInputStyleFormatter.h"
#include "gui/framework/CGUIButton.h"
#include "tests/app/dialogs/fillers/SearchDialogFixture.h"

namespace targetinputbuttonstest {

using StyleFormatter = testsupport::ScriptedFormatter<AddressInputStyle>;

class TargetInputButtonsFillerTest : public searchfill::SearchDialogFillerTest {
protected:
    std::string Fill(int32_t objectId, int32_t switchValue, int32_t alternative, bool wizard, bool alternativeOrder,
                     int32_t current = 8) {
        auto formatter = std::make_unique<StyleFormatter>();
        AddressInputStyle style;
        style.inputStyle = wizard;
        style.inputOrder = alternativeOrder;
        style.dialogStateType = current;
        formatter->Push(style);
        // The first number in the command text comes from the record's dialogStateType: with
        // current left at 8, a button in dialog 99 still reads "nav 8>7 75".
        Run(new CZorvatTargetInputButtonsFiller(objectId, std::move(formatter), switchValue, alternative));
        return Command(dynamic_cast<CGUIButton*>(root->GetObjectByID(objectId)));
    }
};

TEST_F(TargetInputButtonsFillerTest, StyleOrderAndSwitchValueChooseTheSwitch) {
    CGUICompositeObject* menu = Dialog(99);
    Button(*menu, 1065);
    Button(*menu, 26);
    Button(*menu, 20);
    // inputStyle picks "zorvat" over "nav" and makes inputOrder irrelevant: 1065 with both set
    // ends in 75, not 109. Without it, inputOrder swaps the switch value for the alternative. The
    // middle number becomes 67 for 1065 and 26 under that style, but stays 3 for 20.
    const struct {
        int32_t object, switchValue, alternative;
        bool wizard, order;
        const char* expected;
    } cases[] = {
        {1065, 75, 109, true, true, "zorvat 99>67 75"}, {1065, 75, 109, false, true, "nav 99>7 109"},
        {1065, 74, 113, false, false, "nav 99>7 74"},   {26, 26, 374, false, false, "nav 99>7 26"},
        {26, 26, 374, true, false, "zorvat 99>67 26"},  {20, 20, 973, false, false, "nav 99>3 20"},
        {20, 20, 973, false, true, "nav 99>3 973"},     {20, 20, 973, true, false, "zorvat 99>3 20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.object) + " " + std::to_string(c.switchValue));
        EXPECT_EQ(Fill(c.object, c.switchValue, c.alternative, c.wizard, c.order, 99), c.expected);
    }
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(TargetInputButtonsFillerTest, AnUnexpectedSwitchValueKeepsTheButtonsCommand) {
    CGUIButton* button = Button(*Dialog(99), 1065);
    ASSERT_EQ(Fill(1065, 75, 109, false, false), "nav 8>7 75");
    // Comparing the pointer as well as the text shows that the old command object survives, not an
    // equal replacement.
    CGUICommand* before = button->GetCommand();
    EXPECT_EQ(Fill(1065, 99, 109, true, false), "nav 8>7 75");
    EXPECT_EQ(button->GetCommand(), before);
    EXPECT_EQ(errors.Errors(), (searchfill::Strings{"An Exception is caught in CZorvatTargetInputButtonsFiller::Do: "
                                                    "None of the expected DestinationDialogs could be set.\n"}));
}

TEST_F(TargetInputButtonsFillerTest, NoDataOrNoButtonChangesNothing) {
    CGUIButton* button = Button(*Dialog(99), 1065);
    Run(new CZorvatTargetInputButtonsFiller(1065, std::make_unique<StyleFormatter>(), 75, 109));
    EXPECT_EQ(button->GetCommand(), nullptr);
    EXPECT_EQ(Fill(4711, 75, 109, true, false), "<none>");
    EXPECT_TRUE(errors.Errors().empty());
}

}  // namespace targetinputbuttonstest

/*
 * Sends key, press and focus events to a two-line store field and checks the effect on the
 * buttons, the partner field and the keyboard. The fixture places three buttons in the root, and
 * Store adds a field loaded from a written stream element, so the loading code is exercised as
 * well. Buttons are grayed by hand before many steps, so that a field that leaves them alone can
 * be told from one that ungrays them. Failures are checked both by the exception text and by the
 * recorded error messages.
 */
#include "app/controls/fields/CNav2LineTextFieldStore.h"

#include <gtest/gtest.h>

#include "app/controls/buttons/CNavGenericButton.h"
#include "app/controls/fields/CNavDbTextField.h"
#include "app/controls/fields/CNavSearchInputField.h"
#include "app/controls/keyboard/CNavKeyboard.h"
#include "gui/framework/CGUIText.h"
#include "gui/framework/controls/CGUICursor.h"
#include "tests/app/controls/ControlsFixture.h"
#include "tests/app/controls/FieldParts.h"

namespace {

constexpr int32_t kStoreButton = 501, kStoreSecond = 502, kStoreThird = 503, kStorePartner = 610;
constexpr int32_t kStoreBackspace = 8;

class NavTwoLineStoreTest : public NavControlsTest {
protected:
    void SetUp() override {
        NavControlsTest::SetUp();
        // The order of the ids fixes the indices used in the tests: buttons[0] is the first
        // button, buttons[2] the third.
        for (int32_t id : {kStoreButton, kStoreSecond, kStoreThird}) {
            buttons.push_back(new CNavGenericButton(0, 200, 0, 0, Px(20), Px(20), 0, 0, root.get(), id, nullptr, false));
        }
    }
    // A store in the root; second and third button IDs as given.
    CNav2LineTextFieldStore* Store(int32_t second, int32_t third, int32_t partner = 0, bool keyboard = false,
                                   const std::string& typed = "") {
        testsupport::Nav2LineTextFieldStoreDesc desc;
        desc.buttonId = kStoreButton, desc.secondButtonId = second, desc.thirdButtonId = third;
        desc.partnerId = partner, desc.switchKeyboard = keyboard;
        desc.field = fieldparts::TwoLineRow(600, typed);
        auto store = LoadAs<CNav2LineTextFieldStore>(desc, &testsupport::WriteNav2LineTextFieldStoreElement);
        EXPECT_NE(store, nullptr);
        root->AddObject(store.get());
        // The root holds the field from here on, so the smart pointer must give it up or it would
        // be deleted twice.
        return store.release();
    }
    static bool Type(CNav2LineTextFieldStore& store, int32_t character) {
        // The result tells whether the field took the event.
        return store.DoUserEvent(testsupport::CharacterEvent(character).get());
    }
    static std::string LineTwo(CNav2LineTextFieldStore& store) {
        return store.GetDoubleTextField()->GetLineText(1)->GetTextString().GetUtf8();
    }
    // The grayed-out flags of the three buttons.
    std::vector<bool> Grayed() const {
        std::vector<bool> flags;
        for (CGUIObject* button : buttons) flags.push_back(button->IsGrayedOut());
        return flags;
    }

    std::vector<CGUIObject*> buttons;
};

TEST_F(NavTwoLineStoreTest, TheFirstCharacterUngraysAndTheLastDeletedGrays) {
    CNav2LineTextFieldStore* store = Store(kStoreSecond, 0);
    // All three start grayed, so an ungrayed flag can only come from the field, and the third
    // staying grayed shows that it was not touched.
    for (CGUIObject* button : buttons) button->SetGrayedOut(true);
    // The third button (ID 0 here) is never touched.
    const struct {
        bool grayFirstBefore;  // someone else grays the first button before the key
        int32_t key;
        std::string text;
        std::vector<bool> grayed;
    } script[] = {
        {false, 'a', "a", {false, false, true}},
        {true, 'b', "ab", {true, false, true}},
        {false, kStoreBackspace, "a", {false, false, true}},
        {false, kStoreBackspace, "", {true, true, true}},
        {false, 'c', "c", {false, false, true}},
    };
    // What counts is the length of the text after the key. One character ungrays, none grays, and
    // two leave the buttons as they are: at "ab" the first button keeps the gray set by hand, and
    // the backspace to "a" ungrays it although the text was not empty before.
    for (const auto& step : script) {
        if (step.grayFirstBefore) buttons[0]->SetGrayedOut(true);
        EXPECT_TRUE(Type(*store, step.key));
        EXPECT_EQ(LineTwo(*store), step.text);
        EXPECT_EQ(Grayed(), step.grayed) << step.text;
    }
    // Not a key: line 2 does not take it and nothing changes.
    buttons[0]->SetGrayedOut(true);
    EXPECT_FALSE(store->DoUserEvent(testsupport::PressEvent(1, 1).get()));
    EXPECT_TRUE(buttons[0]->IsGrayedOut());
}

TEST_F(NavTwoLineStoreTest, AnEmptyPartnerHoldsTheButtonsBack) {
    // The partner names no partner of its own but has the same first button, so typing into it
    // changes that button too.
    CNav2LineTextFieldStore* partner = Store(0, 0);
    partner->SetID(kStorePartner);
    CNav2LineTextFieldStore* store = Store(0, 0, kStorePartner);
    buttons[0]->SetGrayedOut(true);
    // One character would normally ungray the button, but the partner is still empty.
    Type(*store, 'x');
    EXPECT_TRUE(buttons[0]->IsGrayedOut());
    Type(*store, kStoreBackspace);
    EXPECT_TRUE(buttons[0]->IsGrayedOut());

    Type(*partner, 'p');
    // Typing 'p' has just ungrayed the shared button through the partner, so it is grayed again to
    // make the effect of 'y' visible.
    buttons[0]->SetGrayedOut(true);
    Type(*store, 'y');
    EXPECT_FALSE(buttons[0]->IsGrayedOut());
    Type(*store, kStoreBackspace);
    // Emptying this field grays the button even though the partner still holds "p": ungraying
    // needs text in both, graying only one empty field.
    EXPECT_TRUE(buttons[0]->IsGrayedOut());
}

TEST_F(NavTwoLineStoreTest, AButtonThatIsNotThereIsAnError) {
    // ID 0 for the second and third buttons means none.
    CNav2LineTextFieldStore* store = Store(0, 0);
    // ThrownText gives an empty string when nothing is thrown. The character typed here stays in
    // the field and is needed for the backspace at the end of the test.
    EXPECT_EQ(ThrownText([&] { Type(*store, 'a'); }), "");
    EXPECT_TRUE(errors.Errors().empty());

    // No object has the id 777 or 778. Each pair makes one of the two optional buttons the missing
    // one, and both must lead to the same messages.
    for (const auto& [second, third] : {std::pair{777, 0}, std::pair{0, 778}}) {
        CNav2LineTextFieldStore* missing = Store(second, third);
        errors.Clear();
        EXPECT_EQ(ThrownText([&] { Type(*missing, 'a'); }),
                  "CNav2LineTextFieldStore::DoUserEvent (): Something bad happened while executing! \n");
        // Two messages are expected in this order: the specific cause first, then the general one
        // that also forms the exception text.
        EXPECT_EQ(errors.Errors(), (std::vector<std::string>{
                                       "CNav2LineTextFieldStore::DoUserEvent: The button pointer is NULL! \n",
                                       "CNav2LineTextFieldStore::DoUserEvent (): Something bad happened while "
                                       "executing! \n"}));
        // Two characters in, the buttons are not looked for.
        errors.Clear();
        // The text becomes "ab", which shows that 'a' was kept although its event threw. At two
        // characters the buttons are left alone, so the missing one goes unnoticed.
        EXPECT_EQ(ThrownText([&] { Type(*missing, 'b'); }), "");
    }
    delete buttons[0];
    // The pointer is dropped from the list because it no longer refers to a live button.
    buttons.erase(buttons.begin());
    // The field still holds "a", so the backspace empties it and the first button has to be
    // grayed. Unlike the other two it has a non-zero id here, and its absence is an error.
    EXPECT_FALSE(ThrownText([&] { Type(*store, kStoreBackspace); }).empty());
}

TEST_F(NavTwoLineStoreTest, FocusSwitchesTheKeyboardOnlyWithTheFlag) {
    auto* keyboard = new CNavKeyboard();
    // The field is never given the keyboard, so the keyboard must carry this id to be found.
    keyboard->SetID(CNav2LineTextFieldStore::kKeyboardObjectId);
    root->AddObject(keyboard);
    // A child key lets the test tell graying of the keyboard's contents from graying of the
    // keyboard itself.
    auto* key = new CNavGenericButton(0, 0, 0, 0, Px(10), Px(10), 0, 0, keyboard, 0, nullptr, false);

    CNav2LineTextFieldStore* plain = Store(0, 0);
    plain->FocusGained();
    // The cursor follows the focus even without the flag; only the keyboard must stay as it was.
    EXPECT_FALSE(plain->GetDoubleTextField()->GetLine(1)->GetCursor()->IsInvisible());
    EXPECT_FALSE(keyboard->IsGrayedOut());
    EXPECT_EQ(keyboard->GetLayoutState(), CNavKeyboard::kNoPage);
    EXPECT_TRUE(plain->ReleaseFocus());
    EXPECT_TRUE(plain->GetDoubleTextField()->GetLine(1)->GetCursor()->IsInvisible());
    EXPECT_EQ(keyboard->GetLayoutState(), CNavKeyboard::kNoPage);

    CNav2LineTextFieldStore* store = Store(0, 0, 0, true);
    store->FocusGained();
    EXPECT_TRUE(keyboard->IsGrayedOut());
    EXPECT_TRUE(key->IsGrayedOut());
    EXPECT_EQ(keyboard->GetLayoutState(), 2);
    EXPECT_TRUE(store->ReleaseFocus());
    // Losing focus does not simply undo gaining it: the key is ungrayed and the layout goes from 2
    // to 1, but the keyboard object keeps its gray flag.
    EXPECT_TRUE(keyboard->IsGrayedOut());
    EXPECT_FALSE(key->IsGrayedOut());
    EXPECT_EQ(keyboard->GetLayoutState(), 1);
}

TEST_F(NavTwoLineStoreTest, TheStreamSetsAllFiveFields) {
    CNav2LineTextFieldStore* store = Store(kStoreSecond, kStoreThird, kStorePartner, true);
    // Comparing all four ids at once, each with a different value, would reveal fields read in the
    // wrong order.
    EXPECT_EQ(std::vector<int32_t>({store->GetButtonId(), store->GetSecondButtonId(), store->GetThirdButtonId(),
                                    store->GetPartnerId()}),
              std::vector<int32_t>({kStoreButton, kStoreSecond, kStoreThird, kStorePartner}));
    EXPECT_TRUE(store->SwitchesKeyboard());
    CNav2LineTextFieldStore fresh;
    EXPECT_FALSE(fresh.SwitchesKeyboard());
    EXPECT_EQ(fresh.GetPartnerId(), 0);
    // A field that was never loaded from a stream reports the general error on its first key.
    EXPECT_EQ(ThrownText([&] { Type(fresh, 'a'); }),
              "CNav2LineTextFieldStore::DoUserEvent (): Something bad happened while executing! \n");

    testsupport::Nav2LineTextFieldStoreDesc desc;
    desc.version = 2;
    desc.field = fieldparts::TwoLineRow(600);
    testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
    testsupport::WriteNav2LineTextFieldStoreElement(out, desc);
    errors.Clear();
    EXPECT_THROW(LoadElementFromBytes(testsupport::GuiStreamFormat::Binary, out.Bytes()), CGUIException);
    // ASSERT ends the test here if no error was recorded, since front() on an empty list is
    // undefined.
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Errors().front(),
              "CNav2LineTextFieldStore::ReadFromStream: Incompatible class version! Current version is 1, read version "
              "is 2. \n");
    // A missing part is the two-line field's error.
    desc.version = 1;
    // With the version back at 1 the version check passes, so the missing last child is what makes
    // loading fail. The message carries the name of the class that reads the children.
    desc.field.composite.children.pop_back();
    testsupport::GuiStreamWriter noButton(testsupport::GuiStreamFormat::Binary);
    testsupport::WriteNav2LineTextFieldStoreElement(noButton, desc);
    errors.Clear();
    EXPECT_THROW(LoadElementFromBytes(testsupport::GuiStreamFormat::Binary, noButton.Bytes()), CGUIException);
    ASSERT_FALSE(errors.Errors().empty());
    EXPECT_EQ(errors.Errors().front(), "CNavExtended2LineTextField::ReadFromStream: Child 2 is not a CNavGenericButton.\n");
}

}  // namespace

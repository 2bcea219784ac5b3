/*
 * Checks a keypad whose keys come from an exchangeable layout, either streamed as its first child
 * or loaded from a dialog file by number. Loading removes the old layout, puts the new one in as
 * the only child and sets the mode back to 3. If the load fails the keypad is left without a
 * layout and the mode is untouched. Touches are tested through the object tree: keys take them,
 * and the free area lets them through to what lies below.
 */
#include "app/controls/device/CZorvatPhoneKeyboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/app/controls/device/DeviceControlsFixture.h"

namespace phonekeyboardtest {

using testsupport::GuiComposite;
using testsupport::GuiPlain;

// The layout of dialog d holds one key, 10 + d, at (0, 0, 40, 30) and leaves the rest of
// its 240 x 120 area free; its root has the ID 600 + d.
class PhoneKeyboardTest : public DeviceControlsTest {
protected:
    void SetUp() override {
        DeviceControlsTest::SetUp();
        auto entries = StandardDialogEntries();
        for (int32_t d : {52, 53, 54}) {
            entries[d].fileName = "keys" + std::to_string(d) + ".dlg";
            WriteLayout(entries[d].fileName, GuiComposite(0, 0, 240, 120, 600 + d, {GuiPlain(0, 0, 40, 30, 10 + d)}));
        }
        // Entry 60 names a file whose root is a plain object and not a composite, and entry 61
        // names a file that is never written. Both have to be in the table before it is loaded.
        entries[60].fileName = "plain.dlg";
        WriteLayout("plain.dlg", GuiPlain(0, 0, 240, 120, 660));
        entries[61].fileName = "missing.dlg";
        LoadStartupFiles("dlg\\", entries);
        errors.Clear();
    }
    void WriteLayout(const std::string& name, const testsupport::GuiObjectDesc& root) {
        testsupport::GuiStreamWriter out(testsupport::GuiStreamFormat::Binary);
        testsupport::WriteGuiDialogFile(out, root);
        // A failed ASSERT leaves only this helper, not the test that is running. The file is then
        // not written.
        ASSERT_EQ(out.Error(), "");
        WriteDisk("dlg\\" + name, out.Bytes());
    }
    // A keypad at (100, 100) under the root, over an object 7 that covers the same area.
    CZorvatPhoneKeyboard* Keypad(std::vector<testsupport::GuiObjectDesc> children = {}) {
        // Added before the keypad so that it lies underneath and shows up in HitAt when the keypad
        // lets a touch through.
        new CGUIObject(Px(100), Px(100), Px(240), Px(120), root.get(), 7);
        testsupport::NavDialogDesc desc;
        desc.controlId = testsupport::kZorvatPhoneKeyboardControlId;
        desc.composite = GuiComposite(100, 100, 240, 120, 55, std::move(children));
        std::unique_ptr<CZorvatPhoneKeyboard> keypad =
            LoadAs<CZorvatPhoneKeyboard>(desc, &testsupport::WriteNavDialogElement);
        if (!keypad) return nullptr;
        root->AddObject(keypad.get());
        // The keypad is in the tree by now, so the smart pointer gives it up instead of deleting
        // it on return.
        return keypad.release();
    }
    // After one draw of the root, which places the objects where touches find them.
    int32_t HitAt(int32_t x, int32_t y) {
        // Marks the whole 480 x 272 screen for redrawing, so that the draw reaches every object.
        // HitAt returns -1 when nothing lies at the point.
        gfx->SetInvalidatedRect(0, 0, Px(480), Px(272));
        root->HandleDraw(root->GetAbsoluteRect());
        CGUIObject* hit = root->GetObjectAtPoint(Px(x), Px(y));
        return hit ? hit->GetID() : -1;
    }
};

TEST_F(PhoneKeyboardTest, AStreamedKeypadTakesItsFirstChildAsLayout) {
    CZorvatPhoneKeyboard* bare = Keypad();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetCurrentLayout(), nullptr);
    EXPECT_EQ(bare->GetLayoutMode(), 3);

    CZorvatPhoneKeyboard* streamed = Keypad({GuiComposite(0, 0, 240, 120, 70, {GuiPlain(0, 0, 40, 30, 71)})});
    ASSERT_NE(streamed, nullptr);
    ASSERT_NE(streamed->GetCurrentLayout(), nullptr);
    EXPECT_EQ(streamed->GetCurrentLayout()->GetID(), 70);
}

TEST_F(PhoneKeyboardTest, LoadingALayoutReplacesTheOldOneAndResetsTheMode) {
    CZorvatPhoneKeyboard* keypad = Keypad({GuiComposite(0, 0, 240, 120, 70, {GuiPlain(0, 0, 40, 30, 71)})});
    ASSERT_NE(keypad, nullptr);
    keypad->SetKeyboardLayouts(53);
    ASSERT_NE(keypad->GetCurrentLayout(), nullptr);
    // The root ID is 600 + 53, which tells the loaded layout from the streamed one with ID 70.
    EXPECT_EQ(keypad->GetCurrentLayout()->GetID(), 653);
    EXPECT_EQ(keypad->GetCurrentLayout()->GetParent(), keypad);
    EXPECT_EQ(keypad->GetNumberOfChildren(), 1);
    EXPECT_EQ(keypad->GetLayoutMode(), 3);
    // Moves the mode away from 3, otherwise the reset by the next load could not be seen.
    keypad->SetLayoutMode(2);
    EXPECT_EQ(keypad->GetLayoutMode(), 2);

    keypad->SetKeyboardLayouts(52);
    EXPECT_EQ(keypad->GetCurrentLayout()->GetID(), 652);
    EXPECT_EQ(keypad->GetNumberOfChildren(), 1);
    // 63 is the key of layout 53 (10 + 53), so the old layout's keys must be gone along with its
    // root.
    EXPECT_EQ(keypad->GetObjectByID(63), nullptr);
    EXPECT_EQ(keypad->GetLayoutMode(), 3);
}

TEST_F(PhoneKeyboardTest, OnlyTheKeysTakeTouches) {
    CZorvatPhoneKeyboard* keypad = Keypad();
    ASSERT_NE(keypad, nullptr);
    // (200, 150) is inside the keypad but far from the key area, which spans 100 to 140 across and
    // 100 to 130 down. An empty keypad does not take the touch, and object 7 gets it.
    EXPECT_EQ(HitAt(200, 150), 7);
    keypad->SetKeyboardLayouts(54);
    EXPECT_EQ(HitAt(110, 110), 64);
    // Inside the layout, where it has no key.
    EXPECT_EQ(HitAt(200, 150), 7);
    // The layout loaded before is gone, not lying under the new one.
    keypad->SetKeyboardLayouts(52);
    EXPECT_EQ(HitAt(110, 110), 62);
}

TEST_F(PhoneKeyboardTest, ALayoutThatDoesNotLoadLeavesNoLayoutAndTheModeAsItWas) {
    const int32_t badDialogs[] = {61, 60, 150};  // missing file, a plain root, no table entry
    for (int32_t dialog : badDialogs) {
        CZorvatPhoneKeyboard* keypad = Keypad();
        ASSERT_NE(keypad, nullptr);
        keypad->SetKeyboardLayouts(53);
        // Mode 1 differs from the reset value 3, so the check below shows that a failed load never
        // gets as far as the reset.
        keypad->SetLayoutMode(1);
        errors.Clear();
        // All three causes end in the same text, which is both thrown and recorded as an error.
        EXPECT_EQ(ThrownText([&] { keypad->SetKeyboardLayouts(dialog); }),
                  "CZorvatPhoneKeyboard::SetKeyboardLayouts: Can't find Keyboard layout file.\n")
            << dialog;
        EXPECT_EQ(errors.Last(), "CZorvatPhoneKeyboard::SetKeyboardLayouts: Can't find Keyboard layout file.\n");
        // The old layout 53 is already gone when the load fails; it is not restored.
        EXPECT_EQ(keypad->GetCurrentLayout(), nullptr);
        EXPECT_EQ(keypad->GetNumberOfChildren(), 0);
        EXPECT_EQ(keypad->GetLayoutMode(), 1);
    }
}

TEST_F(PhoneKeyboardTest, ANewerVersionFailsWithTheKeypadsOwnWording) {
    testsupport::NavDialogDesc desc;
    desc.controlId = testsupport::kZorvatPhoneKeyboardControlId;
    desc.version = 2;
    desc.composite = GuiComposite(0, 0, 240, 120, 55);
    // The message is compared as a whole, with its tabs and spacing, so any change to the wording
    // in the control has to be made here too.
    EXPECT_EQ(LoadError(desc, &testsupport::WriteNavDialogElement),
              "CZorvatPhoneKeyboard::ReadFromStream: \t\t\t\t\t\t\t\t\t   Incompatible class version! Current "
              "version is 1, read version is2.\n");
    // An older version is accepted; of the two tried, only the newer one fails.
    desc.version = 0;
    EXPECT_NE(LoadAs<CZorvatPhoneKeyboard>(desc, &testsupport::WriteNavDialogElement), nullptr);
}

}  // namespace phonekeyboardtest

// The store setting command: the code's key and value written and saved, a text in place of
// the value, the phone number from its input field, and what each code applies after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/fields/CNavKeyInputField.h"
#include "app/dialogs/commands/CZorvatStoreSettingCmd.h"
#include "engine/routing/nearby/GeoResult.h"
#include "tests/app/dialogs/commands/SettingsCommandsFixture.h"
#include "tests/support/gui/framework/InputKit.h"

namespace settingscommandstest {
namespace {

// The user settings document, which holds every key tested below except the language and the
// distance unit.
constexpr int kUser = SettingsStore::kUserSettings;
constexpr int kLanguage = SettingsStore::kUserSettingsLanguage;

// Store() runs one command through the handler, and the tests then read its effects back from the
// settings store, the files on the disk, the backlight simulator or the controller. The stream
// test only builds a command and inspects it.
class StoreSettingCommandTest : public SettingsCommandTest {
protected:
    // Runs a command of the code and text with a probe follow-up; whether the follow-up waits.
    bool Store(int32_t code, const std::string& text = "") {
        CGUICommand* followUp = probe.Make("closed");
        auto* command = new CZorvatStoreSettingCmd(code, CGUIString(text.c_str()), followUp);
        Switch(command);
        // True says only that the follow-up reached the waiting queue, not that a setting was
        // written: the unknown code 999 gives true as well. Callers therefore check the stored
        // value separately.
        return Handler().FindQueue(followUp) == CGUICommandHandler::Queue::Waiting;
    }
    // The command finds the field by its ID under the root, so the ID has to be kPhoneNumberInput.
    CNavKeyInputField* AddPhoneInput() {
        return new CNavKeyInputField(0, 0, Px(200), Px(20), root.get(), CZorvatStoreSettingCmd::kPhoneNumberInput, 12,
                                     0, nullptr, 0, 0);
    }
};

TEST_F(StoreSettingCommandTest, WritesTheCodesValueSavesAndQueuesTheFollowUp) {
    struct Case {
        int32_t code;
        std::string text;
        int document;
        const wchar_t* key;
        const wchar_t* value;
        // Whether the language applied flag is set afterwards. Code 842 writes to the language
        // document too but leaves the flag alone, so the document does not decide it.
        bool languageFlag;
    };
    // Only the 1015 row passes a text, and that text is what gets stored. The other rows expect
    // the value from the command's own table, such as 3 for code 815.
    const Case cases[] = {
        {815, "", kLanguage, L"/Settings/Language", L"3", true},
        {813, "", kLanguage, L"/Settings/Language", L"21", true},
        {840, "", kLanguage, L"/Settings/Language", L"12", true},
        {842, "", kLanguage, L"/Settings/DistanceUnit", L"1", false},
        {858, "", kUser, L"/Settings/TimeFormat", L"0", false},
        {986, "", kUser, L"/Settings/Display/AddressInputStyle", L"1", false},
        // A zone name replaces the table's placeholder.
        {1015, "CET", kUser, L"/Settings/TimeZone", L"CET", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LoadSettings({});
        // The flag is process-wide and three rows set it. Without this reset, row 842 would still
        // see the true left by row 840.
        SettingsStore::SetLanguageAppliedFlag(false);
        EXPECT_TRUE(Store(c.code, c.text));
        EXPECT_EQ(ReadString(c.document, c.key), c.value);
        EXPECT_EQ(SettingsStore::IsLanguageAppliedFlag(), c.languageFlag);
        // Saved at once: a store loading the files again reads it.
        ReloadFromDisk();
        EXPECT_EQ(ReadString(c.document, c.key), c.value);
    }
}

TEST_F(StoreSettingCommandTest, ZeroAndUnknownCodesOnlyQueueTheFollowUp) {
    for (int32_t code : {0, 999}) {
        SCOPED_TRACE(code);
        // Both files are joined into one string, so a single comparison notices a write to either
        // of them.
        const std::string before = FileText(L"UserSettings.xml") + FileText(L"UserSettingsLanguage.xml");
        EXPECT_TRUE(Store(code));
        EXPECT_EQ(FileText(L"UserSettings.xml") + FileText(L"UserSettingsLanguage.xml"), before);
        EXPECT_FALSE(SettingsStore::IsLanguageAppliedFlag());
        EXPECT_FALSE(SettingsStore::IsSettingsChanged());
        EXPECT_TRUE(backlight->Calls().empty());
    }
    // Without a follow-up nothing is queued.
    const int32_t waiting = Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting);
    // Code 815 does write a setting, so the missing follow-up is the only difference from a normal
    // run. The queue is compared with its earlier length, not with zero, because the loop above
    // queued follow-ups of its own.
    Switch(new CZorvatStoreSettingCmd(815, CGUIString(""), nullptr));
    EXPECT_EQ(Handler().GetQueueLength(CGUICommandHandler::Queue::Waiting), waiting);
}

TEST_F(StoreSettingCommandTest, PhoneNumberComesFromItsInputFieldAndIsKeptWithoutOne) {
    const wchar_t* key = L"/Settings/Bluetooth/Presets/Preset4/Number";
    // The preset starts as 0301, which differs from the passed text 0, so an unwanted overwrite
    // would show.
    LoadSettings({.user = "<Bluetooth><Presets><Preset4><Number>0301</Number></Preset4></Presets></Bluetooth>\n"});
    // No field, or another object under its ID: the preset stays.
    EXPECT_TRUE(Store(1026, "0"));
    EXPECT_EQ(ReadString(kUser, key), L"0301");
    // A plain object with the right ID shows that the command checks the type of what it finds and
    // not just the ID.
    auto* other = new CGUIObject(0, 0, Px(10), Px(10), root.get(), CZorvatStoreSettingCmd::kPhoneNumberInput);
    EXPECT_TRUE(Store(1026, "0"));
    EXPECT_EQ(ReadString(kUser, key), L"0301");
    // Taken out of the root before it is deleted, so the root keeps no dangling pointer and the
    // real input field is then the only object with this ID.
    root->RemoveObject(other);
    delete other;

    CNavKeyInputField* input = AddPhoneInput();
    // With the field present but nothing typed, the preset is overwritten: 0301 becomes 0.
    EXPECT_TRUE(Store(1026, "0"));
    EXPECT_EQ(ReadString(kUser, key), L"0");
    // The digits arrive one by one as character events, as if typed. The number is kept as text,
    // so the leading zero of 0172 survives.
    for (char digit : std::string("0172")) input->DoUserEvent(testsupport::CharacterEvent(digit).get());
    EXPECT_TRUE(Store(1026, "0"));
    EXPECT_EQ(ReadString(kUser, key), L"0172");
}

TEST_F(StoreSettingCommandTest, BrightnessCodesApplyTheBacklight) {
    EXPECT_TRUE(Store(874));
    EXPECT_EQ(ReadString(kUser, L"/Settings/Display/Brightness"), L"2");
    // Day and night levels (defaults), then the automatic mode: this device is not of type 3.
    const std::vector<std::string> calls = BacklightCalls();
    ASSERT_EQ(calls.size(), 3u);
    // The first six characters are the control code and its colon. The level behind them is left
    // open, while the mode call below is compared with its value.
    EXPECT_EQ(calls[0].substr(0, 6), "32771:");
    EXPECT_EQ(calls[1].substr(0, 6), "32772:");
    EXPECT_EQ(calls[2], "32770:1");
}

TEST_F(StoreSettingCommandTest, DemoAndStartupCodesRebuildPagesTimeFormatAndFavourites) {
    LoadSettings({.user = "<TimeFormat>1</TimeFormat><FavoritePOIs><POI>T:15=Fuel</POI></FavoritePOIs>\n"});
    std::vector<GeoResultPtr> pois;
    // The favourite is already in the document, but the controller has none until the command
    // below builds them.
    ASSERT_FALSE(app.controller->GetFavoritePOIs(pois));
    int32_t cached = 0;
    // This first read brings 1 into the cache, so the 0 expected after the command cannot be a
    // value that was cached earlier.
    ASSERT_TRUE(Settings()->GetCachedInt(kUser, L"/Settings/TimeFormat", cached));
    EXPECT_EQ(cached, 1);
    ASSERT_TRUE(Settings()->SetString(kUser, L"/Settings/TimeFormat", L"0"));
    EXPECT_TRUE(Store(1140));
    EXPECT_EQ(ReadString(kUser, L"/Settings/DemoMode/AutoRun"), L"1");
    EXPECT_TRUE(SettingsStore::IsSettingsChanged());
    ASSERT_TRUE(Settings()->GetCachedInt(kUser, L"/Settings/TimeFormat", cached));
    EXPECT_EQ(cached, 0);
    ASSERT_TRUE(app.controller->GetFavoritePOIs(pois));
    ASSERT_EQ(pois.size(), 1u);
    // The name is the part behind the equals sign of the entry T:15=Fuel.
    EXPECT_EQ(pois[0]->Name(), L"Fuel");
    EXPECT_FALSE(SettingsStore::IsLanguageAppliedFlag());
}

TEST_F(StoreSettingCommandTest, StreamGivesCodeAndFollowUpWhichGoesWithTheCommand) {
    // The inner command has code 0 and an empty element as its own follow-up, which ends the
    // nesting. Each level is written in the order version, code, follow-up.
    testsupport::GuiCommandElementDesc followUp{112, [](testsupport::GuiStreamWriter& out) {
                                                    out.Int(1, "Version").Int(0, "SettingCode");
                                                    testsupport::WriteGuiCommandElement(out, {});
                                                }};
    auto* command =
        dynamic_cast<CZorvatStoreSettingCmd*>(Stream({112, [&followUp](testsupport::GuiStreamWriter& out) {
                                                          out.Int(1, "Version").Int(872, "SettingCode");
                                                          testsupport::WriteGuiCommandElement(out, followUp);
                                                      }}));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->GetSettingCode(), 872);
    EXPECT_TRUE(command->GetText().IsEmpty());
    ASSERT_NE(dynamic_cast<CZorvatStoreSettingCmd*>(command->GetFollowUp()), nullptr);
    // The table's size is fixed here, so adding or removing a code means changing this number too.
    EXPECT_EQ(command->GetSettingTable().size(), 38u);
    EXPECT_EQ(std::string(command->GetSettingTable().at(1015).value.GetUtf8()), "dummy value");
    RemoveFromCommandHandler(command);
}

}  // namespace
}  // namespace settingscommandstest

#pragma once
// Writes one choice of a selection dialog into the settings and saves them at once: the
// setting code names key, value and document; a non-empty text replaces the value. Then
// the language, backlight and demo settings take effect and the follow-up is queued.
#include <cstdint>
#include <map>

#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUICommand.h"

struct SettingTableEntry {
    CGUIString key;
    CGUIString value;
    int32_t document = 0;
};

class CZorvatStoreSettingCmd : public CGUICommand {
public:
    // The phone number input whose text code 1026 stores.
    static constexpr int32_t kPhoneNumberCode = 1026;
    static constexpr int32_t kPhoneNumberInput = 1027;

    // Code 0, no text, no follow-up: the stream sets them.
    CZorvatStoreSettingCmd();
    // The follow-up (may be null) is not owned.
    CZorvatStoreSettingCmd(int32_t settingCode, const CGUIString& text, CGUICommand* followUp);
    // A follow-up read from the stream is this command's and goes with it.
    ~CZorvatStoreSettingCmd() override;

    // Version, setting code, follow-up command.
    void ReadFromStream() override;
    void Do() override;
    virtual void StoreValue();

    int32_t GetSettingCode() const { return settingCode_; }
    const CGUIString& GetText() const { return text_; }
    CGUICommand* GetFollowUp() const { return followUp_; }
    const std::map<int32_t, SettingTableEntry>& GetSettingTable() const { return Table(); }

private:
    // Made at the first store: the factory makes one command per button of a dialog file.
    std::map<int32_t, SettingTableEntry>& Table() const;

    int32_t settingCode_ = 0;
    CGUIString text_;
    CGUICommand* followUp_ = nullptr;
    bool ownsFollowUp_ = false;
    mutable std::map<int32_t, SettingTableEntry> table_;
};

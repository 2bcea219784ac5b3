#pragma once
// One traffic message in detail: the list row's values (with the distance), the entry's
// flag and its detail texts.
#include <array>
#include <cstdint>

#include "app/formatters/traffic/TMCListRow.h"
#include "app/shell/CFormatter.h"
#include "foundation/strings/CGUIString.h"

struct TMCMessageDetail : FormatterRecord, TMCListRow {
    static constexpr size_t kDetailTexts = 5;

    uint8_t entryFlag = 0;
    std::array<CGUIString, kDetailTexts> detailTexts;
    // The formatter's own flag, written even when the message is gone.
    uint8_t flag = 0;
    uint8_t modeTwo = 0;
};

class CTMCMessageDetailFormatter : public CFormatter {
public:
    CTMCMessageDetailFormatter(uint32_t key, bool flag) : key_(key), flag_(flag) {}

    // False when the message is gone, without controller or TMC manager, and for a record
    // of another kind.
    bool GetData(FormatterRecord& record) override;
    uint32_t GetKey() const { return key_; }
    bool GetFlag() const { return flag_; }

private:
    uint32_t key_;
    bool flag_;
};

#pragma once
// The confirm button of the number input opened for the home number: stores the typed
// number as the fourth phone preset labelled "Home", then goes back to the dialog it came
// from.
#include <cstdint>

#include "gui/framework/CGUICommand.h"

class CZorvatStoreHomeNumberCmd final : public CGUICommand {
public:
    static constexpr int32_t kStoreMode = 1;

    explicit CZorvatStoreHomeNumberCmd(int32_t mode) : CGUICommand(0), mode_(mode) {}
    void Do() override;

    int32_t GetMode() const { return mode_; }

private:
    int32_t mode_;
};

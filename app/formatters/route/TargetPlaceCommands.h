#pragma once
// The last chosen target as home, and its place as the scope and reference position of the
// next search.
#include "gui/framework/CGUICommand.h"

class CSetHomeFromLastTargetCmd final : public CGUICommand {
public:
    // With a follow-up the command belongs to the entry that holds it and never leaves the
    // handler on its own; the follow-up runs once. Without one it is one-shot.
    explicit CSetHomeFromLastTargetCmd(CGUICommand* followUp)
        : CGUICommand(0), followUp_(followUp), heldByEntry_(followUp != nullptr) {}
    void Do() override;

private:
    CGUICommand* followUp_;
    const bool heldByEntry_;
};

class CSelectLastTargetPlaceCmd final : public CGUICommand {
public:
    // Result type codes of the places it picks from.
    static constexpr int kCountry = 0;
    static constexpr int kFederalState = 2;
    static constexpr int kPlaceArea = 5;
    static constexpr int kPlace = 6;

    CSelectLastTargetPlaceCmd() : CGUICommand(0) {}
    void Do() override;
};

// A language was chosen but not applied yet.
bool IsLanguageChangePending();

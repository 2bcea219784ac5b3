#pragma once
// The one-shot commands of a transition. Each holds a counted pointer to its state, so a
// state dropped before the command runs is still alive to be compared; the command acts
// only while the stack holds the state, and removes itself after its run in every case.
#include "app/shell/states/CDialogState.h"
#include "gui/framework/CGUICommand.h"

class CDialogStateCmd : public CGUICommand {
public:
    explicit CDialogStateCmd(CountedPtr<CDialogState> state) : CGUICommand(0), state_(std::move(state)) {}
    void Do() final;
    const CountedPtr<CDialogState>& GetState() const { return state_; }

protected:
    virtual void Run(CDialogState& state) = 0;

private:
    CountedPtr<CDialogState> state_;
};

class CDialogStateHandOverCmd final : public CDialogStateCmd {
public:
    using CDialogStateCmd::CDialogStateCmd;

protected:
    void Run(CDialogState& state) override { static_cast<void>(state.HandOver()); }
};

class CDialogStateShowCmd final : public CDialogStateCmd {
public:
    using CDialogStateCmd::CDialogStateCmd;

protected:
    void Run(CDialogState& state) override { static_cast<void>(state.Show()); }
};

class CDialogStateEnterCmd final : public CDialogStateCmd {
public:
    using CDialogStateCmd::CDialogStateCmd;

protected:
    void Run(CDialogState& state) override { static_cast<void>(state.Enter()); }
};

// Drops everything above its state.
class CDialogStateTrimCmd final : public CDialogStateCmd {
public:
    using CDialogStateCmd::CDialogStateCmd;

protected:
    void Run(CDialogState& state) override;
};

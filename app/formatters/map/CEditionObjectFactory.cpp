#include "app/formatters/map/CEditionObjectFactory.h"

#include <utility>

#include "app/shell/UpperClasses.h"

namespace {

struct EditionFactoryState {
    CountedPtr<CEditionObjectFactory> instance;
    bool released = false;
    CEditionObjectFactory::CompassCreator compass;
    CEditionObjectFactory::CommandCreator startUp;
    CEditionObjectFactory::SettingsModelCreator settingsModel;
};

EditionFactoryState& FactoryState() {
    static EditionFactoryState state;
    return state;
}

}  // namespace

void CEditionObjectFactory::GetInstance(CountedPtr<CEditionObjectFactory>& out) {
    EditionFactoryState& state = FactoryState();
    if (!state.instance && !state.released) state.instance = CountedPtr<CEditionObjectFactory>(new CEditionObjectFactory());
    out = state.instance;
}

CountedPtr<CEditionObjectFactory> CEditionObjectFactory::GetInstance() {
    CountedPtr<CEditionObjectFactory> out;
    GetInstance(out);
    return out;
}

void CEditionObjectFactory::ReleaseInstance() {
    EditionFactoryState& state = FactoryState();
    state.released = true;
    state.instance = nullptr;
}

void CEditionObjectFactory::ResetForTesting() {
    EditionFactoryState& state = FactoryState();
    state.instance = nullptr;
    state.released = false;
}

void CEditionObjectFactory::SetCompassFormatterCreator(CompassCreator creator) {
    FactoryState().compass = std::move(creator);
}

void CEditionObjectFactory::SetStartUpCommandCreator(CommandCreator creator) {
    FactoryState().startUp = std::move(creator);
}

void CEditionObjectFactory::SetMainSettingsModelCreator(SettingsModelCreator creator) {
    FactoryState().settingsModel = std::move(creator);
}

CGUICommand* CEditionObjectFactory::CreateSwitchDialogCommand(int32_t current, int32_t dialogId, int32_t third,
                                                              CGUICommand* followUp, bool flag) {
    return upper::zorvatSwitchDialogCommand.Create(current, dialogId, third, followUp, flag);
}

CFormatter* CEditionObjectFactory::CreateCompassFormatter() {
    const CompassCreator& creator = FactoryState().compass;
    return creator ? creator() : nullptr;
}

CGUICommand* CEditionObjectFactory::CreateStartUpCommand() {
    const CommandCreator& creator = FactoryState().startUp;
    return creator ? creator() : nullptr;
}

CSettingsPage* CEditionObjectFactory::CreateMainSettingsModel() {
    const SettingsModelCreator& creator = FactoryState().settingsModel;
    return creator ? creator() : nullptr;
}

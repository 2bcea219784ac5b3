#pragma once
// The factory from which shared code obtains the device edition's objects without naming
// their classes: the dialog switch of the state transitions, the compass formatter, the
// start-up command and the main settings page model. Each comes from a creator that the
// edition's library registers; without one, the operation gives null. Created on first
// use, gone for the rest of the run after ReleaseInstance. GUI thread only (no lock).
#include <cstdint>
#include <functional>

#include "foundation/pointers/CountedPtr.h"

class CFormatter;
class CGUICommand;
class CSettingsPage;

class IEditionObjectFactory {
public:
    virtual ~IEditionObjectFactory() = default;
};

class CEditionObjectFactory final : public IEditionObjectFactory {
public:
    using CompassCreator = std::function<CFormatter*()>;
    using CommandCreator = std::function<CGUICommand*()>;
    using SettingsModelCreator = std::function<CSettingsPage*()>;

    // Empty once ReleaseInstance has run.
    static void GetInstance(CountedPtr<CEditionObjectFactory>& out);
    static CountedPtr<CEditionObjectFactory> GetInstance();
    static void ReleaseInstance();
    // Tests: no instance and no release.
    static void ResetForTesting();

    // The edition's creators (empty: none).
    static void SetCompassFormatterCreator(CompassCreator creator);
    static void SetStartUpCommandCreator(CommandCreator creator);
    static void SetMainSettingsModelCreator(SettingsModelCreator creator);

    // The caller owns what these give.
    CGUICommand* CreateSwitchDialogCommand(int32_t current, int32_t dialogId, int32_t third, CGUICommand* followUp,
                                           bool flag);
    CFormatter* CreateCompassFormatter();
    CGUICommand* CreateStartUpCommand();
    CSettingsPage* CreateMainSettingsModel();
};

#pragma once
// The program's user factory: the kit hands it every control, command and behaviour ID of a
// dialog file that the kit does not know. It makes the program's classes by ID through
// their creator slots and lets each read its attributes. IDs without a class throw after
// logging; a table class whose creator is not registered throws with a message of its own.
#include <cstdint>
#include <memory>
#include <utility>

#include "gui/framework/CGUIFactory.h"

class CUserFactory : public CGUIFactory {
public:
    // Installs a new general factory unless a user factory is installed already.
    static void CreateInstance();

    CUserFactory() = default;

    // Control IDs 0..46 (13, 23 and 45 have no class).
    CGUIObject* LoadControl(int32_t controlId) override;
    // Behaviour IDs 1 and 2.
    CGUIAttachedBehaviour* LoadBehaviour(int32_t behaviourId) override;
    // Command IDs 1..63; 32, 41, 53 and 57..60 have no class.
    CGUICommand* LoadCommand(int32_t commandId) override;

protected:
    template <class Factory, class... Args>
    static void InstallUnlessInstalled(Args... args) {
        if (!GetUserFactory()) SetUserFactory(std::make_unique<Factory>(std::move(args)...).release());
    }
};

#pragma once
// The device edition's user factory: its own controls (IDs 49..63 and 662) and commands
// (IDs 64..125); every other ID goes to the general factory's tables, called directly so
// that a scaled subclass scales a control once.
#include <cstdint>

#include "app/shell/factories/CUserFactory.h"

class CZorvatUserFactory : public CUserFactory {
public:
    // Installs a new device factory unless a user factory is installed already.
    static void CreateInstance();

    CZorvatUserFactory() = default;

    CGUIObject* LoadControl(int32_t controlId) override;
    CGUIAttachedBehaviour* LoadBehaviour(int32_t behaviourId) override;
    CGUICommand* LoadCommand(int32_t commandId) override;
};

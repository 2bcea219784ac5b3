#pragma once
// The general user factory for screens that the dialogs were not laid out for.
#include <cstdint>

#include "app/shell/factories/CUserFactory.h"
#include "app/shell/factories/TScaledUserFactory.h"

class CScaledUserFactory : public TScaledUserFactory<CUserFactory> {
public:
    // Installs a new scaled general factory unless a user factory is installed already.
    static void CreateInstance(int32_t scaleX, int32_t scaleY);

    using TScaledUserFactory::TScaledUserFactory;
};

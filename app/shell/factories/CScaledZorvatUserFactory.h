#pragma once
// The device edition's user factory for screens that the dialogs were not laid out for.
#include <cstdint>

#include "app/shell/factories/CZorvatUserFactory.h"
#include "app/shell/factories/TScaledUserFactory.h"

class CScaledZorvatUserFactory : public TScaledUserFactory<CZorvatUserFactory> {
public:
    // Installs a new scaled device factory unless a user factory is installed already.
    static void CreateInstance(int32_t scaleX, int32_t scaleY);

    using TScaledUserFactory::TScaledUserFactory;
};

#include "app/shell/factories/FactoryInstallation.h"

#include <cstdint>

#include "app/shell/CConfigReader.h"
#include "app/shell/factories/CScaledGUIFactory.h"
#include "app/shell/factories/CScaledUserFactory.h"
#include "app/shell/factories/CScaledZorvatUserFactory.h"
#include "gui/framework/FixedPoint.h"

namespace {
bool Unscaled() { return GetScaleFactorX() == gfx::kFixedOne && GetScaleFactorY() == gfx::kFixedOne; }
}  // namespace

void InstallFactories(FactoryEdition edition) {
    if (Unscaled()) {
        CGUIFactory::CreateInstance();
    } else {
        CScaledGUIFactory::CreateInstance(GetScaleFactorX(), GetScaleFactorY());
    }
    const bool device = edition == FactoryEdition::Device;
    if (Unscaled()) {
        device ? CZorvatUserFactory::CreateInstance() : CUserFactory::CreateInstance();
    } else if (device) {
        CScaledZorvatUserFactory::CreateInstance(GetScaleFactorX(), GetScaleFactorY());
    } else {
        CScaledUserFactory::CreateInstance(GetScaleFactorX(), GetScaleFactorY());
    }
}

void RemoveFactories() {
    CGUIFactory::DeleteUserFactory();
    CGUIFactory::DeleteInstance();
}

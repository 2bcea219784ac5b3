#include "app/shell/factories/CScaledUserFactory.h"

void CScaledUserFactory::CreateInstance(int32_t scaleX, int32_t scaleY) {
    InstallUnlessInstalled<CScaledUserFactory>(scaleX, scaleY);
}

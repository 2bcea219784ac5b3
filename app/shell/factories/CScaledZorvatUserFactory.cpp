#include "app/shell/factories/CScaledZorvatUserFactory.h"

void CScaledZorvatUserFactory::CreateInstance(int32_t scaleX, int32_t scaleY) {
    InstallUnlessInstalled<CScaledZorvatUserFactory>(scaleX, scaleY);
}

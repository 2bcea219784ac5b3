/*
 * An entry passes its path to its configuration and answers false when it has none.
 */
#include "navcore/config/NavServerDatabase.h"

#include "navcore/config/NavServerConfigImpl.h"

bool NavServerDatabase::IsCurrent() const { return config_ != nullptr && config_->IsCurrentDatabase(location_); }

bool NavServerDatabase::Select() const { return config_ != nullptr && config_->SelectDatabase(location_); }

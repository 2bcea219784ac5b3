#include "foundation/errors/CGUIObserver.h"

void CGUIObserver::OnNotification(const char*) {}

void CGUIObserver::OnNotification() {}

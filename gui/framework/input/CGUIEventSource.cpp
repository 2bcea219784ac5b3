#include "gui/framework/input/CGUIEventSource.h"

namespace {
CGUIEventSource* g_source = nullptr;
}

CGUIEventSource* CGUIEventSource::GetInstance() { return g_source; }
CGUIEventSource::CGUIEventSource() { g_source = this; }

CGUIEventSource::~CGUIEventSource() {
    if (g_source == this) g_source = nullptr;
}

#pragma once
// The route commands that the shell's dialog states, controller and map interface create
// through their slots.
void FillRouteSlots();
void ClearRouteSlots();

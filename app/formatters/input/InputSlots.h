#pragma once
// The target input's commands that the shell's dialog states create through their slots,
// and the target description the controller's route messages use.
void FillInputSlots();
void ClearInputSlots();

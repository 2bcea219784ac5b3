#pragma once
// Forward declarations of the dialog states, for headers that only pass them around.

class CDialogState;
class CDialogStateCmd;
class CDialogStateEnterCmd;
class CDialogStateHandOverCmd;
class CDialogStateShowCmd;
class CDialogStateStack;
class CDialogStateTrimCmd;

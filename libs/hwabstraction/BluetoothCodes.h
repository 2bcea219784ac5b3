#pragma once
// The codes of the flat Bluetooth interface: the hands-free library's action codes
// (BT_MP_ACTION_*, 16-42) and message codes (BT_MP_EVENT_*: 128 marks an action's result,
// 129-147 are events), passed on unchanged.
#include "platform/bluetooth/MPCodes.h"

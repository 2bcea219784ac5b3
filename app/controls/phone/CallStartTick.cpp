/*
 * Defines the shared call start tick, zero until first written.
 */
#include "app/controls/phone/CallStartTick.h"

std::atomic<uint32_t> CallStartTick{0};

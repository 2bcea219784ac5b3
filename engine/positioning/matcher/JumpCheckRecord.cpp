/*
 * Constructs the one shared record on the first Instance call.
 */
#include "engine/positioning/matcher/JumpCheckRecord.h"

JumpCheckRecord& JumpCheckRecord::Instance() {
    static JumpCheckRecord record;
    return record;
}

#pragma once
// The bounds-checked cursor lives in the platform layer, which reads file data too; the
// code above it keeps including it from here.
#include "platform/ByteReader.h"

#pragma once
// Forward declarations of the bitmap context, for headers that only pass pictures around.
#include "foundation/pointers/RefCntPtr.h"

class IBitmapContext;
class BitmapContext;
class GUIBitmapPair;
struct BitmapContextHeader;

// The counted picture handle shared by the map renderer, the guidance readers and the GUI.
using IBitmapContextFPtr = quor::RefCntPtr<IBitmapContext>;

#pragma once
// Forward declarations of the junction view: its drawer, its picture painter and layout.
#include "foundation/pointers/IntfPtr.h"

class IJunctionViewDrawer;
class JunctionViewDrawerImpl;
class JunctionPicturePainter;
struct JunctionLayout;

using IJunctionViewDrawerPtr = quor::IntfPtr<IJunctionViewDrawer>;

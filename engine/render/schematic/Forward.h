#pragma once
// Forward declarations of the schematic view: its drawer, its painter and their styles,
// and the navigation core's link that both guidance view drawers use.
#include "foundation/pointers/IntfPtr.h"

class ISchematicViewDrawer;
class SchematicViewDrawerImpl;
class SchematicPainter;
class PictureDrawerBase;
class IViewDrawerCore;
struct PictureSize;
struct SchematicStyle;

using ISchematicViewDrawerPtr = quor::IntfPtr<ISchematicViewDrawer>;

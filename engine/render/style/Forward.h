#pragma once
// Forward declarations of label placement and line batching.
struct MapLabel;
class ILabelLayer;
class IShieldDrawer;
class IBatchLayer;
class LabelPlacer;
class PolylineAccumulator;
class BrushCache;
struct ShieldColours;
class IMapStyleSheet;
class ILineStyle;
class IIconStyle;
class IAreaStyle;

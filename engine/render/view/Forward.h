#pragma once
// Forward declarations of the map view and its projections.

class IProjection;
class LinearProjection;
class PerspectiveProjection;
class MapView;
struct PerspectiveSettings;
struct ViewScrollInfo;

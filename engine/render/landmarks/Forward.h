#pragma once
// Forward declarations of the 3-D landmark code.
class Landmark;
class LandmarkObject;
class LandmarkPrimitive;
class PrimitiveList;
class BspNode;
class TextureTable;
struct BspTree;
struct FixPlane;
struct LandmarkRenderContext;
struct LmkFileData;

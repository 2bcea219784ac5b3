#pragma once
// Forward declarations of the graphics kit, for headers that only pass its objects around.
namespace kit {
class KitInstance;
class KitBitmap;
class KitScreen;
class KitTarget;
class KitVertexBuffer;
class KitCamera;
class KitTexture;
class ImageSource;
class ImageDecoder;
class KitImageLoader;
}  // namespace kit

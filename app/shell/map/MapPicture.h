#pragma once
// A picture of the map overlays: its file name below the installation folder and the
// decoded image, loaded on first use; and the one way they hand a picture to the canvas.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/canvas/ICanvas.h"

class GUIBitmapPair;

struct MapPictureEntry {
    MapPictureEntry();
    explicit MapPictureEntry(std::wstring fileName);
    ~MapPictureEntry();
    MapPictureEntry(MapPictureEntry&&) noexcept;
    MapPictureEntry& operator=(MapPictureEntry&&) noexcept;

    // Loads the picture from the installation folder unless it is there; false when it
    // cannot be loaded.
    [[nodiscard]] bool Load();
    bool IsLoaded() const { return picture != nullptr; }
    int32_t Width() const;
    int32_t Height() const;

    std::wstring name;
    std::unique_ptr<GUIBitmapPair> picture;
};

// The picture of the installation folder's file; null when it cannot be loaded.
std::unique_ptr<GUIBitmapPair> LoadInstalledPicture(const std::wstring& fileName);

int32_t PictureWidth(const GUIBitmapPair* picture);
int32_t PictureHeight(const GUIBitmapPair* picture);

// Draws the picture (bitmap and mask, not owned by the context) at a geographic point or a
// canvas point (hundredths of a pixel).
bool DrawPictureAt(ICanvas& canvas, GeoPoint point, const GUIBitmapPair& picture);
bool DrawPicture(ICanvas& canvas, ViewPoint point, const GUIBitmapPair& picture);

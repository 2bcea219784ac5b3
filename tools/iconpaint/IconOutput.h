#pragma once
// Pictures as files: PNG through libpng (RGBA, or RGB when every pixel is opaque; fixed
// compression level and filter, no time or text chunks, so two runs give the same bytes)
// and BMP through the format writers (8 bits with a colour table, or 24 bits; pixels under
// half opaque become the key colour, the others their own colour).
#include <cstdint>
#include <string>
#include <vector>

#include "tools/iconpaint/IconPainter.h"

namespace iconpaint {

// Empty on a libpng failure.
std::vector<uint8_t> EncodePng(const IconCanvas& canvas);
// Throws IconError (file, 0) for an 8-bit picture of more than 256 colours.
std::vector<uint8_t> EncodeBmp(const Picture& picture, const std::string& file);
// The picture as the BMP holds it: 0x00RRGGBB per pixel, rows top down.
std::vector<uint32_t> FlattenForBmp(const Picture& picture);

std::string FileNameOf(const Picture& picture);  // name and extension
std::vector<uint8_t> Encode(const Picture& picture, const std::string& file);

// Every picture with its name below, on a grey checkerboard, in rows; zoom repeats each
// pixel zoom x zoom times, for looking at small pictures.
std::unique_ptr<IconCanvas> ContactSheet(const std::vector<Picture>& pictures, int32_t zoom = 1);

// "<path>.part" renamed over the target; makes the folders. Throws IconError.
void WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace iconpaint

#pragma once
// Writes the picture animator's element (control 34) in the order it reads it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/writers/AnimationCommandWriter.h"
#include "tests/support/writers/GuiElementWriter.h"

namespace testsupport {

constexpr int32_t kPictureAnimatorControlId = 34;

struct PictureAnimatorPicture {
    int32_t imageId = 0;
    std::string file;
};

struct PictureAnimatorDesc {
    int32_t version = 1;
    GuiObjectDesc object;
    int32_t mode = 0;
    bool drawFirst = false;
    int32_t interval = 40;
    float xOffset = 0, yOffset = 0;  // pixels
    std::vector<PictureAnimatorPicture> pictures;
    // The count written in place of pictures.size(), when set.
    std::optional<int32_t> pictureCount;
    int32_t backgroundImage = 0;
    std::string backgroundFile;
    GuiCommandElementDesc endCommand;
};

void WritePictureAnimatorAttributes(GuiStreamWriter& out, const PictureAnimatorDesc& desc);
void WritePictureAnimatorElement(GuiStreamWriter& out, const PictureAnimatorDesc& desc);

}  // namespace testsupport

#pragma once
// Writes the dialog-stream elements of the animated controls (fade rectangle, enlarge menu,
// horizontal cyclic control, animated popup, countdown, image animator) in either GUI
// stream format, each in the order its class reads it.
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/support/writers/GuiElementWriter.h"
#include "tests/support/writers/GuiImageWriter.h"
#include "tests/support/writers/GuiTextWriter.h"

namespace testsupport {

constexpr int32_t kNavFadeRectangleControlId = 2;
constexpr int32_t kNavEnlargeMenuControlId = 3;
constexpr int32_t kNavHorizontalCyclicControlId = 22;
constexpr int32_t kNavAnimatedPopupControlId = 32;
constexpr int32_t kNavCountdownControlId = 36;
constexpr int32_t kNavImageAnimatorControlId = 59;

struct NavFadeRectangleDesc {
    int32_t version = 1;
    int16_t targetAlpha = 128;
    int32_t fadeDurationMs = 1000;
    GuiObjectDesc object;
};

struct NavEnlargeMenuDesc {
    int32_t version = 1;
    float fullWidth = 100, fullHeight = 40;  // pixels
    int32_t direction = 1;
    float speed = 30;
    int32_t intervalMs = 20;
    int32_t background = 0;
    GuiObjectDesc composite;  // its control ID is not written
};

struct NavHorizontalCyclicDesc {
    int32_t version = 1;
    GuiObjectDesc composite;  // the layouts are its children
    bool singleEntryLayout = false;
};

struct NavAnimatedPopupDesc {
    int32_t version = 1;
    int32_t image = 0;
    bool openAtStart = false;
    float closingTime = 500, openingTime = 500;  // ms
    bool moveChildren = false;
    float finalX = 0, finalY = 0, startX = 0, startY = 0;  // pixels
    float finalWidth = 100, finalHeight = 100;
    GuiObjectDesc composite;
};

struct NavCountdownDesc {
    int32_t version = 1;
    int32_t prefixTextId = 0, suffixTextId = 0;
    int32_t seconds = 5;
    std::optional<GuiTextDesc> text;
    int32_t commandId = 0;
    GuiObjectDesc object;
};

struct NavImageAnimatorDesc {
    int32_t version = 1;
    GuiImageDesc image;  // written before the animator's own attributes
    int32_t mode = 2;
    int32_t intervalMs = 200;
    std::vector<int32_t> frames;
    // The frame count written; -1 writes frames.size().
    int32_t frameCount = -1;
};

void WriteNavFadeRectangleElement(GuiStreamWriter& out, const NavFadeRectangleDesc& desc);
void WriteNavEnlargeMenuElement(GuiStreamWriter& out, const NavEnlargeMenuDesc& desc);
void WriteNavHorizontalCyclicElement(GuiStreamWriter& out, const NavHorizontalCyclicDesc& desc);
void WriteNavAnimatedPopupElement(GuiStreamWriter& out, const NavAnimatedPopupDesc& desc);
void WriteNavCountdownElement(GuiStreamWriter& out, const NavCountdownDesc& desc);
void WriteNavImageAnimatorElement(GuiStreamWriter& out, const NavImageAnimatorDesc& desc);

}  // namespace testsupport

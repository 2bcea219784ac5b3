#pragma once
// Writes the elements of GUI objects, composites and commands onto a GuiStreamWriter, in
// the order their classes read them, in either format.
#include <cstdint>
#include <functional>
#include <vector>

#include "tests/support/writers/GuiStreamWriter.h"

namespace testsupport {

// Control IDs of the framework's plain object and composite.
constexpr int32_t kGuiCompositeControlId = -21;
constexpr int32_t kGuiObjectControlId = -22;

struct GuiObjectDesc {
    int32_t controlId = kGuiObjectControlId;
    int32_t compositeVersion = 1;  // composites only
    int32_t version = 1;
    float x = 0, y = 0, width = 0, height = 0;  // pixels
    int32_t id = 0;
    bool focussable = true, invisible = false, grayedOut = false, disabled = false;
    bool hasNeighbours = false;
    int32_t right = 0, left = 0, up = 0, down = 0;
    int32_t behaviourId = 0;
    int32_t layouterId = 0;
    std::vector<GuiObjectDesc> children;  // composites only
    // The child count written; -1 writes children.size().
    int32_t childCount = -1;
    // An element of another class written by its own writer; when set, it is written in
    // place of everything above.
    std::function<void(GuiStreamWriter&)> element;
};

// Tag, control ID, attributes (a composite's version and children included), tag.
void WriteGuiElement(GuiStreamWriter& out, const GuiObjectDesc& desc);
// The CGUIObject part alone: version, geometry, ID, flags, neighbours, behaviour, layouter.
void WriteGuiObjectAttributes(GuiStreamWriter& out, const GuiObjectDesc& desc);
// A composite's attributes: its version, the object's attributes, the child count and the
// children's elements.
void WriteGuiCompositeAttributes(GuiStreamWriter& out, const GuiObjectDesc& desc);
// A behaviour, layouter or command element: tag, ID, tag (ID 0 = none).
void WriteGuiIdElement(GuiStreamWriter& out, int32_t id, const char* tag = "Element");
// A dialog file: tag, file version, the root element.
void WriteGuiDialogFile(GuiStreamWriter& out, const GuiObjectDesc& root, int32_t fileVersion = 1);

inline GuiObjectDesc GuiComposite(float x, float y, float width, float height, int32_t id,
                                  std::vector<GuiObjectDesc> children = {}) {
    GuiObjectDesc desc;
    desc.controlId = kGuiCompositeControlId;
    desc.x = x, desc.y = y, desc.width = width, desc.height = height, desc.id = id;
    desc.children = std::move(children);
    return desc;
}

inline GuiObjectDesc GuiPlain(float x, float y, float width, float height, int32_t id) {
    GuiObjectDesc desc;
    desc.x = x, desc.y = y, desc.width = width, desc.height = height, desc.id = id;
    return desc;
}

}  // namespace testsupport

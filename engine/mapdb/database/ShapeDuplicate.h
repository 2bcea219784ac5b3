#pragma once
// An owning copy of a shape: its points, id and box, and its attribute record (flags
// 0xFFFFFFFF and every other field 0 when the source has none).
class ElementShape;

void DuplicateShape(const ElementShape& from, ElementShape& to);

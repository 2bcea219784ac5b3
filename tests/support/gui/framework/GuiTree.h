#pragma once
// GUI object trees from a compact description, and a dump of a tree with its geometry and
// flags, so tests state and compare whole trees in a line or two.
//
// Description: node := kind ['#' id] '(' x ',' y ',' w ',' h ')' ['!' flags] ['[' node* ']']
// kind: O plain object, C composite; values in whole pixels; nodes separated by spaces.
// Flags set after construction: i invisible, g grayed out, d disabled, e enabled,
// n not focussable, f focussable, s focus stop, t click-through, y cyclic focus.
//
// Dump: one line per object, two spaces of indent per level:
//   "C#1 0,0 100x100 drawn 0,0 100x100 [d]" with the stored flags f focussable,
//   i invisible, g grayed out, d disabled, s focus stop, t click-through, y cyclic focus, and
//   " n=right,left,down,up" when a neighbour ID is set. Values print as FixedText.
#include <memory>
#include <string>

class CGUIObject;
class CGUICompositeObject;

namespace testsupport {

// Throws std::invalid_argument for a description it cannot read.
std::unique_ptr<CGUIObject> BuildGuiTree(const std::string& description, CGUICompositeObject* parent = nullptr);
std::string DumpGuiTree(CGUIObject* root);

}  // namespace testsupport

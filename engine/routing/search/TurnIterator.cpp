/*
 * Puts the node cursor and, if its level has one, the label cursor on the node before the
 * restricted link walk starts from both.
 */
#include "engine/routing/search/TurnIterator.h"

#include "engine/routing/search/LabelCursor.h"

void TurnIterator::Start(const NodeRef& node, bool forward, int entryIndex, int accessMode) {
    // Without a network there is no node cursor, so IsValid stays false.
    if (network_ == nullptr) return;
    if (node_) {
        node_->MoveTo(node);
    } else {
        node_ = std::make_unique<NodeCursor>(network_, node);
    }
    LabelCursor* source = cursors_ ? cursors_(node.level) : nullptr;
    if (source != nullptr) source->SetNode(node);
    link_.ResetRestricted(*node_, forward, entryIndex, accessMode, source);
}

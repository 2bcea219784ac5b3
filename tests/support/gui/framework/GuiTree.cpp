/*
 * Turns a one-line description into a tree of GUI objects and prints such a tree back as text.
 * Building is recursive descent: Node reads one object, creates it under its parent, applies its
 * flags and calls itself for the children, while End rejects leftover text. A syntax error throws
 * from whatever depth it is found at, and the parser's root pointer then frees what was built.
 * Dumping walks the same parent-to-child structure, one line per object.
 */
#include "tests/support/gui/framework/GuiTree.h"

#include <cctype>
#include <stdexcept>

#include "gui/framework/CGUICompositeObject.h"
#include "tests/support/gui/framework/RecordingGfxWrap.h"

namespace testsupport {

namespace {

// Keeps a reference to the text, not a copy, so the string must outlive the parser.
class TreeParser {
public:
    explicit TreeParser(const std::string& text) : text_(text) {}

    CGUIObject* Node(CGUICompositeObject* parent) {
        Skip();
        const char kind = Take();
        if (kind != 'O' && kind != 'C') Fail("kind O or C expected");
        int32_t id = 0;
        if (Peek() == '#') {
            Take();
            id = Number();
        }
        Expect('(');
        // Pixels become 16.16 fixed point, so 10 is passed as 655360.
        const int32_t x = Number() << 16;
        Expect(',');
        const int32_t y = Number() << 16;
        Expect(',');
        const int32_t w = Number() << 16;
        Expect(',');
        const int32_t h = Number() << 16;
        Expect(')');
        CGUIObject* object = kind == 'C' ? new CGUICompositeObject(x, y, w, h, parent, id)
                                         : new CGUIObject(x, y, w, h, parent, id);
        // Only the first object made is held here; later ones hang below it. It is stored before
        // flags and children are parsed, so that a failure there still frees it.
        if (!root_) root_.reset(object);
        if (Peek() == '!') {
            Take();
            while (std::isalpha(static_cast<unsigned char>(Peek()))) Flag(object, Take());
        }
        Skip();
        if (Peek() == '[') {
            if (kind != 'C') Fail("children need a composite");
            Take();
            // Skipping space before each look at the next character allows "[ O(...) ]" as well as
            // "[O(...)]". The NUL test reports an unclosed list as such, where Node would complain
            // about a missing kind.
            for (Skip(); Peek() != ']'; Skip()) {
                if (Peek() == '\0') Fail("']' expected");
                Node(static_cast<CGUICompositeObject*>(object));
            }
            Take();
        }
        return object;
    }

    // The whole tree; deleting it on a failure takes every node built so far with it.
    std::unique_ptr<CGUIObject> root_;

    void End() {
        Skip();
        if (Peek() != '\0') Fail("text after the tree");
    }

private:
    void Flag(CGUIObject* object, char flag) {
        auto* composite = object->IsCompositeObject() ? static_cast<CGUICompositeObject*>(object) : nullptr;
        // Flags take effect in the order written, so "!de" ends up enabled and "!ed" disabled.
        switch (flag) {
            case 'i': object->SetInvisible(true); break;
            case 'g': object->SetGrayedOut(true); break;
            case 'd': object->SetDisabled(true); break;
            case 'e': object->SetDisabled(false); break;
            case 'n': object->SetFocussable(false); break;
            case 'f': object->SetFocussable(true); break;
            case 's': object->SetFocusStop(true); break;
            case 't':
            case 'y':
                if (!composite) Fail("flag for composites only");
                if (flag == 't') composite->SetClickThrough(true);
                else composite->SetCyclicFocus(true);
                break;
            default: Fail("unknown flag");
        }
    }
    // Reading past the end yields NUL, and Take then leaves pos_ alone, so callers need no bounds
    // checks.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    char Take() { return pos_ < text_.size() ? text_[pos_++] : '\0'; }
    void Skip() {
        while (std::isspace(static_cast<unsigned char>(Peek()))) ++pos_;
    }
    void Expect(char c) {
        Skip();
        if (Take() != c) Fail(std::string("'") + c + "' expected");
    }
    int32_t Number() {
        Skip();
        size_t used = 0;
        int value = 0;
        try {
            // Both a missing number and one too large for int throw here and become the same parse
            // error. For "12,5" used is 2, which leaves pos_ on the comma.
            value = std::stoi(text_.substr(pos_), &used);
        } catch (const std::exception&) {
            Fail("number expected");
        }
        pos_ += used;
        return value;
    }
    [[noreturn]] void Fail(const std::string& why) const {
        throw std::invalid_argument("GUI tree at " + std::to_string(pos_) + ": " + why);
    }

    const std::string& text_;
    size_t pos_ = 0;
};

void Dump(CGUIObject* object, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += object->IsCompositeObject() ? 'C' : 'O';
    if (object->GetID() != 0) out += "#" + std::to_string(object->GetID());
    out += " " + FixedText(object->GetRelativeX()) + "," + FixedText(object->GetRelativeY()) + " " +
           FixedText(object->GetWidth()) + "x" + FixedText(object->GetHeight());
    out += " drawn " + FixedText(object->GetDrawnX()) + "," + FixedText(object->GetDrawnY()) + " " +
           FixedText(object->GetDrawnWidth()) + "x" + FixedText(object->GetDrawnHeight());
    auto* composite = object->IsCompositeObject() ? static_cast<CGUICompositeObject*>(object) : nullptr;
    std::string flags;
    if (object->HasFocussableFlag()) flags += 'f';
    // The qualified call bypasses any override, so the dump shows the flag stored in the object
    // itself.
    if (object->CGUIObject::IsInvisible()) flags += 'i';
    if (object->IsGrayedOut()) flags += 'g';
    if (object->IsDisabled()) flags += 'd';
    if (object->IsFocusStop()) flags += 's';
    if (composite && composite->IsClickThrough()) flags += 't';
    if (composite && composite->HasCyclicFocus()) flags += 'y';
    out += " [" + flags + "]";
    using N = CGUIObject::Neighbour;
    const int32_t n[4] = {object->GetNeighbour(N::kRight), object->GetNeighbour(N::kLeft),
                          object->GetNeighbour(N::kDown), object->GetNeighbour(N::kUp)};
    // One non-zero neighbour prints all four: a lone down neighbour 7 gives " n=0,0,7,0".
    if (n[0] || n[1] || n[2] || n[3]) {
        out += " n=" + std::to_string(n[0]) + "," + std::to_string(n[1]) + "," + std::to_string(n[2]) + "," +
               std::to_string(n[3]);
    }
    out += '\n';
    if (!composite) return;
    // A null child marks the end of the list.
    for (int32_t i = 0; CGUIObject* child = composite->GetChild(i); ++i) Dump(child, depth + 1, out);
}

}  // namespace

std::unique_ptr<CGUIObject> BuildGuiTree(const std::string& description, CGUICompositeObject* parent) {
    TreeParser parser(description);
    parser.Node(parent);
    parser.End();
    // root_ is a member, not a local, so it would not be moved out without std::move.
    return std::move(parser.root_);
}

std::string DumpGuiTree(CGUIObject* root) {
    std::string out;
    if (root) Dump(root, 0, out);
    return out;
}

}  // namespace testsupport

/*
 * Builds a control of two layouts by hand and checks that NHelper finds its parts by position and
 * class. One test compares what each getter returns with the child at the expected index. The
 * other swaps a single part for a plain CGUIObject, or asks for something that is not there, and
 * expects the same message both in the thrown exception and in the captured errors.
 */
#include "app/shell/NHelper.h"

#include <gtest/gtest.h>

#include <functional>

#include "gui/framework/CGUIButton.h"
#include "gui/framework/CGUIImage.h"
#include "gui/framework/CGUITextField.h"
#include "tests/app/shell/ShellFixture.h"

namespace {

// Where a control made by MakeCyclicControl holds a plain object instead of its part.
struct PlainPart {
    // Index of the layout to change, 0 or 1. At -1 nothing is replaced, whatever child holds.
    int32_t layout = -1;  // -1: none
    // Position within that layout: {0, 0} makes the image of layout 0 plain, while {0, -1}
    // replaces layout 0 as a whole.
    int32_t child = -1;   // -1: the layout itself
};

// Two layouts of image, text field #1, text field #2; layout 1 also holds the two buttons.
std::unique_ptr<CGUICompositeObject> MakeCyclicControl(PlainPart plain = {}) {
    auto control = std::make_unique<CGUICompositeObject>(0, 0, 0, 0, nullptr, 338);
    for (int32_t i = 0; i < 2; ++i) {
        if (plain.layout == i && plain.child == -1) {
            // The plain object takes the layout's place rather than leaving a gap, so the other
            // layout keeps its index.
            control->AddObject(new CGUIObject());
            continue;
        }
        auto* layout = new CGUICompositeObject(0, 0, 0, 0, control.get(), 0);
        // Functions rather than ready objects: a part that is replaced, or a button that layout 0
        // does not get, is never created and so cannot leak.
        const std::function<CGUIObject*()> parts[] = {[] { return new CGUIImage(); },
                                                      [] { return new CGUITextField(); },
                                                      [] { return new CGUITextField(); },
                                                      [] { return new CGUIButton(); },
                                                      [] { return new CGUIButton(); }};
        // Layout 0 takes the first three parts, layout 1 all five, which puts the buttons at
        // positions 3 and 4.
        const int32_t count = i == 1 ? 5 : 3;
        for (int32_t k = 0; k < count; ++k) {
            layout->AddObject(plain.layout == i && plain.child == k ? new CGUIObject() : parts[k]());
        }
    }
    return control;
}

CGUICompositeObject* LayoutOf(CGUICompositeObject* control, int32_t i) {
    // The cast is unchecked, so layout i must be a real composite, as both are in the default
    // control.
    return static_cast<CGUICompositeObject*>(control->GetChild(i));
}

class NHelperTest : public ShellTest {};

TEST_F(NHelperTest, PartsByPosition) {
    auto control = MakeCyclicControl();
    EXPECT_EQ(NHelper::GetLayout(control.get(), 0), control->GetChild(0));
    EXPECT_EQ(NHelper::GetLayout(control.get(), 1), control->GetChild(1));
    for (int32_t i : {0, 1}) {
        EXPECT_EQ(NHelper::GetPOIImage(control.get(), i), LayoutOf(control.get(), i)->GetChild(0));
        EXPECT_EQ(NHelper::GetTextField1(control.get(), i), LayoutOf(control.get(), i)->GetChild(1));
        EXPECT_EQ(NHelper::GetTextField2(control.get(), i), LayoutOf(control.get(), i)->GetChild(2));
    }
    EXPECT_EQ(NHelper::GetButtonLeft(control.get()), LayoutOf(control.get(), 1)->GetChild(3));
    EXPECT_EQ(NHelper::GetButtonRight(control.get()), LayoutOf(control.get(), 1)->GetChild(4));
    EXPECT_TRUE(errors.Errors().empty());
}

TEST_F(NHelperTest, AMissingPartOrOneOfAnotherClassFails) {
    // Shared by several cases: a layout failure carries GetLayout's name even when GetPOIImage or
    // GetTextField1 was called.
    const std::string layoutMessage = "NHelper::GetLayout: Pointer to layout of horizontal cyclic control is NULL.\n";
    const struct {
        const char* name;
        PlainPart plain;
        std::function<void(CGUICompositeObject*)> call;
        std::string message;
    } cases[] = {
        {"no layout 2", {}, [](CGUICompositeObject* c) { NHelper::GetLayout(c, 2); }, layoutMessage},
        {"no control", {}, [](CGUICompositeObject*) { NHelper::GetPOIImage(nullptr, 0); }, layoutMessage},
        // The layout is checked before its part.
        {"plain layout", {0, -1}, [](CGUICompositeObject* c) { NHelper::GetTextField1(c, 0); }, layoutMessage},
        {"plain image", {0, 0}, [](CGUICompositeObject* c) { NHelper::GetPOIImage(c, 0); },
         "NHelper::GetPOIImage: Pointer to image of horizontal cyclic control is NULL.\n"},
        {"plain text field #1", {1, 1}, [](CGUICompositeObject* c) { NHelper::GetTextField1(c, 1); },
         "NHelper::GetTextField1: Pointer to text field #1 of horizontal cyclic control is NULL.\n"},
        {"plain text field #2", {1, 2}, [](CGUICompositeObject* c) { NHelper::GetTextField2(c, 1); },
         "NHelper::GetTextField2: Pointer to text field #2 of horizontal cyclic control is NULL.\n"},
        // Layout 0 has no buttons, but only layout 1's are asked for.
        {"plain left button", {1, 3}, [](CGUICompositeObject* c) { NHelper::GetButtonLeft(c); },
         "NHelper::GetButtonLeft: Pointer to left button of horizontal cyclic control is NULL.\n"},
        {"plain right button", {1, 4}, [](CGUICompositeObject* c) { NHelper::GetButtonRight(c); },
         "NHelper::GetButtonRight: Pointer to right button of horizontal cyclic control is NULL.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture gathers errors across the cases; without this the comparison below would
        // also see those of earlier ones.
        errors.Clear();
        auto control = MakeCyclicControl(c.plain);
        EXPECT_EQ(ThrownText([&] { c.call(control.get()); }), c.message);
        // Exactly one entry is expected: a getter that fails on the layout must not go on to
        // report its part as well.
        EXPECT_EQ(errors.Errors(), std::vector<std::string>{c.message});
    }
}

}  // namespace

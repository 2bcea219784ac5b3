#include "foundation/errors/CGUIStreamingException.h"

#include <gtest/gtest.h>

#include "foundation/errors/DebugTrace.h"

namespace {

std::string Message(const CGUIStreamingException& e) {
    CGUIString out;
    e.GetErrorMessage(out);
    return out.GetUtf8();
}

}  // namespace

TEST(CGUIStreamingExceptionTest, ComposesTheMessageByKind) {
    CGUIStreamingException fonts;
    fonts.SetFileName(CGUIString("fonts.lst"));
    fonts.SetLineNumber(7);
    fonts.SetErrorKind(CGUIStreamingException::kFontList);
    EXPECT_EQ(Message(fonts),
              "Could not stream GUIFonts.\n"
              "Error in StreamingFile \"fonts.lst\". Error found in line 7. Found tag: \"\", expected tag: \"\". \n");

    CGUIStreamingException control;
    control.SetErrorKind(CGUIStreamingException::kControlAttributes);
    control.SetFoundTag(CGUIString("Button"));
    control.SetExpectedTag(CGUIString("Text"));
    EXPECT_EQ(Message(control),
              "Could not stream control attributes of Control with id -1.\n"
              "Error in StreamingFile \"\". Error found in line 0. Found tag: \"Button\", expected tag: \"Text\". \n");

    // Without a kind the text is appended to what the caller passes.
    CGUIStreamingException plain;
    CGUIString out("prefix ");
    plain.GetErrorMessage(out);
    EXPECT_EQ(std::string(out.GetUtf8()),
              "prefix Error in StreamingFile \"\". Error found in line 0. Found tag: \"\", expected tag: \"\". \n");
}

TEST(CGUIStreamingExceptionTest, InnerHandlersWinExceptForTheKind) {
    CGUIStreamingException e;
    e.SetControlID(12);
    e.SetControlID(40);
    e.SetFileName(CGUIString("inner.dlg"));
    e.SetFileName(CGUIString("outer.dlg"));
    e.SetLineNumber(3);
    e.SetLineNumber(9);
    e.SetFoundTag(CGUIString("a"));
    e.SetFoundTag(CGUIString("b"));
    e.SetErrorKind(2);
    e.SetErrorKind(5);

    const CGUIStreamingException copy(e);  // thrown on by value
    EXPECT_EQ(copy.GetControlID(), 12);
    EXPECT_STREQ(copy.GetFileName().GetUtf8(), "inner.dlg");
    EXPECT_EQ(copy.GetLineNumber(), 3);
    EXPECT_STREQ(copy.GetFoundTag().GetUtf8(), "a");
    EXPECT_EQ(copy.GetErrorKind(), 5);

    try {
        throw copy;
    } catch (const CGUIException& base) {
        EXPECT_NE(dynamic_cast<const CGUIStreamingException*>(&base), nullptr);
    }
}

TEST(DebugTraceTest, DiscardsAndReturnsTheFormat) {
    const wchar_t* format = L"AutoVolume: %d km/h -> %d %% volume\n";
    EXPECT_EQ(DebugTrace(format, 50, 70), format);
    EXPECT_EQ(DebugTrace(L"Constructor GPSManagerImpl\n"), std::wstring(L"Constructor GPSManagerImpl\n"));
}

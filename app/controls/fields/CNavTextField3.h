#pragma once
// Three stacked text lines over a background image. Built in code it makes its lines; read
// from a dialog file it takes its first three children, which must be text fields.
#include <array>
#include <cstdint>

#include "app/controls/base/ControlImages.h"
#include "app/controls/fields/TextFieldLine.h"
#include "gui/framework/CGUICompositeObject.h"

class CGUIString;
class CGUIText;
class CGUITextField;

class CNavTextField3 : public CGUICompositeObject {
public:
    static constexpr int32_t kLineCount = 3;
    // The line index that names the whole field in SetLineX and SetLineY.
    static constexpr int32_t kWholeField = -1;

    CNavTextField3();
    // One overload per kind of each line's label (text ID or string). y2 and y3 of 0 split the
    // height below y1 in thirds.
#define QELMO_TEXT_FIELD3_CONSTRUCTOR(Label1, Label2, Label3)                                                      \
    CNavTextField3(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,                \
                   CGUICompositeObject* parent, Label1 label1, Label2 label2, Label3 label3,                       \
                   const int32_t& backgroundImage, const int32_t& objectId, const int32_t& x1, const int32_t& y1,  \
                   const int32_t& x2, const int32_t& y2, const int32_t& x3, const int32_t& y3, bool enabled)
    QELMO_TEXT_FIELD3_CONSTRUCTOR(const int32_t&, const int32_t&, const int32_t&);
    QELMO_TEXT_FIELD3_CONSTRUCTOR(const int32_t&, const int32_t&, const CGUIString&);
    QELMO_TEXT_FIELD3_CONSTRUCTOR(const int32_t&, const CGUIString&, const int32_t&);
    QELMO_TEXT_FIELD3_CONSTRUCTOR(const int32_t&, const CGUIString&, const CGUIString&);
    QELMO_TEXT_FIELD3_CONSTRUCTOR(const CGUIString&, const int32_t&, const int32_t&);
    QELMO_TEXT_FIELD3_CONSTRUCTOR(const CGUIString&, const int32_t&, const CGUIString&);
    QELMO_TEXT_FIELD3_CONSTRUCTOR(const CGUIString&, const CGUIString&, const int32_t&);
    QELMO_TEXT_FIELD3_CONSTRUCTOR(const CGUIString&, const CGUIString&, const CGUIString&);
#undef QELMO_TEXT_FIELD3_CONSTRUCTOR
    ~CNavTextField3() override;

    // Line indexes run 0 to 2; any other (or a line the field lacks) logs and throws before
    // anything changes.
    CGUIText* GetLineLabel(const int32_t& line);
    CGUITextField* GetLine(const int32_t& line);
    // A label of the other kind is replaced by a new line with the old one's geometry, look,
    // behaviour and layouter, added as the last child; one of the same kind changes in place.
    void SetLineTextID(const int32_t& line, const int32_t& textId);
    void SetLineText(const int32_t& line, const CGUIString& text);
    // The line gets at most the height below its top; the other two share the rest, and
    // the three are stacked from the top.
    void SetLineHeight(const int32_t& line, const int32_t& height);
    // kWholeField moves the field itself.
    void SetLineX(const int32_t& line, const int32_t& x);
    void SetLineY(const int32_t& line, const int32_t& y);
    void SetImage(const int32_t& imageId);
    int32_t GetImage() const { return background_[0]; }

    // The lines follow: widths to the field's right edge, or three equal heights.
    void SetWidth(const int32_t& width) override;
    void SetHeight(const int32_t& height) override;
    // Version, background image, then the composite with the three lines first.
    void ReadFromStream() override;
    bool DoDraw() override;

private:
    CNavTextField3(const int32_t& x, const int32_t& y, const int32_t& width, const int32_t& height,
                   CGUICompositeObject* parent, const std::array<TextFieldLabel, kLineCount>& labels,
                   const int32_t& backgroundImage, const int32_t& objectId,
                   const std::array<int32_t, kLineCount>& xs, std::array<int32_t, kLineCount> ys, bool enabled);
    void InitLines(const int32_t& backgroundImage, bool enabled);
    CGUITextField& CheckedLine(const char* where, int32_t line);
    void ReplaceLine(int32_t line, const TextFieldLabel& label);

    std::array<CGUITextField*, kLineCount> lines_{};
    HeldImages<1> background_;
};

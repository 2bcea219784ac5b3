/*
 * Writes a text's attributes, taking colours and font either from the stream or from a template
 * named by path. The same style writer serves the dialog stream and the template file, so both
 * keep one field order.
 */
#include "tests/support/writers/GuiTextWriter.h"

namespace testsupport {

namespace {

void WriteGuiTextStyle(GuiStreamWriter& out, const GuiTextStyleDesc& style) {
    out.Hex(style.colours[0], "Color").Hex(style.colours[1], "HighlightColor");
    out.Hex(style.colours[2], "GrayedOutColor").Hex(style.colours[3], "PressedColor");
    out.Int(style.fontId, "FontID").Float(style.fontSize, "FontSize").Float(style.attribute, "FontAttribute");
}

}  // namespace

void WriteGuiTextAttributes(GuiStreamWriter& out, const GuiTextDesc& desc) {
    out.Int(desc.version, "Version").String(desc.templatePath, GuiStringEnd::Zero, "FontTemplatePath");
    // With any other path, even an empty one, the style is skipped and the single-line flag comes
    // next.
    if (desc.templatePath == kGuiNoTemplate) WriteGuiTextStyle(out, desc.style);
    out.Bool(desc.singleLine, "SingleLine");
    out.Int(desc.verticalAlignment, "VerticalAlignment").Int(desc.horizontalAlignment, "HorizontalAlignment");
    out.Float(desc.x, "XOffset").Float(desc.y, "YOffset").Float(desc.width, "Width").Float(desc.height, "Height");
    out.Int(desc.textId, "TextID");
    // Only -1 brings a literal; other IDs, 0 included, end the text here.
    if (desc.textId == -1) out.String(desc.literal, GuiStringEnd::Zero, "Text");
}

// In the binary form the tags vanish and the file is just seven four-byte values, 28 bytes.
std::vector<uint8_t> BuildGuiTextTemplate(GuiStreamFormat format, const GuiTextStyleDesc& style) {
    GuiStreamWriter out(format);
    out.Tag("GUITextTemplate");
    WriteGuiTextStyle(out, style);
    out.Tag("/GUITextTemplate");
    return out.Bytes();
}

}  // namespace testsupport

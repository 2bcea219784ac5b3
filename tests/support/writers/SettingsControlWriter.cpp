/*
 * Writes a settings control description to a GUI stream that the caller owns.
 * WriteNavSettingsControlElement adds the Control tags and the control ID around
 * WriteNavSettingsControlAttributes, which can also be called alone for the bare attributes. The
 * mode decides which fields are present, so each condition here is part of the layout and must
 * match what a reader expects for that mode.
 */
#include "tests/support/writers/SettingsControlWriter.h"

namespace testsupport {

namespace {

void WriteSettingsImages(GuiStreamWriter& out, const std::array<int32_t, 3>& images) {
    for (int32_t image : images) out.Int(image, "Image");
}

}  // namespace

void WriteNavSettingsControlAttributes(GuiStreamWriter& out, const NavSettingsControlDesc& desc) {
    out.Int(desc.version, "Version");
    WriteGuiImageButtonAttributes(out, desc.imageButton);
    out.Int(desc.mode, "Mode");
    if (desc.mode != 3) out.Int(desc.parentDialog, "ParentDialog");
    WriteSettingsImages(out, desc.backgrounds);
    out.Float(desc.backgroundX, "BackgroundX").Float(desc.backgroundY, "BackgroundY");
    if (desc.mode != 0) WriteSettingsImages(out, desc.indicators);
    WriteSettingsImages(out, desc.listIndicators);
    out.Float(desc.indicatorX, "IndicatorX").Float(desc.indicatorY, "IndicatorY");
    out.Float(desc.valueWidth, "ValueWidth");
    // Modes 2 and 3 share the level fields. Modes 0 and 1 go straight from the value width to the
    // value text.
    if (desc.mode == 2 || desc.mode == 3) {
        out.Int(desc.levelOn, "LevelOn").Int(desc.levelOff, "LevelOff");
        out.Float(desc.levelX, "LevelX").Float(desc.levelY, "LevelY");
        out.Int(desc.levelSpacing, "LevelSpacing");
    }
    // Mode 2 ends with its level count. Text, font, colours and entries follow for the other modes
    // only, so a field added below this return never reaches mode 2.
    if (desc.mode == 2) {
        out.Int(desc.levels, "Levels");
        return;
    }
    out.Float(desc.valueTextX, "ValueTextX").Float(desc.valueTextY, "ValueTextY");
    out.Int(desc.font, "Font");
    out.Hex(desc.inactiveColour, "Inactive").Hex(desc.activeColour, "Active").Hex(desc.entryColour, "EntryColour");
    out.Int(desc.entrySpacing, "EntrySpacing");
    // An override changes just the number: with two text IDs and entryCount 5, the stream says 5
    // and two IDs follow.
    out.Int(desc.entryCount.value_or(static_cast<int32_t>(desc.entryTextIds.size())), "Entries");
    for (int32_t textId : desc.entryTextIds) out.Int(textId, "TextID");
}

void WriteNavSettingsControlElement(GuiStreamWriter& out, const NavSettingsControlDesc& desc) {
    out.Tag("Control").Int(kNavSettingsControlId, "ControlID");
    WriteNavSettingsControlAttributes(out, desc);
    out.Tag("/Control");
}

}  // namespace testsupport

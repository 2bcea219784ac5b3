/*
 * Two builders that collect records by chained calls and write them as tagged text in the order
 * added. Each Build starts a new GuiStreamWriter, keeps the collected records and copies the
 * stream's error into the object. Error() therefore speaks for the latest Build and is empty
 * before the first one.
 */
#include "tests/support/writers/ShellStartupFilesWriter.h"

#include "tests/support/writers/GuiStreamWriter.h"

namespace testsupport {

ResolutionConfigWriter& ResolutionConfigWriter::Record(ResolutionRecordDesc record) {
    records_.push_back(std::move(record));
    return *this;
}

std::vector<uint8_t> ResolutionConfigWriter::Build() {
    GuiStreamWriter out(GuiStreamFormat::TaggedText);
    out.Tag("Config").Int(version_, "Version").String(dialogTable_, GuiStringEnd::Zero, "DialogInfoFile");
    for (const ResolutionRecordDesc& r : records_) {
        out.Tag("Resolution")
            .String(r.key, GuiStringEnd::Zero, "Key")
            .String(r.imageList, GuiStringEnd::Zero, "ImageList")
            .String(r.dialogPath, GuiStringEnd::Zero, "DialogPath")
            .String(r.propertiesFile, GuiStringEnd::Zero, "Properties")
            .String(r.fontList, GuiStringEnd::Zero, "FontList")
            .String(r.soundList, GuiStringEnd::Zero, "SoundList")
            .Float(r.scaleX, "ScaleX")
            .Float(r.scaleY, "ScaleY")
            .Tag("/Resolution");
    }
    out.Tag("/Config");
    // Assigned anew on every call, so a complaint from an earlier Build does not linger after the
    // settings were changed.
    error_ = out.Error();
    return out.Bytes();
}

DialogTableWriter& DialogTableWriter::Entry(DialogInfoDesc entry) {
    entries_.push_back(std::move(entry));
    return *this;
}

std::vector<uint8_t> DialogTableWriter::Build() {
    GuiStreamWriter out(GuiStreamFormat::TaggedText);
    out.Tag("DialogTable").Int(version_, "Version");
    // No count is written ahead of the entries; only the closing DialogTable tag marks their end,
    // so an empty table is just the version between its tags.
    for (const DialogInfoDesc& e : entries_) {
        out.Tag("DialogInfo")
            .Int(e.dialogId, "ID")
            .String(e.fileName, GuiStringEnd::Zero, "File")
            .Int(e.objectHandle, "Handle")
            .Tag("/DialogInfo");
    }
    out.Tag("/DialogTable");
    error_ = out.Error();
    return out.Bytes();
}

}  // namespace testsupport

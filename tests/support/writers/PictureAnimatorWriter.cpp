/*
 * Writes a picture animator as a sequence of tagged stream items. The element form puts the
 * Control tags and the control ID around the attribute form, so both give the same body, and the
 * item order is fixed by the order of the calls here.
 */
#include "tests/support/writers/PictureAnimatorWriter.h"

namespace testsupport {

void WritePictureAnimatorAttributes(GuiStreamWriter& out, const PictureAnimatorDesc& desc) {
    out.Int(desc.version, "Version");
    WriteGuiObjectAttributes(out, desc.object);
    out.Int(desc.mode, "Mode").Bool(desc.drawFirst, "DrawFirst").Int(desc.interval, "Interval");
    out.Float(desc.xOffset, "PictureXOffset").Float(desc.yOffset, "PictureYOffset");
    // With pictureCount 5 and two pictures, the stream says 5 while two follow.
    out.Int(desc.pictureCount.value_or(static_cast<int32_t>(desc.pictures.size())), "Pictures");
    out.Tag("Background");
    out.Int(desc.backgroundImage, "BackgroundImage").String(desc.backgroundFile);
    out.Tag("/Background");
    for (const PictureAnimatorPicture& picture : desc.pictures) {
        out.Tag("Picture");
        out.Int(picture.imageId, "Image").String(picture.file);
        out.Tag("/Picture");
    }
    WriteGuiCommandElement(out, desc.endCommand);
}

void WritePictureAnimatorElement(GuiStreamWriter& out, const PictureAnimatorDesc& desc) {
    out.Tag("Control").Int(kPictureAnimatorControlId, "ControlID");
    WritePictureAnimatorAttributes(out, desc);
    out.Tag("/Control");
}

}  // namespace testsupport

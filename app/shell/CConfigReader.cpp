#include "app/shell/CConfigReader.h"

#include "app/shell/TaggedFileRead.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIStreamReader.h"
#include "gui/framework/CGfxWrap.h"
#include "gui/framework/FixedPoint.h"

namespace {

struct ResolutionConfig {
    CGUIString dialogInfoFile;
    CGUIString imageResourceFile;
    CGUIString dialogPath;
    CGUIString propertiesFile;
    CGUIString fontResourceFile;
    CGUIString soundResourceFile;
    int32_t scaleX = 0;
    int32_t scaleY = 0;
};

ResolutionConfig& Config() {
    static ResolutionConfig config;
    return config;
}

void ReadRecords(CGUIStreamReader& reader, const CGUIString& key) {
    ResolutionConfig& config = Config();
    reader.ReadComment();
    const int32_t version = reader.ReadInt();
    if (version != CConfigReader::kFileVersion) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", "CConfigReader::ReadConfigForResolution: Invalid file version " + CGUIString(version) + ".\n");
    }
    config.dialogInfoFile = reader.ReadString();
    CGUIString recordKey;
    do {
        reader.ReadComment();
        recordKey = reader.ReadString();
        config.imageResourceFile = reader.ReadString();
        config.dialogPath = reader.ReadString();
        config.propertiesFile = reader.ReadString();
        config.fontResourceFile = reader.ReadString();
        config.soundResourceFile = reader.ReadString();
        config.scaleX = FloatToFixed(reader.ReadFloat());
        config.scaleY = FloatToFixed(reader.ReadFloat());
        reader.ReadComment();
    } while (recordKey != key);
}

}  // namespace

bool CConfigReader::ReadConfigForResolution(const CGUIString& key) {
    const bool opened = ReadTaggedFile(
        CGUIString(kFileName), [&key](CGUIStreamReader& reader) { ReadRecords(reader, key); },
        "CConfigReader::ReadConfigForResolution: No record for resolution " + key + ".\n");
    if (!opened) {
        static_cast<void>(CGUITrace::GetInstance().LogError(
            "ERROR: ", CGUIString("CConfigReader::ReadConfigForResolution: Could not open file ") + kFileName + ".\n"));
    }
    return opened;
}

void CConfigReader::Clear() { Config() = ResolutionConfig(); }

const CGUIString& GetDialogInfoFile() { return Config().dialogInfoFile; }
const CGUIString& GetImageResourceFile() { return Config().imageResourceFile; }
const CGUIString& GetDialogPath() { return Config().dialogPath; }
const CGUIString& GetPropertiesFile() { return Config().propertiesFile; }
const CGUIString& GetFontResourceFile() { return Config().fontResourceFile; }
const CGUIString& GetSoundResourceFile() { return Config().soundResourceFile; }
int32_t GetScaleFactorX() { return Config().scaleX; }
int32_t GetScaleFactorY() { return Config().scaleY; }

bool IsLandscapeScreen() {
    CGfxWrap* gfx = CGfxWrap::GetInstance();
    return gfx != nullptr && gfx->GetScreenHeight() < gfx->GetScreenWidth();
}

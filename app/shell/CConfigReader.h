#pragma once
// The per-resolution configuration: at start-up the record of the screen's resolution is
// read from "BinaryConfig.xml" and its values stay process-wide for the rest of the run:
// the dialog table file, the image, font and sound lists, the global properties file, the
// dialog folder and the two 16.16 scale factors (exactly 0x10000 = unscaled).
#include <cstdint>

class CGUIString;

class CConfigReader {
public:
    static constexpr const char* kFileName = "BinaryConfig.xml";
    static constexpr int32_t kFileVersion = 1;

    // key: "<width>x<height>" in pixels, compared exactly. True when the record was read;
    // false (logged) when the file does not open. A wrong version, or no record for the key
    // before the file ends, logs and throws CGUIException.
    static bool ReadConfigForResolution(const CGUIString& key);
    // Back to the empty values and zero factors (at exit, and between tests).
    static void Clear();
};

const CGUIString& GetDialogInfoFile();
const CGUIString& GetImageResourceFile();
const CGUIString& GetDialogPath();
const CGUIString& GetPropertiesFile();
const CGUIString& GetFontResourceFile();
const CGUIString& GetSoundResourceFile();
int32_t GetScaleFactorX();
int32_t GetScaleFactorY();
// The screen is wider than high.
bool IsLandscapeScreen();

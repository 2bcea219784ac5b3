#pragma once
// A device root the program starts on: "\Qelmo\WF6ResourcesBinary.res" with the resolution
// configuration (480x272, unscaled), a whole dialog table, the properties, start-up dialog
// 152 (a composite holding a button, so that a frame is never blank) and empty resource
// lists; the settings documents under "\Qelmo\Settings".
#include <cstdint>
#include <string>
#include <vector>

class TempDeviceRoot;

namespace testsupport {

struct QelmoFixtureOptions {
    // Writes "\Qelmo\resourceprefix_ppc" naming this folder, and puts the container there.
    std::string resourcePrefix;
    // The user settings' "/Settings/StartupSettingComplete"; none leaves the key out.
    int startupComplete = -1;
    // The English texts (code 1) with text 596, chosen in the language settings.
    bool english = true;
};

// The dialog table's object handles: 1000 + dialog ID.
constexpr int kFixtureDialogHandleBase = 1000;

void WriteQelmoFixtureRoot(const TempDeviceRoot& root, const QelmoFixtureOptions& options = {});
// The container's bytes alone.
std::vector<uint8_t> QelmoFixtureContainer();

}  // namespace testsupport

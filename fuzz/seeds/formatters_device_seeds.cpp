// Seeds of the hardware-key map's entry: user settings documents (the first byte 0 picks
// that file) with mapped keys, a repeated code, code -1, unknown and blank names, missing
// children and codes that are no number or too long.
#include <string>

#include "fuzz/seeds/SeedFolder.h"
#include "tests/support/SettingsDocuments.h"

namespace {

std::string KeySeed(const std::string& function, const std::string& code) {
    std::string key = "<Key>";
    if (!function.empty()) key += "<Function>" + function + "</Function>";
    if (!code.empty()) key += "<Keycode>" + code + "</Keycode>";
    return key + "</Key>";
}

void HardwareKeyMaps(seeds::SeedFolder& out) {
    const std::string entry = "hardware_key_map";
    const auto seed = [&](const std::string& name, const std::string& keys) {
        out.Add(entry, name, seeds::Bytes(std::string(1, '\0') + SettingsDocumentXml("<HWKeys>" + keys + "</HWKeys>\n")));
    };
    seed("arrows", KeySeed("HK_UP", "38") + KeySeed("HK_DOWN", "40") + KeySeed("HK_LEFT", "37") +
                       KeySeed("HK_RIGHT", "39") + KeySeed("HK_RETURN", "13"));
    seed("repeated", KeySeed("HK_UP", "38") + KeySeed("HK_BACK", "38"));
    seed("skipped", KeySeed("HK_BACK", "-1") + KeySeed("hk_up", "41") + KeySeed("HK_UP ", "42"));
    seed("missing", KeySeed("HK_ZOOMIN", "") + KeySeed("", "43") + "<Key/>");
    seed("odd-codes", KeySeed("HK_MUTE", " 12x") + KeySeed("HK_HOME", "abc") + KeySeed("HK_EXIT", "99999999999") +
                          KeySeed("HK_INFO", "-99999999999"));
    seed("none", "");
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    HardwareKeyMaps(out);
    return out.Finish();
}

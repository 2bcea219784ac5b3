// Seeds of the hardware library's entries: zone rules, stored times and format patterns;
// touch calibration readings and texts; the hands-free link's phone file and action steps.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/seeds/SeedFolder.h"

namespace {

// Raw readings of the five targets as a panel with this scale and offset gives them, a
// drop mask, then the calibration text.
// (Readings past 32 bits keep their low 32 bits.)
std::string TouchInput(int64_t sx, int64_t ox, int64_t sy, int64_t oy, uint8_t dropped, const std::string& text) {
    const int64_t targets[5][2] = {{48, 27}, {432, 27}, {432, 245}, {48, 245}, {240, 136}};
    std::string bytes;
    for (const auto& t : targets) {
        for (const int64_t v : {t[0] * sx + ox, t[1] * sy + oy}) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(static_cast<uint32_t>(v) >> (8 * i)));
        }
    }
    bytes.push_back(static_cast<char>(dropped));
    return bytes + text;
}

// One step of the hands-free entry: operation (action code - 16 for actions), length, data.
std::string Step(uint8_t op, const std::string& data = {}) {
    return std::string(1, static_cast<char>(op)) + static_cast<char>(data.size()) + data;
}

constexpr uint8_t kAction = 16;

void HandsFree(seeds::SeedFolder& out) {
    const std::string phones =
        "[Phone]\nName=Demo Phone\nAddress=00 1A 7D DA 71 13\nInRange=1\nPinEntry=device\nPin=1234\n"
        "AnswerDelayMs=3000\nChunkSize=40\nRingNumber=0301234567\nRingAfterMs=2000\n"
        "VCard=BEGIN:VCARD\\nVERSION:2.1\\nN:Doe;John\\nTEL:+4930123\\nEND:VCARD\n"
        "[Phone]\nName=\nAddress=00 00 00 00 00 01\nInRange=1\nPinEntry=phone\nPin=0000\nChunkSize=1\n";
    const std::string demo("\x00\x1A\x7D\xDA\x71\x13", 6);
    const std::string second("\x00\x00\x00\x00\x00\x01", 6);
    const std::string clock = Step(32, "\x32");
    out.Add("hands_free_messages", "pair-call-phonebook",
            phones + '\0' + Step(29 - kAction) + Step(38 - kAction, "\x01") + Step(35 - kAction) + clock + clock +
                Step(24 - kAction, demo) + Step(34 - kAction, "1234") + Step(17 - kAction, "0301234567") + clock +
                Step(19 - kAction, "5") + Step(22 - kAction) + Step(18 - kAction) + Step(26 - kAction) + clock +
                Step(27 - kAction) + Step(27) + clock + Step(20 - kAction) + Step(28) + Step(33) + Step(34, "\x07") +
                Step(32 - kAction, std::string("Car\0x", 5)) + Step(33 - kAction) + Step(37 - kAction) + Step(25 - kAction));
    out.Add("hands_free_messages", "pin-on-phone-push",
            phones + '\0' + Step(24 - kAction, second) + clock + clock + Step(30, "\x01") + clock + Step(31, std::string(1, 0)) +
                Step(24 - kAction, demo) + Step(31 - kAction) + Step(40 - kAction, demo) + Step(39 - kAction) +
                Step(41 - kAction, "AT+CIND?") + Step(42 - kAction) + Step(36 - kAction) + Step(21 - kAction) +
                Step(23 - kAction) + Step(29) + Step(35));
    out.Add("hands_free_messages", "bad-data",
            std::string("[Phone]\nAddress=00\n") + '\0' + Step(24 - kAction, std::string("\x00\x1A", 2)) + Step(34 - kAction, "12x") +
                Step(17 - kAction, std::string(200, '9')) + Step(19 - kAction, "55") + Step(30 - kAction, "\x07") +
                Step(34, std::string(1, 0)) + Step(17 - kAction, "\xFF"));
}

}  // namespace

int main(int argc, char** argv) {
    seeds::SeedFolder out(argc, argv);
    out.Add("time_text", "rule", "CET-1CEST,M3.5.0,M10.5.0/3");
    out.Add("time_text", "rule-julian", "EST5EDT4,J60/2:30,300/-1");
    out.Add("time_text", "stored", "30|15|12|1|7|2024|1|182");
    out.Add("time_text", "pattern", "%d.%m.%Y %H:%M:%S %A %%");

    out.Add("touch_calibration", "panel-scaled", TouchInput(8, 100, 12, 50, 0, "1.0 0 0 0 1.0 0"));
    out.Add("touch_calibration", "panel-mirrored", TouchInput(-4, 4000, 3, 7, 0, "0.125 0 -12.5 0 0.0833 -4.2 "));
    out.Add("touch_calibration", "collinear-huge", TouchInput(0, 5, 1, 0, 0, "1e308 -1e308 1e308 0 1 0"));
    out.Add("touch_calibration", "dropped-bad-text", TouchInput(1, 0, 1, 0, 0x04, "1 2 3 4 5 nan"));
    // Text the registry file has to escape, and other spellings of numbers.
    out.Add("touch_calibration", "escaped-text", TouchInput(8, 100, 12, 50, 0x11, "1 \"0\" 0\\ 0\n1\t0 \xC3\xBC\xE2\x82\xAC\xF0\x9D\x84\x9E"));
    out.Add("touch_calibration", "hex-and-signs", TouchInput(3, -20, -3, 900, 0, "+0x1p3 -1E-3 .5 0X10 -inf 1"));
    out.Add("touch_calibration", "extreme-readings", TouchInput(44739242, 0, -7895160, 0, 0, "1 0 0 0 1 0 7"));
    HandsFree(out);
    return out.Finish();
}

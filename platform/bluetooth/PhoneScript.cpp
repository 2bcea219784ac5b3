/*
 * Turns a text script of [Phone] sections into a list of simulated phones. The loader reads a
 * bounded amount of the file and passes it to the parser, which cuts it into trimmed lines and has
 * each key and value checked and stored in the newest phone. The first bad line ends the parse
 * with an error naming it. The caller's list is filled only after the whole text has passed, so a
 * failure leaves it empty.
 */
#include "platform/bluetooth/PhoneScript.h"

#include <charconv>
#include <fstream>

#include "platform/bluetooth/LinkInput.h"

namespace platform {

namespace {

constexpr size_t kMaxScriptBytes = 1 << 20;
constexpr std::string_view kSection = "[Phone]";

// Strips '\r' as well, so files with CRLF line ends, which are split at '\n', parse like those
// with LF. The result is a view into the input and lives no longer than it.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The number must fill the whole text: "250" gives 250, while "250ms", "-1" and anything above
// 4294967295 are refused.
bool PhoneScriptParseNumber(std::string_view text, uint32_t& value) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Wants exactly as many two-digit hex parts as the address has bytes, the first going to
// address[0]: "0A" is stored as 10, while "A" and "0x" fail. Bytes are stored as they are read, so
// a failure can leave the address partly written; the caller then drops the whole result.
bool ParseAddress(std::string_view text, BluetoothAddress& address) {
    size_t count = 0;
    while (!text.empty()) {
        const auto space = text.find(' ');
        const std::string_view part = text.substr(0, space);
        // Trimming the rest lets several blanks stand between two parts without producing an empty
        // one.
        text = space == std::string_view::npos ? std::string_view{} : Trim(text.substr(space + 1));
        unsigned value = 0;
        const auto* end = part.data() + part.size();
        auto [ptr, ec] = std::from_chars(part.data(), end, value, 16);
        if (part.size() != 2 || ec != std::errc() || ptr != end || count == address.size()) return false;
        address[count++] = static_cast<uint8_t>(value);
    }
    return count == address.size();
}

// Backslash and 'n' become CR LF, and a doubled backslash becomes one. A backslash at the end or
// before any other character fails.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) return false;
        if (text[i] == 'n') {
            out += "\r\n";
        } else if (text[i] == '\\') {
            out += '\\';
        } else {
            return false;
        }
    }
    return true;
}

// Applies one "Key=Value" line to the phone; the message says what is wrong.
bool ApplyKey(std::string_view key, std::string_view value, SimulatedPhone& phone, bool& hasAddress,
              std::string& message) {
    uint32_t number = 0;
    if (key == "Name") {
        phone.name = value;
    } else if (key == "Address") {
        // The comma expression sets the message and then yields false as the return value.
        if (!ParseAddress(value, phone.address)) return message = "bad address", false;
        hasAddress = true;
    } else if (key == "InRange") {
        if (value != "0" && value != "1") return message = "InRange is 0 or 1", false;
        phone.inRange = value == "1";
    } else if (key == "PinEntry") {
        if (value == "device") {
            phone.pinEntry = PinEntry::OnDevice;
        } else if (value == "phone") {
            phone.pinEntry = PinEntry::OnPhone;
        } else {
            return message = "PinEntry is device or phone", false;
        }
    } else if (key == "Pin") {
        if (!IsValidPin(value)) return message = "bad PIN", false;
        phone.pin = value;
    } else if (key == "AnswerDelayMs" || key == "RingAfterMs") {
        if (!PhoneScriptParseNumber(value, number)) return message = "bad number", false;
        (key == "AnswerDelayMs" ? phone.answerDelayMs : phone.ringAfterMs) = number;
    } else if (key == "ChunkSize") {
        if (!PhoneScriptParseNumber(value, number) || number == 0) return message = "bad chunk size", false;
        phone.chunkSize = number;
    } else if (key == "RingNumber") {
        if (!IsValidDialString(value)) return message = "bad ring number", false;
        phone.ringNumber = value;
    } else if (key == "VCard") {
        std::string card;
        if (!Unescape(value, card)) return message = "bad escape", false;
        // Each VCard line adds another card, whereas repeating one of the other keys overwrites
        // the earlier value.
        phone.vCards.push_back(std::move(card));
    } else {
        return message = "unknown key", false;
    }
    return true;
}

}  // namespace

bool ParsePhoneScript(std::string_view text, std::vector<SimulatedPhone>& phones, std::string& error) {
    phones.clear();
    std::vector<SimulatedPhone> result;
    bool inSection = false;
    bool hasAddress = false;
    size_t lineNumber = 0;
    auto fail = [&](const std::string& message) {
        // Blank and comment lines are counted too, so the number matches what an editor shows. A
        // missing address is reported at the next [Phone] line or at the last line of the text.
        error = "line " + std::to_string(lineNumber) + ": " + message;
        return false;
    };
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';') continue;
        if (line == kSection) {
            if (inSection && !hasAddress) return fail("phone without address");
            result.emplace_back();
            inSection = true;
            hasAddress = false;
            continue;
        }
        if (line.front() == '[') return fail("unknown section");
        // Split at the first '=', so a value may contain more of them: "Name=a=b" gives the name
        // "a=b".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) return fail("expected Key=Value");
        if (!inSection) return fail("key outside a [Phone] section");
        std::string message;
        if (!ApplyKey(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), result.back(), hasAddress,
                      message)) {
            return fail(message);
        }
    }
    // The last section has no following header to trigger this check, so it is repeated here. A
    // text without any section succeeds with no phones.
    if (inSection && !hasAddress) return fail("phone without address");
    phones = std::move(result);
    return true;
}

bool LoadPhoneScript(const std::string& path, std::vector<SimulatedPhone>& phones, std::string& error) {
    phones.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    // One byte more than the limit is asked for, which tells a file of exactly 1048576 bytes,
    // still accepted, from a longer one. A shorter file ends the read early, and gcount gives the
    // length really read.
    std::string text(kMaxScriptBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    if (text.size() > kMaxScriptBytes) {
        error = "file too large: " + path;
        return false;
    }
    return ParsePhoneScript(text, phones, error);
}

}  // namespace platform

#pragma once
// Reads the phones of the simulated hands-free link from a text file: one "[Phone]"
// section per phone with "Key=Value" lines; ";" starts a comment line.
//   Name=Demo Phone            (may be empty: a phone that reports no name)
//   Address=00 1A 7D DA 71 13  (six hexadecimal bytes)
//   InRange=1                  (0 or 1, default 1)
//   PinEntry=device            (device or phone)
//   Pin=1234                   (1 to 16 bytes)
//   AnswerDelayMs=3000
//   ChunkSize=200              (bytes of vCard text per transfer event, at least 1)
//   RingNumber=0301234567      (a call that rings RingAfterMs after each connection)
//   RingAfterMs=120000
//   VCard=BEGIN:VCARD\nVERSION:2.1\n...   (one card per line, "\n" = CR LF, "\\" = "\")
#include <string>
#include <string_view>
#include <vector>

#include "platform/bluetooth/SimulatedPhone.h"

namespace platform {

// False with a message naming the line for anything the format does not allow; the
// phones are then left empty.
[[nodiscard]] bool ParsePhoneScript(std::string_view text, std::vector<SimulatedPhone>& phones, std::string& error);
[[nodiscard]] bool LoadPhoneScript(const std::string& path, std::vector<SimulatedPhone>& phones, std::string& error);

}  // namespace platform

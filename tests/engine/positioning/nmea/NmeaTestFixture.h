#pragma once
// Sentence parser tests: the built-in GGA+VTG and RMC+GGA formats, feeding text, and a
// virtual clock at a fixed UTC date so that time stamps are reproducible.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/positioning/nmea/ParserFormat.h"
#include "engine/positioning/nmea/SentenceParser.h"
#include "engine/routing/position/GpsFix.h"
#include "platform/time/Clock.h"

namespace nmeatest {

inline const wchar_t kGgaTemplate[] = L"GPGGA,utctime,latitude,ns,longitude,ew,quality,satellites,hdop,altitude,,,,,";
inline const wchar_t kVtgTemplate[] = L"GPVTG,course,,,,,,speed,";
inline const wchar_t kRmcTemplate[] = L"GPRMC,utctime,,latitude,ns,longitude,ew,speed,course,utcdate,,,,";
inline const wchar_t kRmcOnlyGgaTemplate[] = L"GPGGA,,,,,,quality,satellites,hdop,altitude,,,,,";

// A format from templates (input numbers 1, 2, ...), optionally with extra keys.
inline CountedPtr<ParserFormat> MakeFormat(const std::vector<std::wstring>& inputs,
                                           std::map<std::wstring, std::wstring> extra = {}) {
    CountedPtr<ParserFormat> format(new ParserFormat());
    std::vector<std::wstring> suffixes;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const std::wstring suffix = L"S" + std::to_wstring(i + 1);
        extra[L"Input" + std::to_wstring(i + 1) + suffix] = inputs[i];
        suffixes.push_back(suffix);
    }
    // Scaling keys given without a suffix apply to the first input.
    std::map<std::wstring, std::wstring> keys;
    for (const auto& [key, value] : extra) {
        const bool scaling = key.ends_with(L"Multiplier") || key.ends_with(L"Offset");
        keys[scaling ? key + L"S1" : key] = value;
    }
    format->LoadFromKeyMap(keys, suffixes);
    return format;
}

// Feeds all of the text, going on past a completed cycle without taking its fix: the state
// afterwards is that of the last cycle.
template <typename Receiver>
void Feed(Receiver& receiver, std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (size_t done = 0; done < text.size();) done += receiver.Feed(bytes + done, text.size() - done);
}

inline std::wstring Text(const ParserFormat& format, const std::wstring& field) {
    const TemplateField* f = format.FindField(field);
    return f ? f->text : L"<none>";
}

class NmeaTest : public ::testing::Test {
protected:
    NmeaTest() { SetUtc(2008, 8, 26, 12, 0, 0); }

    void SetUtc(int year, int month, int day, int hour, int minute, int second) {
        platform::SystemTime t;
        t.year = static_cast<uint16_t>(year);
        t.month = static_cast<uint16_t>(month);
        t.day = static_cast<uint16_t>(day);
        t.hour = static_cast<uint16_t>(hour);
        t.minute = static_cast<uint16_t>(minute);
        t.second = static_cast<uint16_t>(second);
        ASSERT_TRUE(clock_.SetDate(t));
    }

    // A parser with the given templates.
    CountedPtr<SentenceParser> MakeParser(const std::vector<std::wstring>& inputs,
                                          std::map<std::wstring, std::wstring> extra = {}) {
        CountedPtr<SentenceParser> parser = CreateSentenceParser();
        parser->SetFormat(MakeFormat(inputs, std::move(extra)));
        return parser;
    }

    platform::VirtualClock clock_;
};

}  // namespace nmeatest

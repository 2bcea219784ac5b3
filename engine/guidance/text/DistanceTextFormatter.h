#pragma once
// Distance texts of the advices: shown as they are and used as keys of the spoken
// distances, so their exact form matters. Distances are rounded down into few values.
#include <cstdint>
#include <string>

class DistanceTextFormatter {
public:
    // "190m", "1.0km", "15km", "200yd", "1.0mls", "12mls".
    static std::wstring FormatWithUnit(int32_t metres, bool imperial);
    // The same number without the unit ("1" for 1999 m).
    static std::wstring FormatNumber(int32_t metres, bool imperial);

private:
    static std::wstring Format(int32_t metres, bool imperial, bool unit);
};

#pragma once
// Twenty preference factors of the route calculation, read from "|"-separated settings
// texts and combined by multiplication.
#include <string>

class RoutingPreferenceFactors {
public:
    static constexpr int kFactors = 20;

    // Joins the open-road, city and special texts with "|" and parses the result.
    bool Fill(const std::wstring& first, const std::wstring& second, const std::wstring& third);
    // Reads up to 20 numbers; valid exactly when all 20 were there (more are ignored).
    // With fewer, the ones read are kept and the rest stay as they were.
    bool Parse(const std::wstring& text);
    // Element-wise product when both sets are valid; otherwise nothing changes.
    void MultiplyBy(const RoutingPreferenceFactors& other);

    bool valid = false;
    float factors[kFactors] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
                               1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
};

/*
 * Makes PNG pictures in memory and offers a fixture that writes them, models and plain text into a
 * temporary device folder, returning the full path to load each from. The PNG helpers are free
 * functions, so tests built on another fixture can use them too.
 */
#pragma once
// A device folder for landmark files: models through the LMK writer, PNG pictures made by
// libpng, archives through the SFS writer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/errors/ErrorInfo.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "foundation/sfs/SfsModuleInit.h"
#include "platform/debug/DebugOutput.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/writers/ImageWriters.h"
#include "tests/support/writers/LmkWriter.h"

namespace landmarktest {

// The trailing separator matters, since Write appends the file name directly.
const std::wstring kLandmarkFolder = L"\\Card\\Maps\\";

// An 8-bit RGB picture; `colour` gives 0x00RRGGBB per pixel.
inline std::vector<uint8_t> PngOf(int width, int height, const std::function<uint32_t(int, int)>& colour) {
    imagetest::PngPicture picture;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t c = colour(x, y);
            // Pixels go in row by row from the top, three bytes each in the order red, green,
            // blue: 0xFF8000 becomes FF 80 00.
            picture.rows.push_back(static_cast<uint8_t>(c >> 16));
            picture.rows.push_back(static_cast<uint8_t>(c >> 8));
            picture.rows.push_back(static_cast<uint8_t>(c));
        }
    return imagetest::EncodePng(picture);
}

inline std::vector<uint8_t> PlainPng(int width, int height, uint32_t colour) {
    return PngOf(width, height, [colour](int, int) { return colour; });
}

class LandmarkFileFixture : public ::testing::Test {
protected:
    LandmarkFileFixture() {
        // The archive module, the thread's error record and the debug output outlive a single
        // test, so leftovers are dropped before the test body; the destructor resets the module
        // again for the next test.
        SfsModuleInit::ResetForTesting();
        ClearThreadErrorInfo();
        platform::ClearDebugOutput();
    }
    ~LandmarkFileFixture() override { SfsModuleInit::ResetForTesting(); }

    std::wstring Write(const std::wstring& name, const std::vector<uint8_t>& bytes) {
        root_.WriteFile(kLandmarkFolder + name, bytes);
        return kLandmarkFolder + name;
    }
    std::wstring Write(const std::wstring& name, const std::string& text) {
        root_.WriteFile(kLandmarkFolder + name, text);
        return kLandmarkFolder + name;
    }
    std::wstring WriteModel(const std::wstring& name, const testsupport::LmkModelDef& model) {
        return Write(name, testsupport::WriteLmk(model));
    }

    SfsModuleInit sfs_;
    TempDeviceRoot root_;
};

}  // namespace landmarktest

#pragma once
// What the graphics wrapper tests share: test PNGs in a resource container, the kit's call
// trace and the trace log's errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/strings/CGUIString.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "platform/debug/DebugOutput.h"
#include "platform/kit/KitTrace.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/writers/ImageWriters.h"
#include "tests/support/writers/ResourceContainerWriter.h"

namespace gfxtest {

constexpr int32_t kOne = 0x10000;  // 1.0 in 16.16

// A 10 x 10 picture, RGBA (half transparent) or RGB.
inline std::vector<uint8_t> TestPng(bool alpha) {
    imagetest::PngPicture picture;
    picture.width = 10;
    picture.height = 10;
    picture.colourType = alpha ? 6 : 2;
    const int channels = alpha ? 4 : 3;
    for (int i = 0; i < 10 * 10; ++i) {
        picture.rows.push_back(static_cast<uint8_t>(i));
        picture.rows.push_back(0x80);
        picture.rows.push_back(0x20);
        if (channels == 4) picture.rows.push_back(i % 2 ? 0xFF : 0x40);
    }
    return imagetest::EncodePng(picture);
}

// The container holds "alpha.png", "plain.png" and "corrupt.png" (the plain one cut short).
class ImageResources {
public:
    ImageResources() {
        std::vector<uint8_t> corrupt = TestPng(false);
        corrupt.resize(corrupt.size() / 2);
        testsupport::ResourceContainerWriter writer;
        writer.Add("alpha.png", TestPng(true)).Add("plain.png", TestPng(false)).Add("corrupt.png", corrupt);
        block_ = writer.Build();
        handler_ = CGUIResourceFileHandler::CreateInstance();
        handler_->SetResourceData(block_.data(), static_cast<uint32_t>(block_.size()));
    }
    ~ImageResources() { CGUIResourceFileHandler::DeleteInstance(); }
    ImageResources(const ImageResources&) = delete;
    ImageResources& operator=(const ImageResources&) = delete;

private:
    std::vector<uint8_t> block_;
    CGUIResourceFileHandler* handler_ = nullptr;
};

// The kit's calls while it lives, without the "Kit: " prefix.
class KitCalls {
public:
    KitCalls() {
        platform::ClearDebugOutput();
        kit::KitTrace::SetEnabled(true);
    }
    ~KitCalls() { kit::KitTrace::SetEnabled(false); }
    KitCalls(const KitCalls&) = delete;
    KitCalls& operator=(const KitCalls&) = delete;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const std::wstring& line : platform::DebugOutputLines()) {
            if (line.rfind(L"Kit: ", 0) != 0) continue;
            std::string narrow;
            for (wchar_t c : line.substr(5)) narrow += static_cast<char>(c);
            while (!narrow.empty() && (narrow.back() == '\n' || narrow.back() == '\r')) narrow.pop_back();
            lines.push_back(narrow);
        }
        return lines;
    }
    void Clear() { platform::ClearDebugOutput(); }

private:
};

}  // namespace gfxtest

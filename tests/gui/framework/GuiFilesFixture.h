#pragma once
// What the GUI file tests share: a device root of their own with the resource file handler
// over the disk folder "\gui\", the trace log's errors, and in-memory streams.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/streams/CGUIMemoryFile.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIObject.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUITaggedTextStreamReader.h"
#include "tests/support/TempDeviceRoot.h"
#include "tests/support/gui/ErrorCapture.h"
#include "tests/support/writers/GuiStreamWriter.h"

// A read stream over bytes the test owns.
struct BytesStream {
    explicit BytesStream(std::vector<uint8_t> b)
        : bytes(std::move(b)), file(bytes.data(), static_cast<uint32_t>(bytes.size()), CGUIStream::kRead) {}
    explicit BytesStream(const std::string& text) : BytesStream(std::vector<uint8_t>(text.begin(), text.end())) {}
    std::vector<uint8_t> bytes;
    CGUIMemoryFile file;
};

inline std::string ReadRest(CGUIStream* stream) {
    std::string text;
    char c;
    while (stream->ReadBytes(&c, 1) == 1) text += c;
    return text;
}

// Creates the format's reader (if need be) and makes it the current one.
inline CGUIStreamReader& UseReader(testsupport::GuiStreamFormat format) {
    if (format == testsupport::GuiStreamFormat::Binary) {
        CGUIBinaryStreamReader::CreateInstance();
        CGUIBinaryStreamReader::SetAsCurrent();
    } else {
        CGUITaggedTextStreamReader::CreateInstance();
        CGUITaggedTextStreamReader::SetAsCurrent();
    }
    return *CGUIStreamReader::GetInstance();
}

// Binds the bytes to the format's reader and loads one element through the framework
// factory; the stream is given back on every way out.
inline std::unique_ptr<CGUIObject> LoadElementFromBytes(testsupport::GuiStreamFormat format,
                                                        const std::vector<uint8_t>& bytes) {
    BytesStream stream(bytes);
    UseReader(format).SetStream(&stream.file);
    std::unique_ptr<CGUIObject> loaded;
    try {
        loaded.reset(CGUIFactory::GetInstance()->LoadDialogFromStream());
    } catch (...) {
        CGUIStreamReader::GetInstance()->ReleaseStream();
        throw;
    }
    CGUIStreamReader::GetInstance()->ReleaseStream();
    return loaded;
}

class GuiFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        handler = CGUIResourceFileHandler::CreateInstance();
        handler->SetResourcePath(CGUIString("\\gui\\"));
    }
    void TearDown() override {
        CGUIResourceFileHandler::DeleteInstance();
        CGUIBinaryStreamReader::DeleteInstance();
        CGUITaggedTextStreamReader::DeleteInstance();
    }
    void WriteDisk(const std::string& name, const std::vector<uint8_t>& bytes) {
        root.WriteFile(L"\\gui\\" + std::wstring(name.begin(), name.end()), bytes);
    }
    void WriteDisk(const std::string& name, const std::string& text) {
        WriteDisk(name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    TempDeviceRoot root;
    testsupport::ErrorCapture errors;
    CGUIResourceFileHandler* handler = nullptr;
};

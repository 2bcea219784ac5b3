#include "gui/framework/LanguageFile.h"

#include <cstring>
#include <string>
#include <utility>

#include "foundation/errors/CGUITrace.h"
#include "foundation/streams/CGUIStream.h"
#include "gui/framework/CGUIResourceFileHandler.h"

namespace {

constexpr size_t kLanguageMarkSize = 3;

std::string ExpandLineBreaks(const char* line) {
    std::string text;
    const char* rest = line;
    for (const char* mark = std::strstr(rest, "\\n"); mark; mark = std::strstr(rest, "\\n")) {
        text.append(rest, mark);
        text += '\n';
        rest = mark + 2;
    }
    return text + rest;
}

}  // namespace

std::unique_ptr<CGUILocalisationHandler::TextTable> ParseLanguageFile(std::vector<char> bytes) {
    auto table = std::make_unique<CGUILocalisationHandler::TextTable>();
    for (auto& slot : *table) slot = std::make_unique<CGUIString>();
    // The stored reading would look at the bytes before the file's start here.
    if (bytes.size() < kLanguageMarkSize) return table;
    if (bytes.back() != '\n') {
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    char* const data = bytes.data();
    const size_t end = bytes.size();
    size_t pos = kLanguageMarkSize;
    for (int id = 1; id < kLocalisedTextCount && pos < end; ++id) {
        // The data always ends in a line feed, so every line finds one.
        auto* lineFeed = static_cast<char*>(std::memchr(data + pos, '\n', end - pos));
        const size_t lineEnd = static_cast<size_t>(lineFeed - data);
        data[lineEnd] = '\0';
        if (lineEnd > pos && data[lineEnd - 1] == '\r') data[lineEnd - 1] = '\0';
        (*table)[static_cast<size_t>(id)]->SetUtf8(ExpandLineBreaks(data + pos).c_str());
        pos = lineEnd + 1;
    }
    return table;
}

// The new table replaces the old one only once it is read, so a file that cannot be
// opened leaves the previous texts in force.
void CGUILocalisationHandler::LoadTexts(const CGUIString& fileName) {
    CGUIResourceFileHandler* files = CGUIResourceFileHandler::GetInstance();
    CGUIStream* stream = files ? files->Open(fileName) : nullptr;
    if (stream && stream->GetStatus() != CGUIStream::kOk) {
        (void)files->Close(stream);
        stream = nullptr;
    }
    if (!stream) {
        throw CGUITrace::GetInstance().LogError(
            "ERROR: ", "CGUILocalisationHandler::CGUILocalisationHandler: Could not open resource file " + fileName + "\n");
    }
    const uint32_t size = stream->GetSize();
    std::vector<char> bytes;
    bytes.reserve(size + 2u);  // room for the line end added to an unended last line
    bytes.resize(size);
    (void)stream->Rewind();
    bytes.resize(stream->ReadBytes(bytes.data(), size));
    (void)files->Close(stream);
    InstallTexts(ParseLanguageFile(std::move(bytes)));
    NotifyObservers();
}

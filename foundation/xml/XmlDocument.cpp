/*
 * Loads, parses, prints and saves a whole document, and keeps the error state its nodes report
 * into. Loading chooses between parsing UTF-8 bytes in place and decoding to wide text first; both
 * paths meet in ParseFrom, which clears the old error and appends top-level nodes. SetError keeps
 * the first error until ClearError, so an inner node's precise report survives the more general
 * ones its callers add.
 */
#include "foundation/xml/XmlDocument.h"

#include <array>

#include "foundation/xml/XmlAlloc.h"
#include "foundation/xml/XmlElement.h"
#include "foundation/xml/XmlFile.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlParsingData.h"

namespace {

// Indexed by XmlErrorCode, so the order and count must follow the enum: code 8,
// kXmlErrorParsingEmpty, gives "Error: empty tag.".
constexpr std::array<const wchar_t*, 14> kErrorMessages = {
    L"No error",
    L"Error",
    L"Failed to open file",
    L"Memory allocation failed.",
    L"Error parsing Element.",
    L"Failed to read Element name",
    L"Error reading Element value.",
    L"Error reading Attributes.",
    L"Error: empty tag.",
    L"Error reading end tag.",
    L"Error parsing Unknown.",
    L"Error parsing Comment.",
    L"Error parsing Declaration.",
    L"Error document empty.",
};

}  // namespace

const wchar_t* XmlErrorMessage(int code) {
    // Negative codes are caught before the cast, which would turn them into huge indexes; code 14
    // is the first one too high.
    if (code < 0 || static_cast<size_t>(code) >= kErrorMessages.size()) return kErrorMessages[kXmlError];
    return kErrorMessages[static_cast<size_t>(code)];
}

XmlDocument::XmlDocument() : XmlNode(XmlNodeType::Document) {}

bool XmlDocument::LoadFile(const std::wstring& path) {
    Clear();
    location_.Clear();
    // Set before reading, so the document carries the path even if the file cannot be read.
    SetValue(path);

    std::string bytes;
    switch (XmlReadFileBytes(path, bytes)) {
        case XmlFileRead::CannotOpen:
            SetError(kXmlErrorOpeningFile, nullptr, nullptr);
            return false;
        case XmlFileRead::Empty:
            return false;
        case XmlFileRead::Ok:
            break;
    }
    return ParseFileBytes(bytes);
}

bool XmlDocument::ParseFileBytes(const std::string& bytes) {
    // Files read in are often indented less than the printer does it: some room to spare.
    fileSizeHint_ = bytes.size() + bytes.size() / 8;
    // c_str() supplies the terminating zero at which the parser stops.
    const auto* start = reinterpret_cast<const uint8_t*>(bytes.c_str());
    const size_t utf8 = XmlUtf8TextStart(start, bytes.size());
    if (utf8 == kXmlNotUtf8) {
        const std::wstring text = XmlDecodeFileBytes(start, bytes.size());
        Parse(text.c_str(), nullptr);
    } else {
        ParseFrom(start + utf8, XmlCursor{0, 0});
    }
    // ParseFrom cleared any earlier error, so this reflects the present parse alone.
    return !Error();
}

bool XmlDocument::SaveFile(const std::wstring& path) const { return XmlWriteFileBytes(path, PrintToFileBytes()); }

std::string XmlDocument::PrintToFileBytes() const {
    std::string bytes = XmlFileStart();
    XmlOutput out(bytes);
    out.Reserve(fileSizeHint_);
    PrintTo(out, 0);
    // Flushed before the size is taken, so the hint for the next print counts the whole text.
    out.Flush();
    fileSizeHint_ = bytes.size();
    return bytes;
}

std::wstring XmlDocument::PrintToString() const {
    std::wstring out;
    Print(out, 0);
    return out;
}

const wchar_t* XmlDocument::Parse(const wchar_t* p, XmlParsingData* previous) {
    // previous only supplies the starting cursor; it is not advanced.
    return ParseFrom(p, previous != nullptr ? previous->Cursor() : XmlCursor{0, 0});
}

template <class Char>
const Char* XmlDocument::ParseFrom(const Char* p, XmlCursor start) {
    ClearError();
    // Only a null or zero-length text counts as empty; one of white space alone passes and adds no
    // nodes.
    if (p == nullptr || *p == 0) {
        SetError(kXmlErrorDocumentEmpty, nullptr, nullptr);
        return nullptr;
    }
    location_ = start;
    XmlParsingDataOf<Char> data(p, tabSize_, location_.row, location_.col);

    p = xmlparse::SkipWhiteSpace(p);
    while (p != nullptr && *p != 0) {
        std::unique_ptr<XmlNode> node = Identify(p);
        if (!node) break;  // not markup: the rest of the text is ignored
        // Linked before it is parsed, so the node can reach this document to report errors. A node
        // that then fails stays in the tree.
        XmlNode* linked = LinkEndChild(std::move(node));
        p = xmlparse::SkipWhiteSpace(ParseIdentified(*linked, p, &data));
    }
    return p;
}

std::unique_ptr<XmlNode> XmlDocument::Clone() const {
    auto clone = XmlNew<XmlDocument>();
    if (!clone) return nullptr;
    CloneValueInto(*clone);
    clone->error_ = error_;
    clone->errorDesc_ = errorDesc_;
    // One child that cannot be copied discards the whole clone.
    if (!CloneChildrenInto(*clone)) return nullptr;
    return clone;
}

void XmlDocument::PrintTo(XmlOutput& out, int depth) const {
    for (const XmlNode* child = firstChild_; child != nullptr; child = child->NextSibling()) {
        child->PrintTo(out, depth);
        out.Put(L'\n');
    }
}

void XmlDocument::StreamOut(XmlString& target) const {
    for (const XmlNode* child = firstChild_; child != nullptr; child = child->NextSibling()) {
        child->StreamOut(target);
        // The compact form ends with the first top-level element; nodes after it appear only in
        // the PrintTo form.
        if (child->Type() == XmlNodeType::Element) break;
    }
}

// Also takes calls with two nullptr arguments, from which the template could not deduce Char. The
// explicit <wchar_t> picks the template; without it this function would call itself.
void XmlDocument::SetError(int code, const wchar_t* p, XmlParsingData* data) { SetError<wchar_t>(code, p, data); }

template <class Char>
void XmlDocument::SetError(int code, const Char* p, XmlParsingDataOf<Char>* data) {
    if (error_) return;
    error_ = true;
    errorId_ = code;
    errorDesc_.Assign(XmlErrorMessage(code));
    errorLocation_.Clear();
    // Without both a position and data, the location stays at -1, -1.
    if (p != nullptr && data != nullptr) {
        data->Stamp(p);
        errorLocation_ = data->Cursor();
    }
}

void XmlDocument::ClearError() {
    error_ = false;
    errorId_ = kXmlNoError;
    errorDesc_.Clear();
    errorLocation_ = XmlCursor{0, 0};
}

template void XmlDocument::SetError<wchar_t>(int, const wchar_t*, XmlParsingData*);
template void XmlDocument::SetError<uint8_t>(int, const uint8_t*, XmlParsingDataOf<uint8_t>*);

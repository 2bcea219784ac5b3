#pragma once
// A whole XML document: the top-level nodes, the name of the file it came from (its
// value) and the first error of the last parse.
#include <string>
#include <string_view>

#include "foundation/xml/XmlNode.h"

enum XmlErrorCode : int {
    kXmlNoError = 0,
    kXmlError = 1,
    kXmlErrorOpeningFile = 2,
    kXmlErrorOutOfMemory = 3,
    kXmlErrorParsingElement = 4,
    kXmlErrorFailedToReadElementName = 5,
    kXmlErrorReadingElementValue = 6,
    kXmlErrorReadingAttributes = 7,
    kXmlErrorParsingEmpty = 8,
    kXmlErrorReadingEndTag = 9,
    kXmlErrorParsingUnknown = 10,
    kXmlErrorParsingComment = 11,
    kXmlErrorParsingDeclaration = 12,
    kXmlErrorDocumentEmpty = 13,
};

// The message of an error code ("Error" for codes outside the table).
const wchar_t* XmlErrorMessage(int code);

class XmlDocument : public XmlNode {
public:
    XmlDocument();

    // Replaces the tree by the file's contents. False when the file cannot be opened
    // (error 2), is empty (no error), or does not parse.
    bool LoadFile(const std::wstring& path);
    // Prints the document to the file, replacing it only once the new contents are
    // completely written. False when that fails; the old file is then untouched.
    bool SaveFile(const std::wstring& path) const;

    // Parses a whole zero-terminated text, appending the top-level nodes. previous (may
    // be null) gives the cursor the text starts at.
    const wchar_t* Parse(const wchar_t* p, XmlParsingData* previous) override;
    // The same for a file's bytes as LoadFile reads them (any encoding it reads; UTF-8
    // is parsed in place); false when they do not parse.
    bool ParseFileBytes(const std::string& bytes);
    // The printed form, as SaveFile writes it.
    std::wstring PrintToString() const;
    // The same in the file's bytes (UTF-8, after XmlFileStart).
    std::string PrintToFileBytes() const;

    std::unique_ptr<XmlNode> Clone() const override;
    void PrintTo(XmlOutput& out, int depth) const override;
    void StreamOut(XmlString& target) const override;

    // Only the first error is kept. With both p and data, data is advanced to p and
    // its cursor becomes the error location.
    void SetError(int code, const wchar_t* p, XmlParsingData* data);
    template <class Char>
    void SetError(int code, const Char* p, XmlParsingDataOf<Char>* data);
    void ClearError();
    bool Error() const { return error_; }
    int ErrorId() const { return errorId_; }
    const XmlString& ErrorDesc() const { return errorDesc_; }
    const XmlCursor& ErrorLocation() const { return errorLocation_; }
    int TabSize() const { return tabSize_; }
    void SetTabSize(int tabSize) { tabSize_ = tabSize; }

private:
    template <class Char>
    const Char* ParseFrom(const Char* p, XmlCursor start);

    bool error_ = false;
    int errorId_ = kXmlNoError;
    XmlString errorDesc_;
    int tabSize_ = 4;
    XmlCursor errorLocation_{0, 0};
    // About how long the file form is (from the last file read or print), reserved ahead
    // of a print so that its text is allocated once.
    mutable size_t fileSizeHint_ = 0;
};

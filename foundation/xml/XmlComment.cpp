/*
 * Copies, prints and parses comment nodes, with the delimiters kept out of the stored value and
 * put back by both printers. Parsing records the location first, then checks the opening delimiter
 * and reads the body; a failure returns null and is reported only if the node belongs to a
 * document.
 */
#include "foundation/xml/XmlComment.h"

#include "foundation/xml/XmlAlloc.h"
#include "foundation/xml/XmlDocument.h"
#include "foundation/xml/XmlParsing.h"
#include "foundation/xml/XmlParsingData.h"

namespace {
constexpr std::wstring_view kCommentStart = L"<!--";
constexpr std::wstring_view kCommentEnd = L"-->";
}  // namespace

std::unique_ptr<XmlNode> XmlComment::Clone() const { return XmlNew<XmlComment>(value_.view()); }

void XmlComment::PrintTo(XmlOutput& out, int depth) const {
    out.Indent(depth);
    out.Put(kCommentStart);
    out.Put(value_.view());
    out.Put(kCommentEnd);
}

void XmlComment::StreamOut(XmlString& target) const {
    target += kCommentStart;
    target += value_.view();
    target += kCommentEnd;
}

const wchar_t* XmlComment::Parse(const wchar_t* p, XmlParsingData* data) { return ParseFrom(p, data); }

template <class Char>
const Char* XmlComment::ParseFrom(const Char* p, XmlParsingDataOf<Char>* data) {
    p = xmlparse::SkipWhiteSpace(p);
    if (p == nullptr) return nullptr;
    if (data != nullptr) {
        data->Stamp(p);
        location_ = data->Cursor();
    }
    XmlDocument* document = GetDocument();
    if (!xmlparse::StringEqual(p, kCommentStart, false)) {
        if (document != nullptr) document->SetError(kXmlErrorParsingComment, p, data);
        return nullptr;
    }
    // For "<!--a-->" the body starts at offset 4, end is offset 5, and the result is offset 8,
    // just past the comment.
    const Char* end = xmlparse::ReadText(p + kCommentStart.size(), value_, false, kCommentEnd);
    if (*end == 0) {  // never closed
        // Reports p, the opening delimiter, because the place where the text ran out would not
        // show which comment is open.
        if (document != nullptr) document->SetError(kXmlErrorParsingComment, p, data);
        return nullptr;
    }
    return end + kCommentEnd.size();
}

template const wchar_t* XmlComment::ParseFrom(const wchar_t*, XmlParsingData*);
template const uint8_t* XmlComment::ParseFrom(const uint8_t*, XmlParsingDataOf<uint8_t>*);

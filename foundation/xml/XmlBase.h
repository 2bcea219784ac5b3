#pragma once
// Common root of everything that can parse and print itself: nodes and attributes.
#include <string>

#include "foundation/xml/Forward.h"
#include "foundation/xml/XmlOutput.h"

// Row and column, 0-based; -1 when unknown.
struct XmlCursor {
    int row = -1;
    int col = -1;
    void Clear() { row = col = -1; }
};

class XmlBase {
public:
    XmlBase() = default;
    XmlBase(const XmlBase&) = delete;
    XmlBase& operator=(const XmlBase&) = delete;
    virtual ~XmlBase() = default;

    // Indented form as written to files (depth in units of four spaces).
    void Print(std::wstring& out, int depth) const {
        XmlOutput output(out);
        PrintTo(output, depth);
    }
    virtual void PrintTo(XmlOutput& out, int depth) const = 0;
    // Compact one-line form, appended to target.
    virtual void StreamOut(XmlString& target) const = 0;
    // p is a position in a zero-terminated text. Returns the position after what was
    // read, or null on failure; data (may be null) tracks row and column for errors.
    virtual const wchar_t* Parse(const wchar_t* p, XmlParsingData* data) = 0;

    const XmlCursor& Location() const { return location_; }
    int Row() const { return location_.row; }
    int Column() const { return location_.col; }

protected:
    XmlCursor location_;
};

#pragma once
// Row and column bookkeeping of one parse: the cursor is valid up to the stamp, and
// Stamp walks forward from there so that positions cost nothing until an error needs one.
// Columns count characters, also where the text is a file's UTF-8 bytes (uint8_t).
#include "foundation/xml/XmlBase.h"

template <class Char>
class XmlParsingDataOf {
public:
    XmlParsingDataOf(const Char* start, int tabSize, int row, int col);

    // Advances the cursor to p (tabs to the next multiple of the tab size; CR LF and
    // LF CR count as one line break).
    void Stamp(const Char* p);
    // Moves the cursor from the stamp at from to to, over this many columns of characters
    // that hold no tab and no line break (at least one of them).
    void Advance(const Char* from, const Char* to, size_t columns);
    const XmlCursor& Cursor() const { return cursor_; }

private:
    const Char* start_;
    XmlCursor startCursor_;
    const Char* stamp_;
    XmlCursor cursor_;
    int tabSize_;
    wchar_t pairEnd_ = 0;  // the character that would complete a line-break pair
};

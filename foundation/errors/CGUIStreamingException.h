#pragma once
// The exception of an error in a streamed GUI file. Handlers on the way out add what
// they know; inner handlers' values win except for the error kind.
#include "foundation/errors/CGUIException.h"

class CGUIStreamingException : public CGUIException {
public:
    // Error kinds, chosen by the outermost handler.
    static constexpr int kNone = 0;
    static constexpr int kControlAttributes = 1;
    static constexpr int kImageList = 2;
    static constexpr int kSoundList = 3;
    static constexpr int kFontList = 4;
    static constexpr int kGlobalProperties = 5;

    void SetExpectedTag(const CGUIString& tag);
    void SetFoundTag(const CGUIString& tag);
    void SetFileName(const CGUIString& fileName);
    void SetControlID(int id);
    void SetLineNumber(int line);
    void SetErrorKind(int kind) { errorKind_ = kind; }

    // Composes the readable message into out: kinds 1 to 5 replace its content, any other
    // kind appends to it.
    void GetErrorMessage(CGUIString& out) const;

    const CGUIString& GetExpectedTag() const { return expectedTag_; }
    const CGUIString& GetFoundTag() const { return foundTag_; }
    const CGUIString& GetFileName() const { return fileName_; }
    int GetControlID() const { return controlId_; }
    int GetErrorKind() const { return errorKind_; }
    int GetLineNumber() const { return line_; }

private:
    CGUIString expectedTag_;
    CGUIString foundTag_;
    CGUIString fileName_;
    int controlId_ = -1;
    int errorKind_ = kNone;
    int line_ = 0;
    bool controlIdSet_ = false;
};

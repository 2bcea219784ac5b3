#include "foundation/errors/CGUIStreamingException.h"

void CGUIStreamingException::SetExpectedTag(const CGUIString& tag) {
    if (expectedTag_.IsEmpty()) expectedTag_ = tag;
}

void CGUIStreamingException::SetFoundTag(const CGUIString& tag) {
    if (foundTag_.IsEmpty()) foundTag_ = tag;
}

void CGUIStreamingException::SetFileName(const CGUIString& fileName) {
    if (fileName_.IsEmpty()) fileName_ = fileName;
}

void CGUIStreamingException::SetControlID(int id) {
    if (controlIdSet_) return;
    controlId_ = id;
    controlIdSet_ = true;
}

void CGUIStreamingException::SetLineNumber(int line) {
    if (line_ == 0) line_ = line;
}

void CGUIStreamingException::GetErrorMessage(CGUIString& out) const {
    switch (errorKind_) {
    case kControlAttributes:
        out = "Could not stream control attributes of Control with id " + CGUIString(controlId_) + ".\n";
        break;
    case kImageList:
        out = CGUIString("Could not stream GUIImages.\n");
        break;
    case kSoundList:
        out = CGUIString("Could not stream GUISounds.\n");
        break;
    case kFontList:
        out = CGUIString("Could not stream GUIFonts.\n");
        break;
    case kGlobalProperties:
        out = CGUIString("Could not stream GUIProperties.\n");
        break;
    default:
        break;
    }
    out += "Error in StreamingFile \"";
    out += fileName_;
    out += "\". Error found in line ";
    out += CGUIString(line_);
    out += ". Found tag: \"";
    out += foundTag_;
    out += "\", expected tag: \"";
    out += expectedTag_;
    out += "\". \n";
}

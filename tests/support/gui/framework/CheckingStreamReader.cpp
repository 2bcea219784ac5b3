/*
 * Puts a check around each read: Before compares kind and offset with the next expected read and
 * lends the current stream to the binary reader, and After takes it back and notes how far the
 * main stream got. CreateInstance must come first, since it sets the inner reader that the reads
 * go through. Expect then loads a list and resets the results before a dialog is read.
 */
#include "tests/support/gui/framework/CheckingStreamReader.h"

#include <sstream>

#include "foundation/streams/CGUIStream.h"
#include "gui/framework/CGUIBinaryStreamReader.h"

namespace testsupport {

namespace {
std::unique_ptr<CGUIStreamReader> g_checking;
}

bool CheckingStreamReader::CreateInstance() {
    CGUIBinaryStreamReader::CreateInstance();
    CGUIBinaryStreamReader::SetAsCurrent();
    // Fetched while the binary reader is current; once the checking reader has taken that place,
    // this call would return it and inner_ would point at itself.
    CGUIStreamReader* binary = CGUIStreamReader::GetInstance();
    if (CreateIn(g_checking, [] { return Instance(new CheckingStreamReader()); }) == 0) return false;
    GetChecking()->inner_ = binary;
    return true;
}

CheckingStreamReader* CheckingStreamReader::GetChecking() {
    return static_cast<CheckingStreamReader*>(g_checking.get());
}

void CheckingStreamReader::DeleteInstance() {
    // The current-reader registration has to go before the object does, or it would dangle.
    ForgetIfCurrent(g_checking.get());
    g_checking.reset();
}

void CheckingStreamReader::Expect(const std::string& sidecar) {
    expected_.clear();
    std::istringstream lines(sidecar);
    // Fields are split on whitespace, so a path cannot contain spaces, and parsing ends at the
    // first group that does not fit.
    ExpectedRead read;
    while (lines >> read.offset >> read.kind >> read.path) expected_.push_back(read);
    next_ = 0;
    mismatch_.clear();
    endOffset_ = fileSize_ = 0;
}

CGUIStreamReader& CheckingStreamReader::Before(const char* kind) {
    // A stream other than the main one counts as a template, whose position means nothing in the
    // sidecar, hence -1.
    const bool fromTemplate = currentStream_ != mainStream_;
    const int64_t offset = fromTemplate || !currentStream_ ? int64_t{-1} : int64_t{currentStream_->GetPosition()};
    if (mismatch_.empty()) {
        if (next_ >= expected_.size()) {
            mismatch_ = "read " + std::to_string(next_) + " (" + kind + " at offset " + std::to_string(offset) +
                        ") after the last value of the file";
        } else {
            const ExpectedRead& want = expected_[next_];
            if (want.kind != kind || want.offset != offset) {
                mismatch_ = "field " + want.path + " at offset " + std::to_string(want.offset) + ": written as " +
                            want.kind + ", read as " + kind + " at offset " + std::to_string(offset);
            }
        }
    }
    // Advances after a mismatch and past the end too, so a dialog read too short shows only as
    // ReadCount below ExpectedCount.
    ++next_;
    inner_->SetStream(currentStream_);
    return *inner_;
}

void CheckingStreamReader::After() {
    inner_->ReleaseStream();
    if (currentStream_ && currentStream_ == mainStream_) {
        endOffset_ = currentStream_->GetPosition();
        fileSize_ = currentStream_->GetSize();
    }
}

int32_t CheckingStreamReader::ReadInt(const char* tag) {
    return Checked("int", [tag](CGUIStreamReader& r) { return r.ReadInt(tag); });
}
uint32_t CheckingStreamReader::ReadHex(const char* tag) {
    return Checked("hex", [tag](CGUIStreamReader& r) { return r.ReadHex(tag); });
}
float CheckingStreamReader::ReadFloat(const char* tag) {
    return Checked("float", [tag](CGUIStreamReader& r) { return r.ReadFloat(tag); });
}
CGUIString CheckingStreamReader::ReadString(const char* tag) {
    return Checked("string", [tag](CGUIStreamReader& r) { return r.ReadString(tag); });
}
int32_t CheckingStreamReader::ReadShort(const char* tag) {
    return Checked("short", [tag](CGUIStreamReader& r) { return r.ReadShort(tag); });
}
bool CheckingStreamReader::ReadBool(const char* tag) {
    return Checked("bool", [tag](CGUIStreamReader& r) { return r.ReadBool(tag); });
}

// Checked as kind "tag", but nothing is read through the inner reader, so the position stays put.
void CheckingStreamReader::ReadComment(const char*) {
    Before("tag");
    After();
}

}  // namespace testsupport

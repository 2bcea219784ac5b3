/*
 * Keeps the pointer to the reader that loaders currently use, and the stream switching shared by
 * the concrete readers. A reader's own slot owns the object; the pointer here only refers to it
 * and is cleared when that object is destroyed. A loader binds a stream with SetStream, may switch
 * to a template and back, and then releases it. A template counts as open while currentStream_ and
 * mainStream_ differ.
 */
#include "gui/framework/CGUIStreamReader.h"

#include "foundation/errors/CGUIStreamingException.h"
#include "foundation/errors/CGUITrace.h"
#include "gui/framework/CGUIResourceFileHandler.h"

namespace {

CGUIStreamReader* g_currentReader = nullptr;

constexpr char kSecondTemplate[] =
    "CGUIStreamReader::SetTemplateFile: Another template file was set before. New template was not set.\n";
constexpr char kTemplateOpenStart[] = "CGUIStreamReader::SetTemplateFile: Could not open template file '";
constexpr char kNoTemplate[] = "CGUIStreamReader::RemoveTemplateFile: No template was not set before.\n";

}  // namespace

CGUIStreamReader* CGUIStreamReader::GetInstance() { return g_currentReader; }

CGUIStreamReader::~CGUIStreamReader() { ForgetIfCurrent(this); }

int CGUIStreamReader::CreateIn(Instance& slot, Instance (*make)()) {
    // An existing instance is not made current here, so after a 0 another reader may still be the
    // current one.
    if (slot) return 0;
    slot = make();
    g_currentReader = slot.get();
    return 1;
}

int CGUIStreamReader::MakeCurrentFrom(const Instance& slot) {
    if (!slot) return 0;
    g_currentReader = slot.get();
    return 1;
}

void CGUIStreamReader::ForgetIfCurrent(const CGUIStreamReader* reader) {
    // Deleting a reader that is not current must leave the pointer to the other one intact.
    if (g_currentReader == reader) g_currentReader = nullptr;
}

void CGUIStreamReader::SetStream(CGUIStream* stream) {
    currentStream_ = stream;
    mainStream_ = stream;
    line_ = 1;
}

void CGUIStreamReader::ReleaseStream() { SetStream(nullptr); }

void CGUIStreamReader::SetTemplateFile(const CGUIString& path) {
    CGUITrace& trace = CGUITrace::GetInstance();
    if (currentStream_ != mainStream_) {
        (void)trace.LogError("ERROR: ", kSecondTemplate);
        return;
    }
    CGUIResourceFileHandler* handler = CGUIResourceFileHandler::GetInstance();
    CGUIStream* stream = handler != nullptr ? handler->Open(path) : nullptr;
    // Throwing before the switch leaves reads on the main stream when the template does not open.
    if (stream == nullptr) throw trace.LogError("ERROR: ", kTemplateOpenStart + path + "'.\n");
    currentStream_ = stream;
}

void CGUIStreamReader::RemoveTemplateFile() {
    if (currentStream_ == mainStream_) {
        (void)CGUITrace::GetInstance().LogError("ERROR: ", kNoTemplate);
        return;
    }
    if (CGUIResourceFileHandler* handler = CGUIResourceFileHandler::GetInstance()) (void)handler->Close(currentStream_);
    currentStream_ = mainStream_;
}

void CGUIStreamReader::ThrowStreamingError(const char* what) const {
    CGUIStreamingException e;
    e.SetReason(CGUIString(what));
    e.SetLineNumber(line_);
    throw e;
}

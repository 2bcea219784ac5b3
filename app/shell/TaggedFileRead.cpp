/*
 * Opens a resource file and lets a callback read it through the tagged-text reader.
 * TaggedReadScope switches the current reader and binds the stream, and its destructor undoes this
 * also when the callback throws.
 */
#include "app/shell/TaggedFileRead.h"

#include "foundation/errors/CGUIStreamingException.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/streams/CGUIStream.h"
#include "gui/framework/CGUIBinaryStreamReader.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUITaggedTextStreamReader.h"

namespace {

// Undoes what the read set up, on leaving by any path.
class TaggedReadScope {
public:
    TaggedReadScope(CGUIResourceFileHandler& files, CGUIStream* stream) : files_(files), stream_(stream) {
        createdReader_ = CGUITaggedTextStreamReader::CreateInstance() != 0;
        // Has to come before GetInstance, which is then expected to return the tagged-text reader
        // as the current one.
        CGUITaggedTextStreamReader::SetAsCurrent();
        reader_ = CGUIStreamReader::GetInstance();
        reader_->SetStream(stream_);
    }
    ~TaggedReadScope() {
        // The reader lets go of the stream before the stream is closed and before the reader
        // itself may be deleted.
        reader_->ReleaseStream();
        files_.Close(stream_);
        if (createdReader_) CGUITaggedTextStreamReader::DeleteInstance();
        CGUIBinaryStreamReader::SetAsCurrent();
    }
    TaggedReadScope(const TaggedReadScope&) = delete;
    TaggedReadScope& operator=(const TaggedReadScope&) = delete;

    CGUIStreamReader& Reader() const { return *reader_; }

private:
    CGUIResourceFileHandler& files_;
    CGUIStream* stream_;
    CGUIStreamReader* reader_ = nullptr;
    bool createdReader_ = false;
};

}  // namespace

bool ReadTaggedFile(const CGUIString& name, const std::function<void(CGUIStreamReader&)>& read,
                    const CGUIString& endedMessage) {
    CGUIResourceFileHandler* files = CGUIResourceFileHandler::GetInstance();
    CGUIStream* stream = files ? files->Open(name) : nullptr;
    if (stream == nullptr) return false;
    if (!stream->IsOpen()) {
        // A stream that failed to open was still handed out by the handler and goes back to it.
        files->Close(stream);
        return false;
    }
    TaggedReadScope scope(*files, stream);
    try {
        read(scope.Reader());
    } catch (const CGUIStreamingException&) {
        throw CGUITrace::GetInstance().LogError("ERROR: ", endedMessage);
    }
    return true;
}

/*
 * Reads a dialog file into memory once and builds a new object tree from the kept bytes at every
 * Build call. The constructor opens, reads and closes the file; Build needs only the bytes, the
 * shared stream reader and the factory. Failures in both are logged and thrown through Fail.
 */
#include "app/dialogs/fillers/CachedDialogFile.h"

#include "foundation/errors/CGUIStreamingException.h"
#include "foundation/errors/CGUITrace.h"
#include "foundation/streams/CGUIMemoryFile.h"
#include "foundation/streams/CGUIStream.h"
#include "gui/framework/CGUIFactory.h"
#include "gui/framework/CGUIResourceFileHandler.h"
#include "gui/framework/CGUIStreamReader.h"

namespace {

[[noreturn]] void Fail(const CGUIString& message) { throw CGUITrace::GetInstance().LogError("ERROR: ", message); }

}  // namespace

CachedDialogFile::CachedDialogFile(const CGUIString& fileName) : fileName_(fileName) {
    CGUIResourceFileHandler* files = CGUIResourceFileHandler::GetInstance();
    CGUIStream* stream = files != nullptr ? files->Open(fileName) : nullptr;
    if (stream == nullptr) Fail("CGUIFactory::LoadDialogFromFile: Could not open file '" + fileName + "'.\n");
    bytes_.resize(stream->GetSize());
    const uint32_t read = bytes_.empty() ? 0 : stream->ReadBytes(bytes_.data(), static_cast<uint32_t>(bytes_.size()));
    static_cast<void>(files->Close(stream));
    // Cut to what was really read, so that a short read leaves no zero bytes at the end to be
    // parsed as content.
    bytes_.resize(read);
}

CGUIObject* CachedDialogFile::Build() const {
    CGUIStreamReader* reader = CGUIStreamReader::GetInstance();
    CGUIFactory* factory = CGUIFactory::GetInstance();
    if (reader == nullptr || factory == nullptr) Fail("CGUIFactory::LoadDialogFromFile: There is no stream reader.\n");
    // The memory file only reads; it never writes into the cached bytes.
    CGUIMemoryFile file(const_cast<uint8_t*>(bytes_.data()), static_cast<uint32_t>(bytes_.size()), CGUIStream::kRead);
    int32_t version = CGUIFactory::kDialogFileVersion;
    std::unique_ptr<CGUIObject> root;
    try {
        // The reader is shared and the memory file is local, so both ways out must release the
        // stream before the file goes out of scope.
        reader->SetStream(&file);
        reader->ReadComment();
        version = reader->ReadInt();
        if (version == CGUIFactory::kDialogFileVersion) root.reset(factory->LoadDialogFromStream());
    } catch (...) {
        reader->ReleaseStream();
        Fail("CGUIFactory::LoadDialogFromFile: LoadDialogFromStream: Failed while processing file '" + fileName_ + "'.\n");
    }
    reader->ReleaseStream();
    // Checked after the release and outside the try block, so that a wrong version gets its own
    // message; in that case no tree was loaded.
    if (version != CGUIFactory::kDialogFileVersion) {
        Fail("CGUIFactory::LoadDialogFromFile: Invalid file version " + CGUIString(version) + ".\n");
    }
    // The caller takes over the tree.
    return root.release();
}

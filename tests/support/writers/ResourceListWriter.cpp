/*
 * Gathers image, font or sound entries through chained calls and turns them into a GUI stream on
 * request. Image, Font and Sound fill in the Entry members that their kind uses and pass the
 * result to Add, the one place where an entry's kind is compared with the list's. Build and Error
 * each run Write on a stream writer of their own, so neither needs the other to have been called,
 * and both can be repeated as more entries are added.
 */
#include "tests/support/writers/ResourceListWriter.h"

namespace testsupport {

namespace {

const char* ResourceListTag(ResourceListKind kind) {
    switch (kind) {
    case ResourceListKind::Images: return "GUIImages";
    case ResourceListKind::Fonts: return "GUIFonts";
    default: return "GUISounds";
    }
}

const char* ResourceEntryTag(ResourceListKind kind) {
    switch (kind) {
    case ResourceListKind::Images: return "Image";
    case ResourceListKind::Fonts: return "Font";
    default: return "Sound";
    }
}

}  // namespace

ResourceListWriter& ResourceListWriter::Add(ResourceListKind kind, Entry entry) {
    if (kind != kind_) {
        // Only the first mismatch is remembered. The chain goes on after it, and later entries of
        // the right kind are still added.
        if (error_.empty()) error_ = std::string("a ") + ResourceEntryTag(kind) + " entry in a list of another kind";
        return *this;
    }
    entries_.push_back(std::move(entry));
    return *this;
}

ResourceListWriter& ResourceListWriter::Image(const std::string& path, bool keepLoaded, int32_t attribute,
                                              const std::string& name) {
    Entry entry;
    entry.path = path, entry.keepLoaded = keepLoaded, entry.attribute = attribute, entry.name = name;
    return Add(ResourceListKind::Images, entry);
}

ResourceListWriter& ResourceListWriter::Font(const std::string& path, int32_t size, int32_t style,
                                             const std::string& name) {
    Entry entry;
    entry.path = path, entry.size = size, entry.style = style, entry.name = name;
    return Add(ResourceListKind::Fonts, entry);
}

ResourceListWriter& ResourceListWriter::Sound(const std::string& path, bool keepLoaded, const std::string& name) {
    Entry entry;
    entry.path = path, entry.keepLoaded = keepLoaded, entry.name = name;
    return Add(ResourceListKind::Sounds, entry);
}

void ResourceListWriter::Write(GuiStreamWriter& w) const {
    const std::string listTag = ResourceListTag(kind_);
    const std::string entryTag = ResourceEntryTag(kind_);
    const auto entries = static_cast<int32_t>(entries_.size());
    w.Tag(listTag).Int(version_, "Version").Int(firstId_, "FirstID");
    if (kind_ == ResourceListKind::Images) {
        // The last ID is inclusive: first ID 10 with three entries gives 12. An empty list gives
        // one less than the first ID, so -1 with the default first ID of 0.
        w.Int(last_.value_or(firstId_ + entries - 1), "LastID").Int(0, "Unused");
    } else {
        w.Int(count_.value_or(entries), "Count");
    }
    for (const Entry& e : entries_) {
        w.Tag(entryTag).String(e.path, GuiStringEnd::Zero, "Path");
        // Branching on the list's kind instead of storing a kind in every entry works because Add
        // lets in matching entries only.
        switch (kind_) {
        case ResourceListKind::Images:
            w.Bool(e.keepLoaded, "KeepLoaded").Int(e.attribute, "Attribute");
            break;
        case ResourceListKind::Fonts:
            w.Int(e.size, "Size").Int(e.style, "Style");
            break;
        default:
            w.Bool(e.keepLoaded, "KeepLoaded");
            break;
        }
        w.String(e.name, GuiStringEnd::Zero, "Name").Tag("/" + entryTag);
    }
    w.Tag("/" + listTag);
}

std::vector<uint8_t> ResourceListWriter::Build() const {
    GuiStreamWriter w(format_);
    Write(w);
    return w.Bytes();
}

std::string ResourceListWriter::Error() const {
    // A kind mismatch takes precedence over stream errors. Without one, the whole list is written
    // again just to learn what the stream writer reports, and the bytes are dropped.
    if (!error_.empty()) return error_;
    GuiStreamWriter w(format_);
    Write(w);
    return w.Error();
}

}  // namespace testsupport

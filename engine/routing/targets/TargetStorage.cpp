/*
 * Keeps an ordered list of targets and moves it between memory and a text file. Load reads the
 * bytes, through a mounted archive if there is one, ParseLines decodes and cuts them, and AddLine
 * turns the lines into targets; Save goes the other way and hands the finished text to WriteFile.
 * The list and its saved_ flag change together under one recursive lock, which lets the methods
 * call each other while holding it. Iterators work on a copy of the list and so need no lock here
 * after creation.
 */
#include "engine/routing/targets/TargetStorage.h"

#include <memory>
#include <new>

#include "engine/routing/targets/ITarget.h"
#include "engine/routing/targets/Target.h"
#include "engine/routing/targets/TargetIterator.h"
#include "foundation/files/LoadTextFile.h"
#include "foundation/sfs/SfsArchiveMount.h"
#include "platform/files/File.h"
#include "platform/text/TextConvert.h"

namespace {

constexpr wchar_t kSideTextExtension[] = L".ext";
constexpr wchar_t kTemporarySuffix[] = L".new";
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

std::wstring PathOrEmpty(const wchar_t* path) { return path != nullptr ? std::wstring(path) : std::wstring(); }

// A plain file line is UTF-8; one that is not (written in the device's code page by an
// older program) is taken as code-page bytes.
std::wstring DecodeLine(const std::string& line, bool codePage) {
    if (!codePage && platform::IsValidUtf8(line)) return platform::Utf8ToWide(line);
    return platform::Cp1252ToWide(line);
}

// The text of all lines at once when every line decodes the same way: code-page files, and
// plain files that are valid UTF-8 throughout (line ends are single bytes that no UTF-8
// sequence contains, so each line is then valid too). False sends the caller line by line.
bool DecodeWhole(const std::string& bytes, bool codePage, std::wstring& text) {
    if (codePage) {
        text = platform::Cp1252ToWide(bytes);
        return true;
    }
    // The whole text is tested first, so a single bad byte anywhere sends the file line by line,
    // where just the lines that fail the test are read as code-page bytes.
    if (!platform::IsValidUtf8(bytes)) return false;
    text = platform::Utf8ToWide(bytes);
    return true;
}

}  // namespace

TargetStorage::TargetStorage(const wchar_t* filePath, const wchar_t* archivePath,
                             const quor::IntfPtr<IRariDidCoreLink>& coreLink)
    : RariDidComponent(coreLink),
      filePath_(PathOrEmpty(filePath)),
      archivePath_(PathOrEmpty(archivePath)),
      inArchive_(!archivePath_.empty()) {}

TargetStorage::~TargetStorage() = default;

int TargetStorage::GetCount() {
    RecursiveLockGuard guard(lock_);
    return static_cast<int>(entries_.size());
}

bool TargetStorage::IsSaved() {
    RecursiveLockGuard guard(lock_);
    return saved_;
}

// Puts a target in the list and settles what happens to an equal one: kRefuseDuplicate leaves the
// list alone, kMoveDuplicate takes the old entry out first, and another mode keeps both. False
// means that nothing was changed.
bool TargetStorage::Insert(ITargetPtr target, int position, int duplicateMode) {
    if (!target) return false;
    RecursiveLockGuard guard(lock_);
    // A position other than the two markers must name an existing entry: with three entries 0 to 2
    // pass and 3 is refused, so adding at the end takes kAppend.
    if (position != kAppend && position != kFront && (position < 0 || static_cast<size_t>(position) >= entries_.size())) {
        return false;
    }
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]->IsEqual(target)) continue;
        if (duplicateMode == kRefuseDuplicate) return false;
        if (duplicateMode == kMoveDuplicate) RemoveAt(static_cast<unsigned>(i));
        // Stops at the first equal entry; leaving the loop also matters because RemoveAt has
        // shifted the entries behind it.
        break;
    }
    // The size is read after a possible removal. Moving A to position 2 in A, B, C leaves B, C,
    // where 2 is now past the last entry, so A goes to the end and still gets index 2.
    size_t at = entries_.size();
    if (position == kFront) {
        at = 0;
    } else if (position >= 0 && static_cast<size_t>(position) < entries_.size()) {
        at = static_cast<size_t>(position);
    }
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), std::move(target));
    saved_ = false;
    return true;
}

bool TargetStorage::RemoveAt(unsigned index) {
    RecursiveLockGuard guard(lock_);
    if (index >= entries_.size()) return false;
    entries_.erase(entries_.begin() + index);
    saved_ = false;
    return true;
}

bool TargetStorage::Remove(ITargetPtr target) {
    if (!target) return false;
    RecursiveLockGuard guard(lock_);
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Looks for this very object, not for an equal one as Insert does.
        if (entries_[i].Get() == target.Get()) return RemoveAt(static_cast<unsigned>(i));
    }
    return false;
}

void TargetStorage::ReplaceEntries(std::vector<ITargetPtr> entries) {
    RecursiveLockGuard guard(lock_);
    entries_ = std::move(entries);
    saved_ = false;
}

void TargetStorage::MarkUnsaved() {
    RecursiveLockGuard guard(lock_);
    saved_ = false;
}

ITargetPtr TargetStorage::GetAt(unsigned index) {
    RecursiveLockGuard guard(lock_);
    return index < entries_.size() ? entries_[index] : ITargetPtr();
}

void TargetStorage::Clear() {
    RecursiveLockGuard guard(lock_);
    entries_.clear();
    saved_ = false;
}

ITargetIteratorPtr TargetStorage::CreateIterator(const std::wstring* filter, bool sortByName, int level,
                                                 ITargetNameProvider* provider) {
    quor::RefCntPtr<TargetIterator> iterator;
    {
        // The lock covers the copying alone. Filtering and sorting run later on the iterator's own
        // data, so a slow name provider does not hold up the storage.
        RecursiveLockGuard guard(lock_);
        std::vector<TargetIterator::Entry> snapshot;
        snapshot.reserve(entries_.size());
        // The index is the place in the storage at this moment. It stays with the entry through
        // sorting, but later insertions or removals here can make it stale.
        for (size_t i = 0; i < entries_.size(); ++i) snapshot.push_back({entries_[i], static_cast<int>(i)});
        iterator = quor::RefCntPtr<TargetIterator>(new (std::nothrow) TargetIterator(
            filter != nullptr ? filter->c_str() : L"", level, provider, std::move(snapshot)));
    }
    if (!iterator) return ITargetIteratorPtr();
    // Finds the first match, which the constructor leaves undone. SortByName then starts again
    // from the front of the new order.
    iterator->Rewind();
    if (sortByName) iterator->SortByName();
    return quor::MakeIntfPtr<ITargetIterator>(iterator);
}

std::wstring TargetStorage::SideTextPath(const std::wstring& filePath) {
    const size_t dot = filePath.rfind(L'.');
    // "places.txt" gives "places.ext"; a path without a dot gets the extension added.
    return (dot == std::wstring::npos ? filePath : filePath.substr(0, dot)) + kSideTextExtension;
}

// Whole lines, however long: a long favourite is one target, never several.
void TargetStorage::ParseLines(std::string& bytes, bool codePage) {
    // Must go before decoding, or the mark would become part of the first line's text.
    if (bytes.compare(0, 3, kUtf8Mark) == 0) bytes.erase(0, 3);
    std::wstring text;
    if (DecodeWhole(bytes, codePage, text)) {
        std::wstring line;
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find(L'\n', start);
            if (end == std::wstring::npos) end = text.size();
            size_t length = end - start;
            // Line ends of both kinds are accepted: "a\r\nb" gives "a" and "b". The last line
            // needs no line end, and a final one adds no empty line.
            if (length > 0 && text[end - 1] == L'\r') --length;
            line.assign(text, start, length);
            start = end + 1;
            AddLine(line);
        }
        return;
    }
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        AddLine(DecodeLine(line, codePage));
    }
}

void TargetStorage::AddLine(const std::wstring& line) {
    if (line.empty()) return;
    ITargetPtr target = Target::Create(CoreLink());
    if (target && target->FromString(line)) entries_.push_back(std::move(target));
}

// Replaces the list by the file's contents. False leaves the old entries and the saved flag as
// they were, though sideText has already been emptied.
bool TargetStorage::Load(std::wstring* sideText) {
    if (sideText != nullptr) sideText->clear();
    RecursiveLockGuard guard(lock_);
    // Declared outside the block so that the archive stays mounted while the file and the side
    // text are read.
    std::unique_ptr<SfsArchiveMount> mount;
    if (inArchive_) {
        mount = std::make_unique<SfsArchiveMount>();
        if (!mount->Mount(archivePath_.c_str())) return false;
    }
    std::string bytes;
    const bool read = inArchive_ ? ReadArchiveFileBytes(filePath_, bytes) : ReadPlainFileBytes(filePath_, bytes);
    if (!read) return false;
    // Waits until the bytes are in memory, so a failed read does not cost the current entries.
    Clear();
    ParseLines(bytes, inArchive_);
    // Comes after Clear, which marks the list unsaved.
    saved_ = true;
    if (sideText != nullptr) *sideText = LoadTextFile(SideTextPath(filePath_), false);
    return true;
}

bool TargetStorage::Load() {
    std::wstring ignored;
    return Load(&ignored);
}

bool TargetStorage::WriteBytes(platform::File& file, const std::string& bytes) {
    uint32_t written = 0;
    // A short write counts as a failure even when the call itself succeeds.
    return file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written) && written == bytes.size();
}

// A new file beside the old one, renamed over it once complete: a failure on the way
// leaves the old file as it was.
bool TargetStorage::WriteFile(const std::string& contents) {
    const std::wstring temporary = filePath_ + kTemporarySuffix;
    bool ok = false;
    {
        // The inner block ends the file object's life before the rename, so the new file is no
        // longer held open when it takes the old one's place.
        std::unique_ptr<platform::File> file = platform::File::Open(
            temporary, platform::kGenericWrite, 0, platform::Creation::CreateAlways);
        if (!file) return false;
        ok = WriteBytes(*file, contents) && file->Flush();
    }
    if (ok) ok = platform::MoveFile(temporary, filePath_);
    // Also reached when the rename fails, so no half-finished file stays behind.
    if (!ok) (void)platform::DeleteFile(temporary);
    return ok;
}

// Writes the list unless it is already saved; force writes it anyway. An archive storage refuses
// even then, and so does one without a path that has something to write.
bool TargetStorage::Save(bool force) {
    if (inArchive_) return false;
    RecursiveLockGuard guard(lock_);
    if (saved_ && !force) return true;
    if (filePath_.empty()) return false;
    // All lines in one text, converted once: the conversion works character by character,
    // so the bytes are those of the lines converted one by one.
    std::wstring lines;
    bool complete = true;
    std::wstring text;
    for (const ITargetPtr& entry : entries_) {
        entry->ToString(&text);
        // An entry without text is left out and the others are still written. The file is then
        // replaced although the result is false, so false does not mean that the old file remains.
        if (text.empty()) {
            complete = false;
            continue;
        }
        lines += text;
        lines += L'\n';
    }
    const std::string contents = platform::WideToUtf8(lines);
    // A failed write returns before saved_ is touched, so a list with changes stays due for the
    // next Save.
    if (!WriteFile(contents)) return false;
    // An entry that could not be written keeps the storage unsaved.
    saved_ = complete;
    return complete;
}

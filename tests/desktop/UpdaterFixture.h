#pragma once
// What the copier's tests share: a recording front end, a fake registry and OS version, a
// program folder on the host with the "update_files" tree, and a fake remote API that
// records its write sizes and can run a hook after a write.
#include <stdlib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "desktop/updater/IDesktopUi.h"
#include "desktop/updater/IOsVersion.h"
#include "desktop/updater/IRegistry.h"
#include "platform/text/TextConvert.h"
#include "tests/support/FakeRemoteApi.h"

namespace desktoptest {

// Thread-safe: the worker shows its boxes from its own thread.
class RecordingUi : public IDesktopUi {
public:
    struct Box {
        std::wstring text, title;
        BoxIcon icon = BoxIcon::Information;
        bool topmost = false;
    };

    void SetTitle(const std::wstring& text) override {
        std::lock_guard<std::mutex> lock(mutex_);
        title_ = text;
    }
    void SetLabel(const std::wstring& text) override {
        std::lock_guard<std::mutex> lock(mutex_);
        labels_.push_back(text);
    }
    void SetBarRange(int lower, int upper) override {
        std::lock_guard<std::mutex> lock(mutex_);
        lower_ = lower;
        upper_ = upper;
    }
    void SetBarPosition(int position) override {
        std::lock_guard<std::mutex> lock(mutex_);
        positions_.push_back(position);
    }
    void MessageBox(const std::wstring& text, const std::wstring& title, BoxIcon icon, bool topmost) override {
        std::lock_guard<std::mutex> lock(mutex_);
        boxes_.push_back({text, title, icon, topmost});
    }
    void End(int result) override {
        std::lock_guard<std::mutex> lock(mutex_);
        ends_.push_back(result);
    }

    std::wstring Title() const { return Locked(title_); }
    std::vector<std::wstring> Labels() const { return Locked(labels_); }
    std::vector<int> Positions() const { return Locked(positions_); }
    std::vector<Box> Boxes() const { return Locked(boxes_); }
    std::vector<int> Ends() const { return Locked(ends_); }
    int Lower() const { return Locked(lower_); }
    int Upper() const { return Locked(upper_); }
    // The texts of the boxes shown.
    std::vector<std::wstring> BoxTexts() const {
        std::vector<std::wstring> texts;
        for (const Box& box : Boxes()) texts.push_back(box.text);
        return texts;
    }

private:
    template <class T>
    T Locked(const T& value) const {
        std::lock_guard<std::mutex> lock(mutex_);
        return value;
    }

    mutable std::mutex mutex_;
    std::wstring title_;
    std::vector<std::wstring> labels_;
    std::vector<int> positions_;
    std::vector<Box> boxes_;
    std::vector<int> ends_;
    int lower_ = -1, upper_ = -1;
};

class FakeRegistry : public IRegistry {
public:
    bool LocalMachineKeyOpens(const std::wstring& key) override {
        ++reads;
        return keys.count(key) != 0;
    }
    std::set<std::wstring> keys;
    int reads = 0;
};

class FakeOsVersion : public IOsVersion {
public:
    bool GetMajorVersion(uint32_t* out) override {
        ++reads;
        *out = major;
        return readable;
    }
    uint32_t major = 6;
    bool readable = true;
    int reads = 0;
};

// Logs the size of every write; a hook runs after each successful one (on the worker's
// thread).
class RecordingRemoteApi : public testsupport::FakeRemoteApi {
public:
    bool WriteFile(rapi::Handle file, const void* buffer, uint32_t count, uint32_t* written) override {
        const bool ok = FakeRemoteApi::WriteFile(file, buffer, count, written);
        if (ok) {
            writes.push_back(count);
            if (afterWrite) afterWrite(writes.size());
        }
        return ok;
    }
    std::vector<uint32_t> writes;
    std::function<void(size_t n)> afterWrite;
};

// UTF-16LE digits, as the device-side helper answers.
inline std::vector<uint8_t> FreeSpaceAnswer(uint64_t bytes) {
    std::vector<uint8_t> answer = platform::WideToUtf16Le(std::to_wstring(bytes));
    answer.insert(answer.end(), {0, 0});
    return answer;
}

inline std::vector<uint8_t> Pattern(size_t size, uint8_t seed = 1) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + seed);
    return bytes;
}

// A fresh host folder standing for the program's folder; removed at the end.
class ProgramFolder {
public:
    static constexpr size_t kLargeSize = 300000;

    ProgramFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qelmo-updater-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~ProgramFolder() {
        std::error_code ignored;
        // Unreadable test folders must be removable.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 path_, std::filesystem::directory_options::skip_permission_denied, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(path_, ignored);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::wstring WidePath() const { return platform::Utf8ToWide(path_); }
    std::string Host(const std::string& relative) const { return path_ + "/" + relative; }

    void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
        const std::filesystem::path file = Host(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Folder(const std::string& relative) const { std::filesystem::create_directories(Host(relative)); }

    // The test data tree: a.txt, large.bin (300000 bytes), nothing.txt (empty), sub/b.bin,
    // .dot/c and the empty folder "empty".
    void WriteUpdateTree() const {
        Write("update_files/a.txt", {'a', 'l', 'p', 'h', 'a'});
        Write("update_files/large.bin", Pattern(kLargeSize));
        Write("update_files/nothing.txt", {});
        Write("update_files/sub/b.bin", Pattern(1000, 9));
        Write("update_files/.dot/c", {'c'});
        Folder("update_files/empty");
    }
    // The helper library beside the program.
    void WriteHelper(size_t size = 70000) const { Write("insthelp.dll", Pattern(size, 3)); }

private:
    std::string path_;
};

}  // namespace desktoptest

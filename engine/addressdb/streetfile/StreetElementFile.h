#pragma once
// The street element file ("LStreet.stre"): per area a record of an entry text
// ("|key@count" per street) and the streets' word blocks, found through a key index at the
// end of the file. An area is loaded, then one street selected by its key (a decimal street
// number, or in name mode the street's name), then its element numbers read.
//
// File: index start I (4 bytes), the area records, then from I the index of 8-byte entries
// (area key, record offset), ascending by key. Record at R: data start D (4 bytes), the
// entry text from R + 4 up to D, then from D the word blocks of the entries in text order.
// Anything the file states that does not fit it makes the area one without streets.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Handle.h"

class StreetElementFile {
public:
    static constexpr int kOpenFailed = 12;
    static constexpr int kVersionMismatch = 13;
    // Longest entry text read for one area; a longer one is taken for damage.
    static constexpr uint32_t kMaxEntryText = 16u << 20;

    StreetElementFile() = default;
    ~StreetElementFile();
    StreetElementFile(const StreetElementFile&) = delete;
    StreetElementFile& operator=(const StreetElementFile&) = delete;

    // False (code 13, severity 1) when the map information file gives "LStreetVersion" a
    // value other than 0; the file is then not to be opened. direct reads without the
    // profile cache (a map inside a mounted archive).
    [[nodiscard]] static bool CheckVersion(const std::wstring& mapInfoPath, bool direct);

    // Through the archive file layer. False (code 12, severity 1) when the file cannot be
    // opened or is empty; a previous file is closed first either way.
    [[nodiscard]] bool Open(const std::wstring& path);
    void Close();
    bool IsOpen() const { return platform::IsValidHandle(handle_); }

    void SetNameMode(bool nameMode) { nameMode_ = nameMode; }
    bool GetNameMode() const { return nameMode_; }

    // Forgets the loaded area and its entry text.
    void Reset();
    // Loads the entry text of the area; nothing while closed or when it is loaded already.
    void LoadArea(int32_t key);
    int32_t GetLoadedArea() const { return loadedArea_; }
    const std::wstring& GetEntryText() const { return entryText_; }

    // Selects the entry of the key. Without force only in name mode, on an open file with a
    // loaded area that has entries.
    [[nodiscard]] bool SelectByText(const std::wstring& key, bool force);
    // Number mode only: the entry of the street number.
    [[nodiscard]] bool SelectByNumber(uint32_t streetNumber);
    uint32_t GetSelectedCount() const { return selectedCount_; }
    uint32_t GetSelectedOffset() const { return selectedOffset_; }

    // The element numbers of the selected entry when it is that of the street number (number
    // mode, open file); out is cleared first. False when nothing could be read.
    bool ReadElementsByNumber(uint32_t streetNumber, std::vector<uint32_t>& out);
    // Name layout: the first K element numbers to mainOut, all of them to allOut.
    bool ReadElementsByText(const std::wstring& key, std::vector<uint32_t>& mainOut, std::vector<uint32_t>& allOut);

private:
    bool ReadAt(uint32_t offset, void* buffer, uint32_t count);
    bool ReadU32At(uint32_t offset, uint32_t& value);
    // The record offset of the area, false when the index has no entry with the key.
    bool FindArea(uint32_t key, uint32_t& recordOffset);
    // The selected entry's words; false when the block does not lie in the file.
    bool ReadSelectedBlock(std::vector<uint32_t>& words);
    bool IsSelected(const std::wstring& key) const;

    platform::Handle handle_ = platform::kInvalidHandle;
    uint32_t fileSize_ = 0;
    uint32_t indexStart_ = 0;
    int32_t loadedArea_ = -1;
    std::wstring entryText_;
    uint32_t dataStart_ = 0;
    std::wstring searchText_;
    uint32_t selectedCount_ = 0;
    uint32_t selectedOffset_ = 0;
    bool nameMode_ = false;
};

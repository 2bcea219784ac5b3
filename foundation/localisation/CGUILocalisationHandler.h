#pragma once
// The process-wide table of localised texts, addressed by text id. Controls that show its
// texts observe it and fetch their text again when it notifies them.
#include <array>
#include <memory>

#include "foundation/errors/CGUISubject.h"
#include "foundation/strings/CGUIString.h"

// Text ids 0 to 1046; shared with the text controls.
constexpr int kLocalisedTextCount = 1047;

class CGUILocalisationHandler : public CGUISubject {
public:
    // One slot per text id; a slot is null or owns its text.
    using TextTable = std::array<std::unique_ptr<CGUIString>, kLocalisedTextCount>;

    // Creates the instance unless one exists; it stays null when memory is short.
    static void CreateInstance();
    // Deletes the instance, if any.
    static void DeleteInstance();
    // Null before CreateInstance and after DeleteInstance.
    static CGUILocalisationHandler* GetInstance();

    CGUILocalisationHandler() = default;
    ~CGUILocalisationHandler() override;

    // Frees every text and the table; harmless without a table.
    void FreeTexts();
    // Replaces the table by one the language file loader has filled; does not notify.
    void InstallTexts(std::unique_ptr<TextTable> table);
    bool HasTexts() const { return texts_ != nullptr; }
    // Replaces the table by the texts of a language file and notifies the observers; a
    // file that does not open logs, throws CGUIException and keeps the table. Defined by
    // the GUI framework, which opens the file through its resource file handler.
    void LoadTexts(const CGUIString& fileName);

    // The text of an id from 0 to 1046, valid until the table is replaced or freed. Logs
    // and throws CGUIException when no texts are loaded or the id is out of range.
    const CGUIString& GetText(const int& id) const;

private:
    std::unique_ptr<TextTable> texts_;
};

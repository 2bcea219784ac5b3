#pragma once
// The model behind one settings list: one item per row, in row order. It builds the rows
// for the dialog, takes the user's choices back and writes the values. Pages are used on
// the GUI thread only and take no locks.
#include <memory>
#include <string>
#include <vector>

#include "foundation/settings/Forward.h"

class CSettingsPage {
public:
    CSettingsPage();
    virtual ~CSettingsPage();
    CSettingsPage(const CSettingsPage&) = delete;
    CSettingsPage& operator=(const CSettingsPage&) = delete;

    // Marks the page dirty and hands each row's choice to the item at the same position,
    // while both remain. True when at least one item took its choice.
    virtual bool ApplyRows(const SettingsRowList& rows);
    // Nothing when clean (true); else the items' values and the settings files are written,
    // true when the page has items.
    virtual bool Save();
    // A page's reaction to rows just built; the base changes nothing.
    virtual bool UpdateRows(SettingsRowList& rows);
    virtual bool HandleCommand(int code);
    // 1 map choice, 2 main settings, 3 routing options, 4 POI display, 5 traffic messages.
    virtual int GetPageType() const;

    // Replaces the rows by one row per item. False on a selection or representation kind
    // the model does not know; the rows built before it stay.
    [[nodiscard]] bool BuildRows(SettingsRowList& rows);
    // Every item's value handler saves, in order; the settings files are not written.
    // True when the page has items.
    bool CommitItems();

    // The localised text of an id, empty when there is none or no texts handler. Throws
    // what the handler throws.
    static std::wstring GetText(int textId);

    bool IsDirty() const { return dirty_; }
    size_t GetItemCount() const { return items_.size(); }
    CSettingsItem* GetItem(size_t index) const;

protected:
    // Pages add their items in row order while they are built.
    void AddItem(std::unique_ptr<CSettingsItem> item);
    // Pages whose Save leaves them clean.
    void MarkClean() { dirty_ = false; }

private:
    bool dirty_ = false;
    std::vector<std::unique_ptr<CSettingsItem>> items_;
};

#pragma once
// The device edition's POI search dialogs: in a city (939), in a country (935) and near the
// position by name (967). Each fills its lists as the search dialog does, corrects the
// dialog's step and shows it: one list, the step button 936 and the selection button 938,
// the extra object (937) in front.
#include <cstdint>
#include <memory>

#include "app/dialogs/fillers/CSearchDialogFillerCmd.h"

class CZorvatSearchDialogBase;

namespace poisearch {
inline constexpr int32_t kStepButton = 936;
inline constexpr int32_t kSelectionButton = 938;
inline constexpr int32_t kConfirmationDialog = 64;
}  // namespace poisearch

class CZorvatPoiSearchCityDialogFillerCmd : public CSearchDialogFillerCmd {
public:
    // List 2 of the category step and list 3 of the category list box.
    static constexpr int32_t kCategoryList = 122;
    static constexpr int32_t kSubCategoryList = 123;

    CZorvatPoiSearchCityDialogFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter,
                                        const SearchDialogFillerIds& ids, int32_t extraObjectId);

    void Do() override;
    void ShowStep(const int32_t& dialogId, bool forced) override;

private:
    void Fill();
    void OpenCategoryList();

    int32_t extraObjectId_;
};

class CZorvatPoiSearchNationDialogFillerCmd : public CSearchDialogFillerCmd {
public:
    CZorvatPoiSearchNationDialogFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter,
                                          const SearchDialogFillerIds& ids, int32_t extraObjectId);

    void Do() override;
    void ShowStep(const int32_t& dialogId, bool forced) override;

private:
    void Fill();

    int32_t extraObjectId_;
};

class CZorvatPoiSearchNearbyByNameDialogFillerCmd : public CSearchDialogFillerCmd {
public:
    CZorvatPoiSearchNearbyByNameDialogFillerCmd(int32_t targetId, std::unique_ptr<CFormatter> formatter,
                                                const SearchDialogFillerIds& ids, int32_t extraObjectId);

    // Needs no record: the step button's command, the extra object in front, input released.
    void Do() override;
    void ShowStep(const int32_t& dialogId, bool forced) override;

private:
    void Fill();

    int32_t extraObjectId_;
};

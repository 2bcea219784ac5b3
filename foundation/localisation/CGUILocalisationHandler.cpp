/*
 * Owns the single handler in a file-local pointer and answers text lookups from a table that is
 * swapped as a whole, so lookups see either no table or a complete one.
 */
#include "foundation/localisation/CGUILocalisationHandler.h"

#include <new>
#include <utility>

#include "foundation/errors/CGUITrace.h"

namespace {

// GUI thread only, like the handler itself.
std::unique_ptr<CGUILocalisationHandler> gInstance;

constexpr const char* kErrorPrefix = "ERROR: ";
constexpr const char* kNotLoaded =
    "CGUILocalisationHandler::GetText: Localisation texts are not initialized! Please load "
    "localisation file.\n";
constexpr const char* kBadIndex =
    "CGUILocalisationHandler::GetText: Tried to access invalid text resources index.\n";

}  // namespace

void CGUILocalisationHandler::CreateInstance() {
    if (gInstance == nullptr) gInstance.reset(new (std::nothrow) CGUILocalisationHandler());
}

void CGUILocalisationHandler::DeleteInstance() { gInstance.reset(); }

CGUILocalisationHandler* CGUILocalisationHandler::GetInstance() { return gInstance.get(); }

CGUILocalisationHandler::~CGUILocalisationHandler() {
    FreeTexts();
    observers_.Clear();
}

void CGUILocalisationHandler::FreeTexts() { texts_.reset(); }

// A null table is accepted and leaves the handler without texts, so the next GetText throws.
void CGUILocalisationHandler::InstallTexts(std::unique_ptr<TextTable> table) {
    FreeTexts();
    texts_ = std::move(table);
}

const CGUIString& CGUILocalisationHandler::GetText(const int& id) const {
    if (texts_ == nullptr) throw CGUITrace::GetInstance().LogError(kErrorPrefix, kNotLoaded);
    // Ids 0 and 1046 pass, -1 and 1047 throw. The sign test must precede the cast below, which
    // would turn -1 into a huge index.
    if (id < 0 || id >= kLocalisedTextCount) throw CGUITrace::GetInstance().LogError(kErrorPrefix, kBadIndex);
    // Static because the function returns a reference, which must outlive the call when the slot
    // is null.
    static const CGUIString kEmpty;
    const std::unique_ptr<CGUIString>& text = (*texts_)[static_cast<size_t>(id)];
    return text ? *text : kEmpty;
}

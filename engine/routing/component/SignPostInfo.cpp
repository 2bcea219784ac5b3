/*
 * Resets a sign-post record or fills it from an advice block; filling leaves country, currentLink
 * and style untouched.
 */
#include "engine/routing/component/SignPostInfo.h"

#include "engine/routing/component/IAdvice.h"

void SignPostInfo::Reset() {
    country = kDefaultCountry;
    currentLink = -1;
    signLink = -1;
    style = kBasicStyle;
    firstText.clear();
    secondText.clear();
}

void SignPostInfo::Fill(const SignpostBlock& block) {
    if (block.id == -1) return;
    firstText = block.text;
    secondText = block.shortText;
    signLink = block.id;
    // Replaces the list, so repeated fills do not pile up.
    extraTexts.assign(1, block.extraText);
}

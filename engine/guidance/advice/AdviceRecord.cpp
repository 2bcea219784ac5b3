/*
 * Supplies the shared defaults that a fresh record starts with and the fallback for its street
 * type.
 */
#include "engine/guidance/advice/AdviceRecord.h"

#include "engine/guidance/advice/JunctionViewHolder.h"

namespace {

constexpr std::wstring_view kDefaultStreetType = L"Ac";

}  // namespace

const std::shared_ptr<const SignpostBlock>& AdviceManoeuvre::EmptySignpost() {
    // Built on first use, so records created during static initialisation get it too.
    static const std::shared_ptr<const SignpostBlock> empty = std::make_shared<const SignpostBlock>();
    return empty;
}

const JunctionViewHolder* AdviceManoeuvre::ProcessJunctionView() { return &JunctionViewHolder::Process(); }

void AdviceTextPart::SetStreetType(std::wstring_view attribute) {
    // The field keeps two characters, which "Ac" just fills.
    streetType = attribute.empty() ? kDefaultStreetType : attribute;
}

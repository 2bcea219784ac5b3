#include "foundation/components/RariDidComponent.h"

#include "foundation/components/IRariDidCore.h"
#include "foundation/components/IRariDidServiceLink.h"

RariDidComponent::RariDidComponent(const quor::IntfPtr<IRariDidCoreLink>& coreLink) noexcept : coreLink_(coreLink) {}

RariDidComponent::~RariDidComponent() = default;

bool RariDidComponent::IsCoreOpen() const {
    const IRariDidCoreLink* link = coreLink_.Get();
    return link != nullptr && link->IsCoreOpen();
}

bool RariDidComponent::ReportError(const IErrorInfo* error) const {
    if (!IsCoreOpen()) return false;
    auto* link = dynamic_cast<IRariDidServiceLink*>(coreLink_.Get());
    IRariDidCore* core = link != nullptr ? link->GetCore() : nullptr;
    return core != nullptr && core->ReportError(error);
}

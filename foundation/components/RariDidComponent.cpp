#include "foundation/components/RariDidComponent.h"

RariDidComponent::RariDidComponent(const quor::IntfPtr<IRariDidCoreLink>& coreLink) noexcept : coreLink_(coreLink) {}

RariDidComponent::~RariDidComponent() = default;

bool RariDidComponent::IsCoreOpen() const {
    const IRariDidCoreLink* link = coreLink_.Get();
    return link != nullptr && link->IsCoreOpen();
}

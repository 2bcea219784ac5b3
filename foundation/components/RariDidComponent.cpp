#include "foundation/components/RariDidComponent.h"

RariDidComponent::RariDidComponent(const quor::IntfPtr<RariDidCoreLink>& coreLink) noexcept : coreLink_(coreLink) {}

RariDidComponent::~RariDidComponent() = default;

bool RariDidComponent::IsCoreOpen() const {
    const RariDidCoreLink* link = coreLink_.Get();
    return link != nullptr && link->IsCoreOpen();
}

#include "foundation/components/RariDidComponent.h"

RariDidComponent::RariDidComponent(const quor::IntfPtr<ICoreLink>& coreLink) noexcept : coreLink_(coreLink) {}

RariDidComponent::~RariDidComponent() = default;

bool RariDidComponent::IsCoreOpen() const {
    const ICoreLink* link = coreLink_.Get();
    return link != nullptr && link->IsCoreOpen();
}

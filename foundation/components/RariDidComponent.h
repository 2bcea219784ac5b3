#pragma once
// Base of every navigation component: keeps the component's link to the navigation core.
#include "foundation/components/IRariDidCoreLink.h"
#include "foundation/pointers/IntfPtr.h"

class IErrorInfo;

class RariDidComponent {
public:
    // Keeps a clone of the link; a null link stays null.
    explicit RariDidComponent(const quor::IntfPtr<IRariDidCoreLink>& coreLink) noexcept;
    virtual ~RariDidComponent();
    RariDidComponent(const RariDidComponent&) = delete;
    RariDidComponent& operator=(const RariDidComponent&) = delete;

    // The components' operations begin with this test and fail while the core is closed.
    bool IsCoreOpen() const;
    // Hands the error to the navigation core while it is open; true for an error of
    // severity 2. False without a core.
    bool ReportError(const IErrorInfo* error) const;

protected:
    const quor::IntfPtr<IRariDidCoreLink>& CoreLink() const noexcept { return coreLink_; }

private:
    quor::IntfPtr<IRariDidCoreLink> coreLink_;
};

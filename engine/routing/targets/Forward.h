/*
 * Names the target and storage types without their definitions, so headers can share the counted
 * handle aliases; calling through a handle still needs the header that defines its interface.
 */
#pragma once
// Forward declarations of destinations and their storages.
#include "foundation/pointers/IntfPtr.h"

class ExtendedTargetStorage;
class IExtendedTargetStorage;
class ITarget;
class ITargetIterator;
class ITargetNameProvider;
class ITargetRouter;
class ITargetStorage;
class Target;
class TargetCoreLink;
class TargetIterator;
class TargetStorage;

using ITargetPtr = quor::IntfPtr<ITarget>;
using ITargetIteratorPtr = quor::IntfPtr<ITargetIterator>;
using ITargetStoragePtr = quor::IntfPtr<ITargetStorage>;
using IExtendedTargetStoragePtr = quor::IntfPtr<IExtendedTargetStorage>;

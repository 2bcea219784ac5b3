#pragma once
// Forward declarations of event sources, member delegates and connection lists.
class ConnectionList;
class EventTarget;
class IConnection;
template <class... Args>
class EventSource;
template <class... Args>
class MemberDelegateBase;
template <class Target, class... Args>
class MemberDelegate;

#pragma once

// Names of the reactive library for headers that only pass them around (references, return
// types, aliases): including this instead of the definitions keeps those headers' includers
// from recompiling when an event or a stream changes inside.

#include <cstdint>

namespace Quor::Reactive {

using HandlerId = std::uint64_t;

class IDisposable;
class ISubscriptionSource;
class Subscription;
class CompositeDisposable;

template <class... Args>
class Event;

template <class T>
struct Observer;
template <class T>
class IObservable;
template <class T>
class Subject;
template <class T>
class ReactiveCollection;

}  // namespace Quor::Reactive

/*
 * Builds derived streams by mapping values, dropping repeats or combining the latest values of two
 * or three sources. An operator wraps a lambda that runs anew for each Subscribe call, making a
 * separate OperatorLink and separate state. Values run synchronously from the source through the
 * operator's observer to the subscriber's. Ending the returned handle marks the link dead and
 * disposes what it holds. Nothing here locks, so deliveries, subscribing and ending must not
 * overlap across threads.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "reactive/Observable.h"
#include "reactive/ValueEquals.h"

namespace Quor::Reactive {

// Stream operators. Each returns a cold stream: subscribing to it subscribes to its
// sources then. The state of one subscription is kept alive by the sources' observer
// lists, so the returned stream object itself may be dropped after subscribing; ending
// the subscription ends every inner one.

template <class T>
using ObservablePtr = std::shared_ptr<IObservable<T>>;

// A non-owning handle of a stream that outlives every Subscribe call made through it
// (a model's property, say).
template <class T>
ObservablePtr<T> Borrow(IObservable<T>& source) {
    // The aliasing constructor over an empty shared_ptr gives a non-null pointer without an owner,
    // so copies of it do not prolong the source's life.
    return ObservablePtr<T>(std::shared_ptr<void>(), &source);
}

namespace detail {

// The inner subscriptions of one subscription to an operator's stream.
class OperatorLink final : public ISubscriptionSource {
public:
    void Hold(Subscription subscription) { inner_.push_back(std::move(subscription)); }
    bool Alive() const { return alive_; }
    // The id is ignored because a link serves one subscriber. alive_ falls first, so a value that
    // arrives while the inner subscriptions end is dropped.
    void Unsubscribe(std::uint64_t) override {
        alive_ = false;
        // Taken out of the member first, so a nested call finds inner_ empty and cannot disturb
        // the loop.
        auto inner = std::move(inner_);
        inner_.clear();
        for (auto& s : inner) {
            s.Dispose();
        }
    }
    static Subscription Handle(const std::shared_ptr<OperatorLink>& link) {
        // Held weakly: the observers that captured the link keep it alive, not the handle.
        return Subscription(std::weak_ptr<ISubscriptionSource>(link), 1);
    }

private:
    std::vector<Subscription> inner_;
    bool alive_ = true;
};

template <class T>
class FunctionObservable final : public IObservable<T> {
public:
    using Body = std::function<Subscription(Observer<T>)>;
    explicit FunctionObservable(Body body) : body_(std::move(body)) {}
    using IObservable<T>::Subscribe;
    Subscription Subscribe(Observer<T> observer) override { return body_(std::move(observer)); }

private:
    Body body_;
};

// T cannot be deduced from Body, so callers name it. std::function needs a copyable callable, so
// whatever a body captures must be copyable.
template <class T>
ObservablePtr<T> MakeObservable(typename FunctionObservable<T>::Body body) {
    return std::make_shared<FunctionObservable<T>>(std::move(body));
}

}  // namespace detail

// Each value mapped through `map`.
template <class T, class Map, class U = std::decay_t<std::invoke_result_t<Map, const T&>>>
ObservablePtr<U> Select(ObservablePtr<T> source, Map map) {
    return detail::MakeObservable<U>(
        [source = std::move(source), map = std::move(map)](Observer<U> observer) {
            auto link = std::make_shared<detail::OperatorLink>();
            auto out = std::make_shared<Observer<U>>(std::move(observer));
            link->Hold(source->Subscribe(Observer<T>{[link, out, map](const T& value) {
                                                         // map is not run for an ended subscription or a
                                                         // subscriber without onNext. With a doubling map, 3
                                                         // arrives as 6.
                                                         if (link->Alive() && out->onNext) {
                                                             out->onNext(map(value));
                                                         }
                                                     },
                                                     [link, out] {
                                                         if (link->Alive() && out->onCompleted) {
                                                             out->onCompleted();
                                                         }
                                                     }}));
            return detail::OperatorLink::Handle(link);
        });
}

// Values equal (ValueEquals) to the one delivered just before are dropped.
template <class T>
ObservablePtr<T> DistinctUntilChanged(ObservablePtr<T> source) {
    return detail::MakeObservable<T>([source = std::move(source)](Observer<T> observer) {
        auto link = std::make_shared<detail::OperatorLink>();
        auto out = std::make_shared<Observer<T>>(std::move(observer));
        // Belongs to one subscription and starts empty, so the first value passes: 1, 1, 2, 1 is
        // delivered as 1, 2, 1. It is updated before the delivery, so a value arriving from inside
        // onNext is compared with the one being delivered.
        auto last = std::make_shared<std::optional<T>>();
        link->Hold(source->Subscribe(Observer<T>{[link, out, last](const T& value) {
                                                     if (!link->Alive() ||
                                                         (*last && ValueEquals<T>{}(**last, value))) {
                                                         return;
                                                     }
                                                     *last = value;
                                                     if (out->onNext) {
                                                         out->onNext(value);
                                                     }
                                                 },
                                                 [link, out] {
                                                     if (link->Alive() && out->onCompleted) {
                                                         out->onCompleted();
                                                     }
                                                 }}));
        return detail::OperatorLink::Handle(link);
    });
}

namespace detail {

// The latest value of each source; once every source has delivered one, any new value
// delivers the combination. Completes when every source has completed.
template <class U, class Combine, class... Ts>
ObservablePtr<U> CombineLatestOf(Combine combine, ObservablePtr<Ts>... sources) {
    return MakeObservable<U>(
        [combine = std::move(combine), ... sources = std::move(sources)](Observer<U> observer) {
            struct State {
                std::tuple<std::optional<Ts>...> latest;
                std::size_t completed = 0;
            };
            auto link = std::make_shared<OperatorLink>();
            auto out = std::make_shared<Observer<U>>(std::move(observer));
            auto state = std::make_shared<State>();
            auto emit = [link, out, state, combine] {
                if (!link->Alive() || !out->onNext) {
                    return;
                }
                // An optional is empty until its source delivers, and dereferencing it in the
                // combine step would be undefined.
                const bool ready =
                    std::apply([](const auto&... v) { return (v.has_value() && ...); }, state->latest);
                if (ready) {
                    // The combination is computed before onNext runs, so a source that changes
                    // from inside onNext cannot alter the value being delivered.
                    out->onNext(std::apply([&](const auto&... v) { return combine(*v...); }, state->latest));
                }
            };
            auto complete = [link, out, state] {
                // Of two sources, the first completion counts 1 and passes nothing on; the second
                // counts 2 and completes the subscriber, even if no combination was ever
                // delivered.
                if (link->Alive() && ++state->completed == sizeof...(Ts) && out->onCompleted) {
                    out->onCompleted();
                }
            };
            auto subscribeAt = [&]<std::size_t I, class T>(std::integral_constant<std::size_t, I>,
                                                           const ObservablePtr<T>& source) {
                link->Hold(source->Subscribe(Observer<T>{[state, emit](const T& value) {
                                                             std::get<I>(state->latest) = value;
                                                             emit();
                                                         },
                                                         complete}));
            };
            // The comma fold subscribes left to right. For two cells holding 1 and 2, the first
            // stores 1 and waits; the second stores 2 and delivers combine(1, 2) before Subscribe
            // has returned a handle.
            [&]<std::size_t... Is>(std::index_sequence<Is...>) {
                (subscribeAt(std::integral_constant<std::size_t, Is>{}, sources), ...);
            }
            (std::index_sequence_for<Ts...>{});
            return OperatorLink::Handle(link);
        });
}

}  // namespace detail

// Sources that change together still deliver separately: from (1, 2), both moving to 3 with a
// first gives combine(3, 2), then combine(3, 3).
template <class A, class B, class Combine,
          class U = std::decay_t<std::invoke_result_t<Combine, const A&, const B&>>>
ObservablePtr<U> CombineLatest(ObservablePtr<A> a, ObservablePtr<B> b, Combine combine) {
    return detail::CombineLatestOf<U, Combine, A, B>(std::move(combine), std::move(a), std::move(b));
}

// A change of one source reuses the stored values of the other two: from (1, 2, 3), b becoming 5
// gives combine(1, 5, 3).
template <class A, class B, class C, class Combine,
          class U = std::decay_t<std::invoke_result_t<Combine, const A&, const B&, const C&>>>
ObservablePtr<U> CombineLatest(ObservablePtr<A> a, ObservablePtr<B> b, ObservablePtr<C> c, Combine combine) {
    return detail::CombineLatestOf<U, Combine, A, B, C>(std::move(combine), std::move(a), std::move(b),
                                                        std::move(c));
}

}  // namespace Quor::Reactive

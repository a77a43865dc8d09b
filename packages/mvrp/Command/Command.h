#pragma once

#include <type_traits>
#include <utility>

#include "mvrp/Command/ICommand.h"
#include "reactive/Event.h"

namespace Quor::MVRP::Command {

// The base of every command: Execute runs ExecuteImpl only when CanExecute is true.
// TInterface is the command contract (ICommand or one derived from it).
template <class TInterface = ICommand>
class CommandBase : public TInterface {
    static_assert(std::is_base_of_v<ICommand, TInterface>);

public:
    Reactive::HandlerId SubscribeCanExecuteChanged(CommandChangeNotification handler) override {
        return canExecuteChanged_.Add(std::move(handler));
    }
    void UnsubscribeCanExecuteChanged(Reactive::HandlerId id) override { canExecuteChanged_.Remove(id); }

    void Execute() override {
        if (CanExecute()) {
            ExecuteImpl();
        }
    }
    bool CanExecute() override { return true; }
    using TInterface::CanExecute;
    using TInterface::Execute;

protected:
    virtual void ExecuteImpl() = 0;

    // Handlers ask CanExecute again; the event may come when nothing changed. Where the
    // interface declares it too (a globe action command), this overrides it.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
    void NotifyCanExecuteChanged() {
        if (!canExecuteChanged_.Empty()) {
            canExecuteChanged_.Raise(static_cast<ICommand&>(*this));
        }
    }
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

private:
    Reactive::Event<ICommand&> canExecuteChanged_;
};

using Command = CommandBase<ICommand>;

// A command with a parameter: Value holds the parameter of the call in progress and the
// type's default between calls. A command that overrides CanExecute() should also say
// `using CommandOf<T>::CanExecute;` so the parameterised form stays visible on it.
template <class TParam, class TInterface = ICommandOf<TParam>>
class CommandOf : public CommandBase<TInterface> {
public:
    void Execute(TParam param) override {
        Value = std::move(param);
        CommandBase<TInterface>::Execute();
        Value = TParam{};
    }
    bool CanExecute(TParam param) override {
        Value = std::move(param);
        bool result = this->CanExecute();
        Value = TParam{};
        return result;
    }
    using CommandBase<TInterface>::CanExecute;
    using CommandBase<TInterface>::Execute;

protected:
    TParam Value{};
};

}  // namespace Quor::MVRP::Command

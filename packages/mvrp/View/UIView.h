#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>

#include "mvrp/Command/ICommand.h"
#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Model/TextForm.h"
#include "reactive/Event.h"

namespace Quor::MVRP::View {

// What a view binds a command to: anything that reports clicks.
class IButton {
public:
    virtual ~IButton() = default;
    virtual Reactive::HandlerId AddClickListener(std::function<void()> listener) = 0;
    virtual void RemoveClickListener(Reactive::HandlerId id) = 0;
};

// A view that owns buttons and binds labelled commands to them.
class UIView {
public:
    class CommandAction {
    public:
        explicit CommandAction(Command::ICommand* command) : _command(command) {}
        // Runs the command when it can execute (Execute checks once more).
        void Invoke() const {
            if (_command != nullptr && _command->CanExecute()) {
                _command->Execute();
            }
        }

    private:
        Command::ICommand* _command;
    };

    virtual ~UIView() = default;

    // The command must outlive its registration.
    CommandAction RegisterCommand(const std::string& label, Command::ICommand& command) {
        if (_commands.contains(label)) {
            throw Exceptions::QuorMVRPException("Tried to add more than one Command under the label " + label + " in " +
                                                Model::DemangledTypeName(typeid(*this)));
        }
        auto& entry = _commands.emplace(label, Entry{CommandAction(&command), nullptr, 0}).first->second;
        return entry.action;
    }

    void AddCommandToButton(IButton& button, const std::string& label, Command::ICommand& command) {
        RegisterCommand(label, command);
        auto& entry = _commands.at(label);
        entry.button = &button;
        CommandAction action = entry.action;
        entry.listener = button.AddClickListener([action] { action.Invoke(); });
    }

    void RemoveCommandFromButton(IButton& button, const std::string& label) {
        auto it = _commands.find(label);
        if (it == _commands.end()) {
            return;
        }
        if (it->second.button == &button) {
            button.RemoveClickListener(it->second.listener);
        }
        _commands.erase(it);
    }

private:
    struct Entry {
        CommandAction action;
        IButton* button;
        Reactive::HandlerId listener;
    };
    std::map<std::string, Entry> _commands;
};

}  // namespace Quor::MVRP::View

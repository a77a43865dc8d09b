/*
 * Binds commands to click sources under text labels, one command to a label. Registering stores a
 * pointer to the command in a map, and attaching it to a button also subscribes a click listener
 * that runs the command. Both are undone by label. The map holds raw pointers to commands and
 * buttons, so the view owns neither.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeinfo>

#include "mvrp/Command/ICommand.h"
#include "mvrp/Exceptions/QuorMVRPException.h"
#include "mvrp/Model/TextForm.h"
#include "reactive/Fwd.h"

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
        explicit CommandAction(Command::ICommand* command) : command_(command) {}
        // Runs the command when it can execute (Execute checks once more).
        void Invoke() const {
            if (command_ != nullptr && command_->CanExecute()) {
                command_->Execute();
            }
        }

    private:
        Command::ICommand* command_;
    };

    virtual ~UIView() = default;

    // The command must outlive its registration.
    CommandAction RegisterCommand(const std::string& label, Command::ICommand& command) {
        if (commands_.contains(label)) {
            // typeid of *this gives the derived view's type, so the message names the concrete
            // view.
            throw Exceptions::QuorMVRPException("Tried to add more than one Command under the label " +
                                                label + " in " + Model::DemangledTypeName(typeid(*this)));
        }
        // The button stays null for a command registered without one, so removal then has no
        // listener to drop.
        auto& entry = commands_.emplace(label, Entry{CommandAction(&command), nullptr, 0}).first->second;
        return entry.action;
    }

    void AddCommandToButton(IButton& button, const std::string& label, Command::ICommand& command) {
        // Registering first means that a duplicate label throws before the button gets a listener.
        RegisterCommand(label, command);
        auto& entry = commands_.at(label);
        entry.button = &button;
        CommandAction action = entry.action;
        // The listener keeps its own copy of the action, so it does not depend on the map entry
        // staying in place.
        entry.listener = button.AddClickListener([action] { action.Invoke(); });
    }

    void RemoveCommandFromButton(IButton& button, const std::string& label) {
        // An unknown label is ignored, so a second removal does nothing.
        auto it = commands_.find(label);
        if (it == commands_.end()) {
            return;
        }
        if (it->second.button == &button) {
            button.RemoveClickListener(it->second.listener);
        }
        commands_.erase(it);
    }

private:
    struct Entry {
        CommandAction action;
        IButton* button;
        Reactive::HandlerId listener;
    };
    std::map<std::string, Entry> commands_;
};

}  // namespace Quor::MVRP::View

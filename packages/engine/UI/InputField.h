#pragma once

#include <memory>
#include <string>

#include "engine/UI/Selectable.h"

namespace Quorvel::Engine::UI {

class Image;
class Label;

// A one-line text entry (the newsletter's e-mail field). Pressing it selects it and begins
// an edit (pressing it again after an edit ended begins another): typed text goes in at the caret (control
// characters are dropped, at most CharacterLimit code points when that is above 0), Backspace and Delete
// remove the code point before and after the caret, Left, Right, Home and End move the caret, Return (or
// keypad Enter) ends the edit and raises Submitted, Escape ends it and puts back the text it began with;
// losing the selection ends it too. ValueChanged reports each change of the text, EditEnded the text when an
// edit ends. The text label shows the text, the placeholder shows while it is empty; the caret graphic (a
// child of the text label) stands before the caret's character while editing. Main thread only.
class InputField final : public Selectable {
public:
    const std::string& Text() const { return text_; }
    // Replaces the text (clipped to the limit) and raises ValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);
    // Caret position in code points from the start.
    int CaretPosition() const { return caret_; }
    bool IsEditing() const { return editing_; }

    Label* TextLabel() const;
    void SetTextLabel(Label* label);
    Graphic* Placeholder() const;
    void SetPlaceholder(Graphic* placeholder);
    Image* Caret() const;
    void SetCaret(Image* caret);

    Quor::Reactive::Event<const std::string&>& ValueChanged() { return valueChanged_; }
    Quor::Reactive::Event<const std::string&>& EditEnded() { return editEnded_; }
    Quor::Reactive::Event<const std::string&>& Submitted() { return submitted_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view text) override;
    void OnKeyDown(KeyCode key) override;

private:
    void BeginEdit();
    void Changed(bool notify);
    void EndEdit();
    void Show() const;

    std::string text_;
    std::string original_;
    int limit_ = 0;
    int caret_ = 0;
    bool editing_ = false;
    std::weak_ptr<Component> label_;
    std::weak_ptr<Component> placeholder_;
    std::weak_ptr<Component> caretGraphic_;
    Quor::Reactive::Event<const std::string&> valueChanged_;
    Quor::Reactive::Event<const std::string&> editEnded_;
    Quor::Reactive::Event<const std::string&> submitted_;
};

}  // namespace Quorvel::Engine::UI

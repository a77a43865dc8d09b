/*
 * Edits one line of UTF-8 text and mirrors it into a label, a placeholder and a caret graphic.
 * Selecting or pressing the field opens an edit through BeginEdit, typed text and keys then change
 * the text or the caret, and EndEdit closes it. Text changes pass through Changed, which refreshes
 * the visuals before raising the event. The caret counts code points while the string is cut by
 * bytes, so Offsets translates between them, and the caret must stay within 0 and the code point
 * count.
 */
#include "engine/UI/InputField.h"

#include <algorithm>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Font.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"

namespace Quorvel::Engine::UI {

namespace {

template <class T>
T* Locked(const std::weak_ptr<Component>& weak) {
    // The field does not own its graphics. One that is marked destroyed but still held elsewhere
    // also gives nullptr. The unchecked cast relies on each setter storing only its own type.
    auto c = weak.lock();
    return c && !c->IsDestroyed() ? static_cast<T*>(c.get()) : nullptr;
}

std::weak_ptr<Component> Weak(Component* c) {
    return c ? c->weak_from_this() : std::weak_ptr<Component>();
}

// Byte offsets of the code points of UTF-8 text, and its end.
std::vector<std::size_t> Offsets(const std::string& text) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < text.size();) {
        offsets.push_back(i);
        Font::NextCodePoint(text, i);
    }
    // The extra end entry makes a caret after the last character a valid index: "aé" gives 0, 1,
    // 3, which is two code points.
    offsets.push_back(text.size());
    return offsets;
}

int CodePoints(const std::string& text) {
    return static_cast<int>(Offsets(text).size()) - 1;
}

// The text cut to `limit` code points (0: no limit).
std::string Clipped(std::string text, int limit) {
    if (limit > 0) {
        const auto offsets = Offsets(text);
        if (static_cast<int>(offsets.size()) - 1 > limit) {
            text.resize(offsets[static_cast<std::size_t>(limit)]);
        }
    }
    return text;
}

}  // namespace

void InputField::SetText(std::string text) {
    text = Clipped(std::move(text), limit_);
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    // A shorter text may leave the caret past its end, and later edits index the offsets with it.
    caret_ = std::min(caret_, CodePoints(text_));
    Changed(true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Clipped(std::move(text), limit_);
    caret_ = std::min(caret_, CodePoints(text_));
    Changed(false);
}

void InputField::SetCharacterLimit(int limit) {
    limit_ = std::max(0, limit);
    // Setting the text again clips it to the new limit; ValueChanged is raised only if that
    // shortened it.
    SetText(text_);
}

Label* InputField::TextLabel() const {
    return Locked<Label>(label_);
}
void InputField::SetTextLabel(Label* label) {
    label_ = Weak(label);
    Show();
}
Graphic* InputField::Placeholder() const {
    return Locked<Graphic>(placeholder_);
}
void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = Weak(placeholder);
    Show();
}
Image* InputField::Caret() const {
    return Locked<Image>(caretGraphic_);
}
void InputField::SetCaret(Image* caret) {
    caretGraphic_ = Weak(caret);
    Show();
}

void InputField::Changed(bool notify) {
    Show();
    if (notify) {
        valueChanged_.Raise(text_);
    }
}

void InputField::Show() const {
    if (Label* label = TextLabel()) {
        label->SetText(text_);
    }
    if (Graphic* placeholder = Placeholder()) {
        placeholder->SetEnabled(text_.empty());
    }
    Image* caret = Caret();
    if (!caret) {
        return;
    }
    // Done before the early return below, so that ending an edit hides the caret.
    caret->SetEnabled(editing_);
    Label* label = TextLabel();
    auto* caretRect = caret->GetGameObject().GetComponent<RectTransform>();
    const auto* labelRect = label ? label->GetGameObject().GetComponent<RectTransform>() : nullptr;
    if (!editing_ || !caretRect || !labelRect || caret->GetGameObject().Parent() != &label->GetGameObject()) {
        return;
    }
    // The caret is a child of the label, anchored at the label's pivot (the origin of the
    // label's character layout): it stands where the caret's character begins.
    const auto& characters = label->Characters();
    const Geometry::Rect r = labelRect->LastRect();
    const glm::vec2 pivot = labelRect->Pivot();
    // With characters, the caret takes the pen position of the one it precedes, or the end of the
    // last. An empty label has none, so its alignment decides: left-aligned, 200 wide with pivot
    // 0.5 gives -100.
    float x = 0.0f;
    if (caret_ < static_cast<int>(characters.size())) {
        x = characters[static_cast<std::size_t>(caret_)].PenX;
    } else if (!characters.empty()) {
        x = characters.back().PenX + characters.back().Advance;
    } else if (label->Horizontal() == HorizontalAlignment::Left) {
        x = -pivot.x * r.width;
    } else if (label->Horizontal() == HorizontalAlignment::Right) {
        x = (1.0f - pivot.x) * r.width;
    }
    caretRect->SetAnchors(pivot, pivot);
    // Anchored at the pivot, the caret needs this offset to reach mid-height: height 40 with
    // pivot.y 0 gives 20.
    caretRect->SetAnchoredPosition(glm::vec2(x, (0.5f - pivot.y) * r.height));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // If the press has just selected the field, OnSelect may have begun the edit already, and
    // BeginEdit then returns at once. For a field that was still selected, this call is what
    // starts the next edit.
    if (IsSelectedNow()) {
        BeginEdit();
    }
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    BeginEdit();
}

void InputField::BeginEdit() {
    if (editing_ || !IsInteractable()) {
        return;
    }
    editing_ = true;
    // Kept for Escape to put back; later changes during the edit leave it alone.
    original_ = text_;
    caret_ = CodePoints(text_);
    Show();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    EndEdit();
}

void InputField::EndEdit() {
    if (!editing_) {
        return;
    }
    // Cleared before the event, so a listener that causes a deselect does not end the edit twice.
    editing_ = false;
    Show();
    editEnded_.Raise(text_);
}

void InputField::OnTextInput(std::string_view typed) {
    if (!editing_ || !IsInteractable()) {
        return;
    }
    std::string insert;
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t start = i;
        const char32_t c = Font::NextCodePoint(typed, i);
        if (c < 0x20 || c == 0x7F || c == U'\uFFFD') {
            continue;
        }
        // Copies the typed bytes as they came, without encoding the code point again.
        insert.append(typed.substr(start, i - start));
    }
    if (limit_ > 0) {
        const int room = limit_ - CodePoints(text_);
        insert = Clipped(std::move(insert), std::max(room, 0));
        // Clipped reads a limit of 0 as no limit, so a full field would otherwise take the whole
        // input. With limit 5 and 3 code points present, room is 2 and "abc" goes in as "ab".
        if (room <= 0) {
            insert.clear();
        }
    }
    if (insert.empty()) {
        return;
    }
    const auto offsets = Offsets(text_);
    text_.insert(offsets[static_cast<std::size_t>(caret_)], insert);
    caret_ += CodePoints(insert);
    Changed(true);
}

void InputField::OnKeyDown(KeyCode key) {
    if (!editing_ || !IsInteractable()) {
        return;
    }
    const auto offsets = Offsets(text_);
    const int count = static_cast<int>(offsets.size()) - 1;
    switch (key) {
        case KeyCode::Backspace:
            if (caret_ > 0) {
                // Removes all bytes of the code point before the caret: in "aé" with the caret at
                // 2, two bytes from offset 1. The offsets were taken before the erase.
                text_.erase(offsets[static_cast<std::size_t>(caret_ - 1)],
                            offsets[static_cast<std::size_t>(caret_)] -
                                offsets[static_cast<std::size_t>(caret_ - 1)]);
                --caret_;
                Changed(true);
            }
            break;
        case KeyCode::Delete:
            if (caret_ < count) {
                text_.erase(offsets[static_cast<std::size_t>(caret_)],
                            offsets[static_cast<std::size_t>(caret_ + 1)] -
                                offsets[static_cast<std::size_t>(caret_)]);
                Changed(true);
            }
            break;
        case KeyCode::LeftArrow:
            caret_ = std::max(0, caret_ - 1);
            Show();
            break;
        case KeyCode::RightArrow:
            caret_ = std::min(count, caret_ + 1);
            Show();
            break;
        case KeyCode::Home:
            caret_ = 0;
            Show();
            break;
        case KeyCode::End:
            caret_ = count;
            Show();
            break;
        case KeyCode::Return:
        case KeyCode::KeypadEnter:
            // EditEnded is therefore raised before Submitted.
            EndEdit();
            submitted_.Raise(text_);
            break;
        case KeyCode::Escape:
            // The old text returns before the edit ends, so ValueChanged comes first and EditEnded
            // reports the restored text.
            if (text_ != original_) {
                text_ = original_;
                caret_ = std::min(caret_, CodePoints(text_));
                Changed(true);
            }
            EndEdit();
            break;
        default:
            break;
    }
}

}  // namespace Quorvel::Engine::UI

/*
 * Text changes follow one pattern: build the new string through text_edit, store it, refresh the
 * label and placeholder, then raise onValueChanged, so handlers see a field already up to date.
 * Typing and keys act only between BeginEditing and EndEditing, which keep editing_ in step with
 * the field the Interface module holds.
 */
#include "engine/ui/input_field.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_edit.hpp"

namespace engine::ui {

// A copy keeps its text and rules; the label and placeholder belong to the original tree.
InputField::InputField(const InputField& other)
    : Cloneable(other), IPointerClickHandler(other), text_(other.text_),
      contentType_(other.contentType_), characterLimit_(other.characterLimit_) {}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling ends the edit like a cancel: onEndEdit is raised, onSubmit is not.
    if (editing_) EndEditing(false);
}

void InputField::SetText(std::string text) {
    std::string kept = text_edit::Append({}, text, contentType_, characterLimit_);
    if (kept == text_) return;
    text_ = std::move(kept);
    Refresh();
    onValueChanged.Raise(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    Refresh();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Refresh();
}

bool InputField::BeginEditing() {
    if (!IsInteractable()) return false;
    if (editing_) return true;
    editing_ = true;
    runtime().Module<Interface>().SetEditing(this);
    return true;
}

void InputField::EndEditing(bool submitted) {
    if (!editing_) return;
    // Cleared first, so that the SetEditing call below, or a handler calling back in, meets the
    // early return instead of ending the edit twice.
    editing_ = false;
    // When another field takes over, Interface has already stored it before ending this one, and
    // that entry must stay.
    if (auto* ui = runtime().FindModule<Interface>(); ui && ui->editingField() == this)
        ui->SetEditing(nullptr);
    if (submitted) onSubmit.Raise(text_);
    onEndEdit.Raise(text_);
}

void InputField::Type(std::string_view utf8) {
    if (!editing_) return;
    std::string kept = text_edit::Append(text_, utf8, contentType_, characterLimit_);
    if (kept == text_) return;
    text_ = std::move(kept);
    Refresh();
    onValueChanged.Raise(text_);
}

void InputField::Key(EditKey key) {
    if (!editing_) return;
    switch (key) {
    case EditKey::Backspace:
        if (!text_.empty()) {
            text_ = text_edit::RemoveLast(text_);
            Refresh();
            onValueChanged.Raise(text_);
        }
        break;
    case EditKey::Submit:
        EndEditing(true);
        break;
    case EditKey::Cancel:
        EndEditing(false);
        break;
    }
}

void InputField::OnPointerClick(const PointerEventData& /*data*/) {
    BeginEditing();
}

void InputField::Refresh() {
    if (Text* label = textComponent_.Get()) label->SetText(text_);
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

} // namespace engine::ui

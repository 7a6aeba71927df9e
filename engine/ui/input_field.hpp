#pragma once
// A one-line text entry. A click on a usable field starts editing; while editing, text and
// editing keys from the platform (through Interface::QueueText / QueueKey) change it; Submit
// ends editing and raises onSubmit, a press anywhere else (or Cancel) ends editing without it.
// The field shows its text in textComponent, or the placeholder while the text is empty.

#include "engine/events/event.hpp"
#include "engine/ui/selectable.hpp"

#include <string>

namespace engine::ui {

class Text;

enum class ContentType { Standard, IntegerNumber };
enum class EditKey { Backspace, Submit, Cancel };

class InputField final : public Cloneable<InputField, Selectable>, public IPointerClickHandler {
  public:
    InputField() = default;
    InputField(const InputField& other);

    void OnDisable() override;

    const std::string& text() const { return text_; }
    // Trimmed to the character limit and the content type; raises onValueChanged when it changed.
    void SetText(std::string text);

    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type) { contentType_ = type; }
    // Most characters (UTF-8 code points) kept; 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isEditing() const { return editing_; }
    // Starts editing if the field is usable; false when it is not.
    bool BeginEditing();
    // Ends editing; raises onEndEdit (and onSubmit first when submitted).
    void EndEditing(bool submitted);

    // Appends typed text (UTF-8) while editing; characters the content type refuses are dropped.
    void Type(std::string_view utf8);
    void Key(EditKey key);

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    void OnPointerClick(const PointerEventData& data) override;

  private:
    void Refresh();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool editing_ = false;
};

} // namespace engine::ui

#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

class Image;
class Text;

// A one-line text box: a click focuses it, typed text goes in at the caret, Backspace,
// Delete, Left, Right, Home and End edit and move, Return (or a press elsewhere) ends the
// edit. The caret blinks while focused. Text is UTF-8; the caret moves by whole characters.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class ContentType { Standard, IntegerNumber };

    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters; 0 for no limit
    Color caretColor{0.1f, 0.1f, 0.1f, 1.0f};
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string_view value);
    bool isFocused() const { return focused_; }
    // Byte offset of the caret in text(), always on a character boundary.
    size_t caretPosition() const { return caret_; }
    void ActivateInputField();
    void DeactivateInputField();

    // Applies typed text and editing keys as the keyboard gives them (Update does this).
    void Type(std::string_view utf8);
    void PressKey(std::string_view key);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    std::string TypeName() const override { return "InputField"; }

  protected:
    void Start() override;
    void Update() override;

  private:
    void Refresh();
    void PlaceCaret();

    std::string text_;
    size_t caret_ = 0;
    bool focused_ = false;
    double blinkStart_ = 0.0;
    Image* caretImage_ = nullptr;
};

}  // namespace Engine::UI

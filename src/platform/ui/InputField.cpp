/*
 * Edits a line of UTF-8 text held with a caret that is a byte offset into it. Focus comes from a
 * click or from the event system's selection, and while it lasts Update feeds typed text to Type
 * and key presses to PressKey. Changes end in Refresh, which copies the text to the label, shows
 * or hides the placeholder and places the caret. Caret moves and cuts go through the boundary
 * helpers, so that no multi-byte character is split.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/engine/FrameDemand.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/scene2d/RenderAssets.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine::UI {

namespace {
constexpr double kBlinkSeconds = 0.53;

// UTF-8 bytes after the first of a character have the form 10xxxxxx: in C3 A9 the second byte is
// one, the first is not.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Steps back at least one byte, then on to the character's first byte. In the bytes 61 C3 A9,
// going back from 3 skips A9 and gives 1.
size_t PreviousBoundary(const std::string& s, size_t at) {
    if (at == 0) {
        return 0;
    }
    size_t i = at - 1;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(s[i]))) {
        --i;
    }
    return i;
}

size_t NextBoundary(const std::string& s, size_t at) {
    if (at >= s.size()) {
        return s.size();
    }
    size_t i = at + 1;
    while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) {
        ++i;
    }
    return i;
}

// Counts code points, not bytes, so a letter followed by a combining mark counts as two.
size_t CharacterCount(std::string_view s) {
    size_t n = 0;
    for (const char c : s) {
        n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    }
    return n;
}
}  // namespace

void InputField::Start() {
    // The caret is a thin bar placed after the character before it.
    GameObject* caret = GameObject::Create("Caret", transform());
    auto* rt = caret->AddComponent<RectTransform>();
    rt->Place({0.0f, 0.5f}, {0.0f, 0.0f}, {4.0f, 40.0f});
    caretImage_ = caret->AddComponent<Image>();
    caretImage_->raycastTarget = false;
    caretImage_->SetColor(caretColor);
    caretImage_->SetEnabled(false);
    // Runs last because PlaceCaret needs `caretImage_` to be set.
    Refresh();
}

void InputField::SetText(std::string_view value) {
    std::string next(value);
    // A limit of 0 or less means no limit. The loop advances whole characters, so the cut never
    // falls inside one.
    if (characterLimit > 0) {
        size_t kept = 0;
        size_t count = 0;
        while (kept < next.size() && count < static_cast<size_t>(characterLimit)) {
            kept = NextBoundary(next, kept);
            ++count;
        }
        next.resize(kept);
    }
    const bool changed = next != text_;
    text_ = std::move(next);
    caret_ = std::min(caret_, text_.size());
    // The old offset may land in the middle of a character of the new text, so it moves back to
    // that character's start.
    while (caret_ > 0 && caret_ < text_.size() &&
           IsContinuation(static_cast<unsigned char>(text_[caret_]))) {
        --caret_;
    }
    Refresh();
    if (changed) {
        onValueChanged.Raise(text_);
    }
}

void InputField::ActivateInputField() {
    // Makes repeated calls harmless: a click selects the field, whose OnSelect activates it, and
    // then activates it directly. The direct call matters when there is no event system or the
    // field was already selected.
    if (focused_ || !IsInteractable()) {
        return;
    }
    focused_ = true;
    caret_ = text_.size();
    blinkStart_ = Time::realtimeSinceStartup();
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the event is raised, so a listener that deactivates the field again returns
    // at the check and onEndEdit is not raised twice.
    focused_ = false;
    Refresh();
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    if (EventSystem* system = EventSystem::current()) {
        system->SetSelectedGameObject(gameObject());
    }
    ActivateInputField();
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::Type(std::string_view utf8) {
    if (!focused_ || utf8.empty()) {
        return;
    }
    std::string accepted;
    for (const char c : utf8) {
        if (c == '\n' || c == '\r' || c == '\t') {
            continue;
        }
        // A minus sign passes only as the very first character: with the caret at 0 before "5",
        // typing "-3" gives "-35".
        if (contentType == ContentType::IntegerNumber &&
            !((c >= '0' && c <= '9') || (c == '-' && caret_ == 0 && accepted.empty()))) {
            continue;
        }
        accepted += c;
    }
    if (characterLimit > 0) {
        // Capping the count at the limit keeps the unsigned subtraction from wrapping: 7
        // characters under a limit of 5 leave room for 0.
        const size_t room = static_cast<size_t>(characterLimit) -
                            std::min(CharacterCount(text_), static_cast<size_t>(characterLimit));
        size_t kept = 0;
        size_t count = 0;
        while (kept < accepted.size() && count < room) {
            kept = NextBoundary(accepted, kept);
            ++count;
        }
        accepted.resize(kept);
    }
    if (accepted.empty()) {
        return;
    }
    text_.insert(caret_, accepted);
    caret_ += accepted.size();
    blinkStart_ = Time::realtimeSinceStartup();
    Refresh();
    onValueChanged.Raise(text_);
}

void InputField::PressKey(std::string_view key) {
    if (!focused_) {
        return;
    }
    blinkStart_ = Time::realtimeSinceStartup();
    if (key == "Backspace" && caret_ > 0) {
        const size_t from = PreviousBoundary(text_, caret_);
        text_.erase(from, caret_ - from);
        caret_ = from;
        onValueChanged.Raise(text_);
    } else if (key == "Delete" && caret_ < text_.size()) {
        text_.erase(caret_, NextBoundary(text_, caret_) - caret_);
        onValueChanged.Raise(text_);
    } else if (key == "Left") {
        caret_ = PreviousBoundary(text_, caret_);
    } else if (key == "Right") {
        caret_ = NextBoundary(text_, caret_);
    } else if (key == "Home") {
        caret_ = 0;
    } else if (key == "End") {
        caret_ = text_.size();
    } else if (key == "Return" || key == "Keypad Enter" || key == "Escape") {
        // Clearing the selection normally deactivates the field through OnDeselect, and the call
        // below then does nothing. That call covers a field that has focus without being the
        // selected object.
        if (EventSystem* system = EventSystem::current();
            system != nullptr && system->currentSelectedGameObject() == gameObject()) {
            system->SetSelectedGameObject(nullptr);
        }
        DeactivateInputField();
        return;
    }
    Refresh();
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) {
        return;
    }
    // Typed text goes in before the keys are handled, so a Return in the same frame ends the edit
    // with that text included.
    Type(Input::inputString());
    for (const char* key : {"Backspace", "Delete", "Left", "Right", "Home", "End", "Return",
                            "Keypad Enter", "Escape"}) {
        // Focus is checked for each key, as handling an earlier one can end the edit.
        if (Input::GetKeyDown(key) && focused_) {
            PressKey(key);
        }
    }
    if (!focused_ || caretImage_ == nullptr) {
        return;
    }
    const double elapsed = Time::realtimeSinceStartup() - blinkStart_;
    // Shown for one period, hidden for the next. At 0.6 s the caret is hidden, and the next frame
    // is asked for in 0.53 - 0.07 = 0.46 s, when it changes again. Typing and keys reset
    // `blinkStart_`, so it shows right after them.
    const bool visible = std::fmod(elapsed, 2 * kBlinkSeconds) < kBlinkSeconds;
    if (visible != caretImage_->enabled()) {
        caretImage_->SetEnabled(visible);
    }
    FrameDemand::RequestFrameIn(kBlinkSeconds - std::fmod(elapsed, kBlinkSeconds));
}

void InputField::Refresh() {
    if (textComponent != nullptr) {
        textComponent->SetText(text_);
    }
    if (placeholder != nullptr) {
        placeholder->SetEnabled(text_.empty() && !focused_);
    }
    PlaceCaret();
    FrameDemand::RequestFrame();
}

void InputField::PlaceCaret() {
    if (caretImage_ == nullptr) {
        return;
    }
    caretImage_->SetEnabled(focused_);
    if (!focused_ || textComponent == nullptr) {
        return;
    }
    // The caret sits where the text before it ends, inside the label's rectangle.
    const RectTransform* label = textComponent->rectTransform();
    const RectTransform* own = GetComponent<RectTransform>();
    auto* caretRect = caretImage_->GetComponent<RectTransform>();
    if (label == nullptr || own == nullptr || caretRect == nullptr) {
        return;
    }
    float before = 0.0f;
    // Measures the text before the caret in the label's own font, weight and size; any difference
    // from these would shift the caret away from the letters.
    if (caret_ > 0) {
        Render::TextStyle style;
        style.font = textComponent->font;
        style.bold = textComponent->bold;
        style.sizePx = textComponent->fontSize;
        before = static_cast<float>(
            RenderAssets::Fonts().Layout(text_.substr(0, caret_), style).Measure().width);
    }
    const Rect labelRect = label->ScreenRect();
    const Rect ownRect = own->ScreenRect();
    // Turns the label's position into an offset from the field's left edge: label at 110, field at
    // 100 and 30 of text before the caret give 40.
    const float x = labelRect.xMin() - ownRect.xMin() + before;
    caretRect->Place({0.0f, 0.5f}, {x, 0.0f}, {4.0f, textComponent->fontSize * 1.15f});
}

}  // namespace Engine::UI

// Widget rules that do not need a pointer: slider values, toggle groups, text editing.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/WidgetFactory.h"

namespace {

using namespace Engine::UI;

// Drives single widgets through their own methods and checks the values, the events and the linked
// parts that result. Each test creates its widget under a canvas from Root, and those that listen
// record events in local lists. Frames run only where a test calls Step, which is also how queued
// keys reach the input field.
class WidgetsTest : public UiTest::UiFixture {
  protected:
    // Calls CreateCanvas each time, so a test whose widgets share one parent keeps the result, as
    // the toggle test does.
    Engine::Transform* Root() { return WidgetFactory::CreateCanvas("Canvas")->transform(); }
};

TEST_F(WidgetsTest, SliderClampsRoundsAndMovesItsFillAndHandle) {
    Slider* slider = WidgetFactory::CreateSlider(Root(), "Volume");
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> heard;
    // The subscription is declared after the list it writes to, so it is destroyed first.
    Engine::Subscription sliderHeard =
        slider->onValueChanged.Subscribe([&](float v) { heard.push_back(v); });
    struct Case {
        bool whole;
        float set;
        float expected;
    };
    // Each expected value differs from the one before, so each step must raise one event. The
    // event carries the corrected value: setting 12 reports 10, and 6.6 with whole numbers reports
    // 7.
    for (const Case& c :
         {Case{false, 2.5f, 2.5f}, Case{false, 12.0f, 10.0f}, Case{false, -3.0f, 0.0f},
          Case{true, 6.4f, 6.0f}, Case{true, 6.6f, 7.0f}}) {
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 10.0f, 0.0f, 6.0f, 7.0f}));
    slider->SetValue(7.0f);  // unchanged: no event
    EXPECT_EQ(heard.size(), 5u);
    // The position is the value's share of the range, (7 - 0) / (10 - 0) = 0.7, and the fill's
    // right edge and the handle both follow it.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.7f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.7f);
    slider->SetValueWithoutNotify(3.0f);
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    Engine::Transform* root = Root();
    auto* group = root->gameObject()->AddComponent<ToggleGroup>();
    Toggle* a = WidgetFactory::CreateToggle(root, "A", "Sound");
    Toggle* b = WidgetFactory::CreateToggle(root, "B", "Music");
    a->group = group;
    b->group = group;
    a->SetIsOn(true);
    Step();
    // Nothing switches a off directly; the group has to do it when b goes on.
    b->SetIsOn(true);
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    PointerEventData data;
    b->OnPointerClick(data);  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    // With this allowed, the same click that was refused above may leave the group with none on.
    group->allowSwitchOff = true;
    b->OnPointerClick(data);
    EXPECT_FALSE(b->isOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, DisabledButtonStaysSilent) {
    Button* button = WidgetFactory::CreateButton(Root(), "Play", "Play");
    int clicks = 0;
    std::vector<std::string> sounds;
    Engine::Subscription buttonHeard = button->onClick.Subscribe([&] { ++clicks; });
    // The sound event belongs to the Button class, not to one button, so the listener is attached
    // without naming an instance.
    auto sound =
        Button::OnClickSound().Subscribe([&](const std::string& s) { sounds.push_back(s); });
    button->Press();
    button->SetInteractable(false);
    // This second press must add neither a click nor a sound, so both records stay at one.
    button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Click"}));
}

TEST_F(WidgetsTest, InputFieldEditsWholeCharactersAtTheCaret) {
    // Created before the field is used, for the queued keys at the end of the test.
    Engine::GameObject* events = WidgetFactory::EnsureEventSystem();
    ASSERT_NE(events, nullptr);
    InputField* field = WidgetFactory::CreateInputField(Root(), "Name", "Your name");
    field->characterLimit = 6;
    std::vector<std::string> ended;
    Engine::Subscription fieldHeard =
        field->onEndEdit.Subscribe([&](const std::string& s) { ended.push_back(s); });
    Step();
    field->Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->enabled());

    field->ActivateInputField();
    EXPECT_FALSE(field->placeholder->enabled());
    field->Type("Zoë");
    EXPECT_EQ(field->text(), "Zoë");
    field->PressKey("Backspace");  // removes the two-byte ë at once
    EXPECT_EQ(field->text(), "Zo");
    // The caret goes to the front, the new character makes it "¡Zo" with the caret after it, Right
    // moves past the Z, and Delete takes the o that follows.
    field->PressKey("Home");
    field->Type("¡");
    field->PressKey("Right");
    field->PressKey("Delete");
    EXPECT_EQ(field->text(), "¡Z");
    // Two characters are there already, so four of the eight fit. Counting bytes would stop one
    // sooner, as ¡ takes two in UTF-8.
    field->Type("abcdefgh");  // the limit counts characters, not bytes
    EXPECT_EQ(field->text(), "¡Zabcd");
    EXPECT_EQ(field->textComponent->text(), "¡Zabcd");

    // Keys and typed text arrive through the frame's input.
    field->PressKey("End");
    // A queued key does nothing until the next Step, so the text is checked only after it.
    Engine::Input::QueueKey("Backspace", true);
    Step();
    EXPECT_EQ(field->text(), "¡Zabc");
    Engine::Input::QueueKey("Return", true);
    Step();
    EXPECT_FALSE(field->isFocused());
    // Exactly one entry: the edits before Return must not raise the event.
    EXPECT_EQ(ended, (std::vector<std::string>{"¡Zabc"}));
}

TEST_F(WidgetsTest, IntegerFieldTakesDigitsOnly) {
    InputField* field = WidgetFactory::CreateInputField(Root(), "Level", "1");
    field->contentType = InputField::ContentType::IntegerNumber;
    Step();
    field->ActivateInputField();
    // Characters are judged one by one instead of the whole text being refused: the leading minus
    // and the digits stay, while the a and the point drop out.
    field->Type("-1a2.5");
    EXPECT_EQ(field->text(), "-125");
}

}  // namespace

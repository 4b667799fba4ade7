#pragma once

#include <chrono>

namespace trimorra::ui {

// What the board window asks about assistive technology: whether any is listening, and a
// steady clock to time the commands it sends. The program uses the real one; tests say both.
class AssistiveTechnology {
public:
    virtual bool IsListening() = 0;
    virtual std::chrono::milliseconds Now() = 0;

protected:
    ~AssistiveTechnology() = default;
};

// The accessibility bus's word on a listener (a screen reader or another client has switched
// accessibility on, AccessibilityBusStatus) and the process's steady clock; one for the whole
// program, made with the first window.
AssistiveTechnology& SystemAssistiveTechnology();

}  // namespace trimorra::ui

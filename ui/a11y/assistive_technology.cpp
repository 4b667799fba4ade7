/*
 * Answers for the running program: listening comes from the bus status flags, time from the steady
 * clock.
 */
#include "a11y/assistive_technology.h"

#include "a11y/accessibility_bus.h"

namespace trimorra::ui {

namespace {

class System final : public AssistiveTechnology {
public:
    bool IsListening() override { return status_.IsOn(); }
    // Counts from an arbitrary start, so only differences between two readings mean anything.
    std::chrono::milliseconds Now() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }

private:
    AccessibilityBusStatus status_;
};

}  // namespace

AssistiveTechnology& SystemAssistiveTechnology() {
    static System system;
    return system;
}

}  // namespace trimorra::ui

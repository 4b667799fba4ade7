/*
 * Answers through one shared object, from Qt's accessibility switch and the steady clock.
 */
#include "a11y/assistive_technology.h"

#include <QAccessible>

namespace trimorra::ui {

namespace {

class System final : public AssistiveTechnology {
public:
    bool IsListening() override { return QAccessible::isActive(); }
    // Only the difference between two readings means anything, since a steady clock has no
    // calendar epoch.
    std::chrono::milliseconds Now() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

}  // namespace

AssistiveTechnology& SystemAssistiveTechnology() {
    static System system;
    return system;
}

}  // namespace trimorra::ui

#pragma once

#include <QObject>

class QWidget;

namespace trimorra::ui {

class AssistiveTechnology;

// The board window's accessible description, which a screen reader reads out each time the
// window becomes active: the whole explanation of the board until the window has once been
// active with assistive technology listening, then a short introduction naming the button that
// has the keyboard focus. It is told once per start, and after an ending or a secondary window
// the player knows where a click command would land.
class BoardIntroduction final : public QObject {
public:
    BoardIntroduction(QWidget& window, AssistiveTechnology& technology);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Update();

    QWidget& window_;
    AssistiveTechnology& technology_;
    bool heard_ = false;  // the whole explanation has been read out once
};

}  // namespace trimorra::ui

#pragma once

#include <QWidget>

namespace trimorra::ui {

// A straight grid line, solid, in the window-text colour, filling its footprint, which the
// window's layout table gives. It takes no clicks.
class GridLine : public QWidget {
    Q_OBJECT

public:
    explicit GridLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace trimorra::ui

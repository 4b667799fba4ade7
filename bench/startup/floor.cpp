// The toolkit's floor for the start-up benchmark: a bare Qt Widgets window as big as the
// board window, at the same place, with the same pictures, 18 hidden picture labels and
// three icon buttons, but no game behind it. A click anywhere in it shows or hides the X
// label of the cell nearest to the click, so its click-to-screen time can be measured
// the same way as the game's.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "pictures.h"
#include "window_frame.h"

namespace {

using trimorra::ui::Picture;

constexpr trimorra::ui::WindowFrame kFrame = {
    "Trimorra floor", {4095, 2190, 4905, 5085}, trimorra::ui::Border::FixedSingle, true};

// Client pixels of the board's grid: column and row tops, and the step between them.
constexpr std::array<int, 3> kColumns = {8, 112, 216};
constexpr std::array<int, 3> kRows = {8, 104, 200};
constexpr int kColumnStep = 104;
constexpr int kRowStep = 96;

struct ButtonPlace {
    int left;
    Picture picture;
    const char* tip;
};
constexpr std::array<ButtonPlace, 3> kButtons = {{
    {8, Picture::InfoIcon, "Infos"},
    {40, Picture::HelpIcon, "Aide"},
    {288, Picture::QuitIcon, "Quitter"},
}};
constexpr int kButtonTop = 296;

class FloorWindow : public QWidget {
public:
    FloorWindow() {
        trimorra::ui::ApplyFrame(*this, kFrame);
        for (std::size_t i = 0; i < 9; ++i) {
            const int left = kColumns[i % 3];
            const int top = kRows[i / 3];
            AddLabel(Picture::MarkO, left, top);
            xLabels_[i] = AddLabel(Picture::MarkX, left + 8, top);
        }
        for (const ButtonPlace& place : kButtons) {
            auto* button = new QPushButton(this);
            button->setGeometry(place.left, kButtonTop, 33, 41);
            button->setIcon(trimorra::ui::ButtonIcon(place.picture));
            button->setIconSize(QSize(32, 32));
            button->setToolTip(QString::fromUtf8(place.tip));
        }
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.drawPixmap(
            0, 0, trimorra::ui::LoadPicture(Picture::BoardBackground, devicePixelRatioF()));
        const QColor ink = palette().color(QPalette::WindowText);
        for (int x : {112, 216}) {
            painter.fillRect(x - 1, 8, 3, 288, ink);
        }
        for (int y : {104, 200}) {
            painter.fillRect(8, y - 1, 312, 3, ink);
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        const QPoint at = event->position().toPoint();
        const int column = std::clamp((at.x() - kColumns[0]) / kColumnStep, 0, 2);
        const int row = std::clamp((at.y() - kRows[0]) / kRowStep, 0, 2);
        QLabel* x = xLabels_[static_cast<std::size_t>(row * 3 + column)];
        x->setVisible(!x->isVisible());
    }

private:
    QLabel* AddLabel(Picture picture, int left, int top) {
        auto* label = new QLabel(this);
        label->setPixmap(trimorra::ui::LoadPicture(picture, devicePixelRatioF()));
        label->setGeometry(left, top, 96, 90);
        label->hide();
        return label;
    }

    std::array<QLabel*, 9> xLabels_{};
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FloorWindow window;
    trimorra::ui::ShowFrame(window, kFrame);
    return QApplication::exec();
}

// The toolkit's floor for the start-up benchmark: a bare Qt Widgets window as big as the
// board window, at the same place, with the same pictures, 18 hidden picture labels and
// three icon buttons, but no game behind it. A click anywhere in it shows or hides the X
// label of the cell nearest to the click, so its click-to-screen time can be measured
// the same way as the game's. Every third click also opens a bare message box, as a click
// that ends a game does, and hides the X labels once it is answered. The first two buttons
// show a bare window of the size and place of the information and help windows.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "desktop/window_frame.h"
#include "help/help_layout.h"
#include "information/information_layout.h"
#include "widgets/pictures.h"

namespace {

using trimorra::ui::Picture;

constexpr trimorra::ui::WindowFrame kFrame = {
    "Trimorra floor", {4095, 2190, 4905, 5085}, trimorra::ui::Border::FixedSingle, true};

// Client pixels of the board's grid: column and row tops, and the step between them.
constexpr std::array<int, 3> kColumns = {8, 112, 216};
constexpr std::array<int, 3> kRows = {8, 104, 200};
constexpr int kColumnStep = 104;
constexpr int kRowStep = 96;

// The game's shortest ending comes with the player's third X.
constexpr int kClicksPerEnding = 3;

using trimorra::ui::WindowFrame;
// The bare windows that the first two buttons show, where the game's would stand.
constexpr WindowFrame kInfosFloor = {"Infos floor", trimorra::ui::kInformationFrame.client,
                                     trimorra::ui::kInformationFrame.border, false};
constexpr WindowFrame kHelpFloor = {"Help floor", trimorra::ui::kHelpFrame.client,
                                    trimorra::ui::kHelpFrame.border, true};

struct ButtonPlace {
    int left;
    Picture picture;
    const char* tip;
    const WindowFrame* shows;  // or none
};
constexpr std::array<ButtonPlace, 3> kButtons = {{
    {8, Picture::InfoIcon, "Infos", &kInfosFloor},
    {40, Picture::HelpIcon, "Aide", &kHelpFloor},
    {288, Picture::QuitIcon, "Quitter", nullptr},
}};
constexpr int kButtonTop = 296;

// A bare window in a frame, made on the first press of its button and shown again later.
class SecondaryFloor {
public:
    explicit SecondaryFloor(const WindowFrame& frame) : frame_(frame) {}

    void Show() {
        if (!window_) {
            window_ = std::make_unique<QWidget>();
            trimorra::ui::ApplyFrame(*window_, frame_);
        }
        trimorra::ui::ShowFrame(*window_, frame_);
    }

private:
    const WindowFrame& frame_;
    std::unique_ptr<QWidget> window_;
};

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
        // Each button's handler holds on to its window: no reallocation may move them.
        secondaries_.reserve(kButtons.size());
        for (const ButtonPlace& place : kButtons) {
            auto* button = new QPushButton(this);
            button->setGeometry(place.left, kButtonTop, 33, 41);
            button->setIcon(trimorra::ui::ButtonIcon(place.picture));
            button->setIconSize(QSize(32, 32));
            button->setToolTip(QString::fromUtf8(place.tip));
            if (place.shows != nullptr) {
                auto& secondary = secondaries_.emplace_back(*place.shows);
                connect(button, &QPushButton::clicked, this, [&secondary] { secondary.Show(); });
            }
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
        if (++clicks_ % kClicksPerEnding == 0) {
            Announce();
        }
    }

private:
    // Like the game's announcement: modal, one OK button, no icon; then an empty board.
    void Announce() {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Trimorra floor"),
                        QStringLiteral("La Partie est nulle."), QMessageBox::Ok, this);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
        for (QLabel* label : xLabels_) {
            label->hide();
        }
    }

    QLabel* AddLabel(Picture picture, int left, int top) {
        auto* label = new QLabel(this);
        label->setPixmap(trimorra::ui::LoadPicture(picture, devicePixelRatioF()));
        label->setGeometry(left, top, 96, 90);
        label->hide();
        return label;
    }

    std::array<QLabel*, 9> xLabels_{};
    std::vector<SecondaryFloor> secondaries_;
    int clicks_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FloorWindow window;
    trimorra::ui::ShowFrame(window, kFrame);
    return QApplication::exec();
}

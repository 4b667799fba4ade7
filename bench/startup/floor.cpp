// The toolkit's floor for the start-up benchmark: a bare Qt Widgets window as big as the
// board window, at the same place, with the same pictures, 18 hidden picture labels and
// three icon buttons, but no game behind it. A click anywhere in it shows or hides the X
// label of the cell nearest to the click, so its click-to-screen time can be measured
// the same way as the game's. Every third click also opens a bare message box, as a click
// that ends a game does, and hides the X labels once it is answered. The first two buttons
// show the floors of the information and help windows: plain windows of the same size and
// place holding the same widgets and texts at the toolkit's defaults (secondary_floor.h).
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "board/form1_layout.h"
#include "desktop/window_frame.h"
#include "help/help_layout.h"
#include "information/information_layout.h"
#include "secondary_floor.h"
#include "widgets/element_places.h"
#include "widgets/pictures.h"

namespace {

using trimorra::bench::SecondaryFloor;
using trimorra::ui::Picture;

using trimorra::ui::kForm1Places;

constexpr trimorra::ui::WindowFrame kFrame = {"Trimorra floor", trimorra::ui::kForm1Frame.client,
                                              trimorra::ui::kForm1Frame.border, true};

constexpr std::array<const char*, 9> kCells = {"a1", "a2", "a3", "b1", "b2",
                                               "b3", "c1", "c2", "c3"};

// Where the board window puts the named element, in client pixels.
QRect PlaceOf(const std::string& name) {
    return trimorra::ui::ToPixels(trimorra::ui::PlaceOf(kForm1Places, name.c_str()));
}

// The game's shortest ending comes with the player's third X.
constexpr int kClicksPerEnding = 3;

using trimorra::ui::WindowFrame;
// The windows that the first two buttons show, where the game's would stand.
constexpr WindowFrame kInfosFloor = {"Infos floor", trimorra::ui::kInformationFrame.client,
                                     trimorra::ui::kInformationFrame.border, false};
constexpr WindowFrame kHelpFloor = {"Help floor", trimorra::ui::kHelpFrame.client,
                                    trimorra::ui::kHelpFrame.border, true};

struct ButtonPlace {
    const char* name;  // the board window's button at the same place
    Picture picture;
    const char* tip;
    const WindowFrame* shows;  // or none
    SecondaryFloor::Kind kind;
};
constexpr std::array<ButtonPlace, 3> kButtons = {{
    {"Command2", Picture::InfoIcon, "Infos", &kInfosFloor, SecondaryFloor::Kind::Information},
    {"Command3", Picture::HelpIcon, "Aide", &kHelpFloor, SecondaryFloor::Kind::Help},
    {"Command1", Picture::QuitIcon, "Quitter", nullptr, SecondaryFloor::Kind::Help},
}};

class FloorWindow : public QWidget {
public:
    FloorWindow() : place_(trimorra::ui::ApplyFrame(*this, kFrame)) {
        for (std::size_t i = 0; i < kCells.size(); ++i) {
            const std::string cell = kCells[i];
            AddLabel(Picture::MarkO, PlaceOf(cell + "o"));
            xLabels_[i] = AddLabel(Picture::MarkX, PlaceOf(cell + "x"));
        }
        // Each button's handler holds on to its window: no reallocation may move them.
        secondaries_.reserve(kButtons.size());
        for (const ButtonPlace& place : kButtons) {
            auto* button = new QPushButton(this);
            button->setGeometry(PlaceOf(place.name));
            button->setIcon(trimorra::ui::ButtonIcon(place.picture));
            button->setIconSize(QSize(32, 32));
            button->setToolTip(QString::fromUtf8(place.tip));
            if (place.shows != nullptr) {
                auto& secondary = secondaries_.emplace_back(place.kind, *place.shows);
                connect(button, &QPushButton::clicked, this, [&secondary] { secondary.Show(); });
            }
        }
    }

    trimorra::ui::WindowPlace& place() const { return place_; }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.drawPixmap(
            0, 0, trimorra::ui::LoadPicture(Picture::BoardBackground, devicePixelRatioF()));
        const QColor ink = palette().color(QPalette::WindowText);
        for (const char* line : trimorra::ui::kLineNames) {
            painter.fillRect(PlaceOf(line), ink);
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel* x = xLabels_[NearestCell(event->position().toPoint())];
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

    // The cell whose area's middle is nearest to the point.
    static std::size_t NearestCell(QPoint at) {
        std::size_t nearest = 0;
        int best = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < kCells.size(); ++i) {
            const int distance = (PlaceOf(kCells[i]).center() - at).manhattanLength();
            if (distance < best) {
                best = distance;
                nearest = i;
            }
        }
        return nearest;
    }

    QLabel* AddLabel(Picture picture, const QRect& place) {
        auto* label = new QLabel(this);
        label->setPixmap(trimorra::ui::LoadPicture(picture, devicePixelRatioF()));
        label->setGeometry(place);
        label->hide();
        return label;
    }

    trimorra::ui::WindowPlace& place_;
    std::array<QLabel*, 9> xLabels_{};
    std::vector<SecondaryFloor> secondaries_;
    int clicks_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FloorWindow window;
    trimorra::ui::ShowFrame(window.place(), kFrame);
    return QApplication::exec();
}

#include "board/form1.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "a11y/board_introduction.h"
#include "a11y/screen_pixels.h"
#include "a11y/spoken_ending.h"
#include "a11y/spoken_notice.h"
#include "a11y/spoken_words.h"
#include "board/cell_accessible.h"
#include "board/cell_area.h"
#include "board/element_names.h"
#include "board/form1_layout.h"
#include "board/grid_line.h"
#include "board/picture_box.h"

namespace trimorra::ui {

namespace {

using Handler = void (Form1::*)();

// Indexed by cell, in board order.
constexpr std::array<Handler, kCellCount> kCellHandlers = {
    &Form1::a1_Click, &Form1::a2_Click, &Form1::a3_Click, &Form1::b1_Click, &Form1::b2_Click,
    &Form1::b3_Click, &Form1::c1_Click, &Form1::c2_Click, &Form1::c3_Click,
};

}  // namespace

// What lives for the span of one ending's box: the words it is read with, and the watch on how
// the player closes it.
struct Form1::ShownEnding {
    explicit ShownEnding(const Turn& turn) : spoken(EndingWords(turn)) {}

    SpokenEnding spoken;
    ClosingClickWatch closing;
};

Form1::Form1(Announcer& announcer, SecondaryWindows& windows, Clock& clock, Generator& generator,
             AssistiveTechnology& technology)
    : windows_(windows),
      game_(announcer, *this, clock, generator),
      notice_(new SpokenNotice(*this)),
      repeats_(technology) {
    setObjectName(QStringLiteral("Form1"));
    place_ = &ApplyFrame(*this, kForm1Frame);
    CreateCells();
    CreateLines();
    CreateButtons();
    PlaceAndStack(*this, kForm1Places);
    new BoardIntroduction(*this, technology);
    qApp->installEventFilter(this);
}

Form1::~Form1() = default;

void Form1::Open() {
    ShowFrame(*place_, kForm1Frame);
}

void Form1::a1_Click() {
    CellClick(Cell::a1);
}
void Form1::a2_Click() {
    CellClick(Cell::a2);
}
void Form1::a3_Click() {
    CellClick(Cell::a3);
}
void Form1::b1_Click() {
    CellClick(Cell::b1);
}
void Form1::b2_Click() {
    CellClick(Cell::b2);
}
void Form1::b3_Click() {
    CellClick(Cell::b3);
}
void Form1::c1_Click() {
    CellClick(Cell::c1);
}
void Form1::c2_Click() {
    CellClick(Cell::c2);
}
void Form1::c3_Click() {
    CellClick(Cell::c3);
}

void Form1::Command1_Click() {
    // Makes the event loop return with status 0; it does not end the process on the spot.
    QCoreApplication::exit(0);
}
void Form1::Command2_Click() {
    windows_.ShowInformation();
}
void Form1::Command3_Click() {
    windows_.ShowHelp();
}

// One rectangle of the region at a time: clipped to a single rectangle, Qt copies the picture's
// rows straight into the window. Clipped to a region of several (two cells that changed in one
// click), it takes its span-by-span path, handed to a pool of threads. At a fractional device
// pixel ratio a rectangle's edges can fall between device pixels, and the region is painted
// as a whole, as Qt rounds it.
void Form1::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QPixmap background = LoadPicture(Picture::BoardBackground, ratio);
    if (ratio != std::floor(ratio)) {
        painter.drawPixmap(0, 0, background);
        return;
    }
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        painter.drawPixmap(0, 0, background);
    }
}

void Form1::GameEnds(const Turn& turn) {
    ShowBoard();
    ending_ = std::make_unique<ShownEnding>(turn);
}

void Form1::TurnPlayed(const Turn& turn) {
    ShowBoard();
    if (turn.ending) {
        closing_click_ = ending_->closing.Result();
        ending_.reset();
        repeats_.Forget();
        // The box has spoken the ending; the empty board is told once the board window is
        // back from it.
        notice_->SayWhenActive(QString::fromUtf8(kNewGameWords));
    } else if (turn.play == Play::Refusal) {
        notice_->Say(RefusalWords(turn.cell));
    } else {
        notice_->Say(TurnWords(turn));
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        qobject_cast<CellArea*>(watched) == nullptr) {
        repeats_.Forget();
    }
    return false;
}

void Form1::Click(const CellArea& area, QPointF global) {
    if (repeats_.AdmitsClick(area.cell(), ScreenPoint(area, global), ScreenRect(area))) {
        (this->*kCellHandlers[Index(area.cell())])();
    }
}

void Form1::Press(const CellArea& area) {
    if (repeats_.AdmitsPress(area.cell())) {
        (this->*kCellHandlers[Index(area.cell())])();
    }
}

void Form1::CellClick(Cell cell) {
    game_.CellClick(cell);
}

void Form1::ShowBoard() {
    for (Cell cell : kBoardOrder) {
        const bool x = board().Shows(cell, Mark::X);
        const bool o = board().Shows(cell, Mark::O);
        x_pictures_[Index(cell)]->setShown(x);
        o_pictures_[Index(cell)]->setShown(o);
        areas_[Index(cell)]->SetShownMark(x   ? std::optional(Mark::X)
                                          : o ? std::optional(Mark::O)
                                              : std::nullopt);
    }
    NotifyCellNames(*this);
}

void Form1::CreateCells() {
    for (Cell cell : kBoardOrder) {
        auto* area = new CellArea(cell, closing_click_, this);
        areas_[Index(cell)] = area;
        connect(area, &CellArea::clicked, this,
                [this, area](QPointF global) { Click(*area, global); });
        connect(area, &CellArea::pressed, this, [this, area] { Press(*area); });

        auto* o = new PictureBox(Picture::MarkO, this);
        o->setObjectName(MarkPictureName(cell, Mark::O));
        o_pictures_[Index(cell)] = o;

        auto* x = new PictureBox(Picture::MarkX, this);
        x->setObjectName(MarkPictureName(cell, Mark::X));
        x_pictures_[Index(cell)] = x;
    }
}

void Form1::CreateLines() {
    for (const char* name : kLineNames) {
        (new GridLine(this))->setObjectName(QString::fromLatin1(name));
    }
}

void Form1::CreateButtons() {
    QWidget* previous = nullptr;
    for (const ButtonEntry& entry : kButtons) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setIcon(ButtonIcon(entry.picture));
        button->setIconSize(QSize(32, 32));  // the icons' own size: drawn unscaled
        button->setToolTip(QString::fromUtf8(entry.tooltip));
        // The button shows only an icon and has no text of its own for a screen reader to say.
        button->setAccessibleName(QString::fromUtf8(entry.tooltip));
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QPushButton::clicked, this, entry.click);
        if (previous == nullptr) {
            button->setFocus();
        } else {
            // Links one pair at a time: Command1 to Command2, then Command2 to Command3.
            setTabOrder(previous, button);
        }
        previous = button;
    }
}

}  // namespace trimorra::ui

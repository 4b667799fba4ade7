#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "a11y/repeat_filter.h"
#include "announcer.h"
#include "cell.h"
#include "ending/closing_click.h"
#include "game.h"
#include "random_draws.h"
#include "turn_listener.h"

class QPushButton;

namespace trimorra::ui {

class CellArea;
class PictureBox;
class SpokenNotice;
class WindowPlace;

// What the board window asks of the rest of the program: the information and help windows.
class SecondaryWindows {
public:
    virtual void ShowInformation() = 0;
    virtual void ShowHelp() = 0;

protected:
    ~SecondaryWindows() = default;
};

// The board window `Form1`: the background, the grid, the nine cell areas with their X and O
// pictures, and the information, help and quit buttons. It owns the game; its 18 mark pictures
// show exactly the game's board. It presents what each click came to as the game tells it: the
// marks, the words for assistive technology, and around the ending's box the guard against the
// double click that closes it.
class Form1 : public QWidget, private TurnListener {
    Q_OBJECT

public:
    // `technology` tells whether a screen reader listens, and times its repeated commands.
    Form1(Announcer& announcer, SecondaryWindows& windows, Clock& clock, Generator& generator,
          AssistiveTechnology& technology = SystemAssistiveTechnology());
    ~Form1() override;

    const Board& board() const { return game_.board(); }

    // Shows the board window at its place, or brings it to the front.
    void Open();

    void a1_Click();
    void a2_Click();
    void a3_Click();
    void b1_Click();
    void b2_Click();
    void b3_Click();
    void c1_Click();
    void c2_Click();
    void c3_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Any press of a mouse button off the cells breaks a screen reader's command off.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ShownEnding;

    // The ending, just before its announcement: the board with the deciding mark on screen, and
    // the box that opens read with the deciding turn and its line (SpokenEnding).
    void GameEnds(const Turn& turn) override;
    // The marks as the click left them, and what came of it for assistive technology: the turn,
    // a refusal, or after an ending the new game, once the player has closed the box. How the
    // box was closed guards the next press on a cell: a double click on its OK acts once.
    void TurnPlayed(const Turn& turn) override;

    // A click or a press on the cell's area, unless it repeats a screen reader's command.
    void Click(const CellArea& area, QPointF global);
    void Press(const CellArea& area);
    void CellClick(Cell cell);
    void ShowBoard();

    void CreateCells();
    void CreateLines();
    void CreateButtons();

    SecondaryWindows& windows_;
    WindowPlace* place_ = nullptr;
    Game game_;
    std::array<CellArea*, kCellCount> areas_{};
    std::array<PictureBox*, kCellCount> x_pictures_{};
    std::array<PictureBox*, kCellCount> o_pictures_{};
    SpokenNotice* notice_;
    ClosingClick closing_click_;  // how the last announcement was closed, for the cells
    RepeatFilter repeats_;
    std::unique_ptr<ShownEnding> ending_;  // while an ending's box is up
};

}  // namespace trimorra::ui

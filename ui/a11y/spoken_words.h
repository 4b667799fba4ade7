#pragma once

#include <QString>

#include "cell.h"
#include "turn.h"

namespace trimorra::ui {

// What the program tells assistive technology beyond the names of its elements, UTF-8: the
// board explained, each turn, a refused click, the end of a game and the opening of a new one.
// The information window's description is its own (InformationDescription).
// None of it appears on screen.

// Orca rebuilds what its flat review reads only when review is entered again (or the focus or the
// window changes), and no event of the board's makes it: the player is told to, in French Orca's
// own words ("curseur de balayage").
inline constexpr char kBoardDescription[] =
    "Plateau de trois cases sur trois, a1 à c3 : rangées a, b et c de haut en bas, colonnes 1, "
    "2 et 3 de gauche à droite. Vous jouez X, l'ordi répond O. Les cases restent hors du "
    "parcours au clavier : lisez-les avec le curseur de balayage de votre lecteur d'écran et "
    "cliquez sur une case pour y jouer. Chaque coup est annoncé. Après un coup, désactivez puis "
    "réactivez le curseur de balayage pour lire le plateau tel qu'il est devenu.";

// The board window once its description has been heard, naming the button that has the
// keyboard focus: a click command that the screen reader sends to the focus lands there.
inline constexpr char kBoardShortDescription[] = "Plateau a1 à c3, focus sur %1.";

inline constexpr char kNewGameWords[] = "Nouvelle partie : le plateau est vide.";

// A move or a pass: the player's cell, then the computer's answer if it made one ("Vous jouez
// b1. L'ordi joue a1.", "Vous passez, b1 est déjà à vous. L'ordi joue a1.").
QString TurnWords(const Turn& turn);

// A click on a cell that shows the computer's O, which plays nothing ("b1 est à l'ordi.").
QString RefusalWords(Cell cell);

// The turn that ended a game, which has its ending: its words, for a win or a loss the line of
// three ("Ligne a1, b2, c3."), then the outcome's own text.
QString EndingWords(const Turn& turn);

}  // namespace trimorra::ui

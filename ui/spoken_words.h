#pragma once

#include <QString>

#include "board.h"
#include "cell.h"

namespace trimorra::ui {

// What the program tells assistive technology beyond the names of its elements, UTF-8: the
// board explained, each turn, and the opening of a new game. None of it appears on screen.

inline constexpr char kBoardDescription[] =
    "Plateau de trois cases sur trois, a1 à c3 : rangées a, b et c de haut en bas, colonnes 1, "
    "2 et 3 de gauche à droite. Vous jouez X, l'ordi répond O. Les cases restent hors du "
    "parcours au clavier : lisez-les avec la revue à plat de votre lecteur d'écran et cliquez "
    "sur une case pour y jouer. Chaque coup est annoncé.";

inline constexpr char kNewGameWords[] = "Nouvelle partie : le plateau est vide.";

// The turn that a click on `played` made of `before`, when it ended no game: the player's cell,
// then the computer's answer ("Vous jouez b1. L'ordi joue a1."). Empty when the click changed
// nothing, which is a refused click.
QString TurnWords(Cell played, const Board& before, const Board& after);

// The information window read out on opening: its title, its author and its paragraph.
QString AboutDescription();

}  // namespace trimorra::ui

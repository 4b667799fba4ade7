#pragma once

namespace trimorra::ui {

// The help text, UTF-8, its line breaks stored as CR LF pairs (the text box shows each pair as
// one line break). Spelling as the game has always shown it.
inline constexpr char kHelpText[] =
    "La première des choses à faire pour devenir bon au jeu de trimorra est de toujours garder "
    "un esprit positif même devant l'échec. Il faut aussi apprendre a jouer pour le plaisir, pas "
    "seulement dans l'espoir de battre tous ses rivaux. Le trimorra est un jeu qui demande "
    "beaucoup de calme et de concentration. Je sugère donc à ceux qui espèrent faire de la "
    "compétition plus tard de faire de la relaxation, de la méditation et aussi du yoga chaque "
    "jour. \r\n"
    "Les principales stratégies sont:\r\n"
    "1: la méthode classique\r\n"
    "Vous placez simplement vos 'X' de manière à former une ligne de 3 'X'\r\n"
    "2:La contre attaque\r\n"
    "Quand l'opposant place deux 'O' de manière à former une ligne, vous devez placez votre 'X' "
    "au travers de manière a déjouer l'adversaire.\r\n"
    "3: La double attaque\r\n"
    "Essayez de placer vos 'X' de manière à ce que le jouer adverse ne puisse vous empêcher de "
    "faire une ligne. Pour faire cela, vous devez placer 3 'X' sur le jeu sans faire de ligne "
    "droite. Vous pouvez, par exemple, mettre un 'X' sur b2, puis sur a2, puis sur a3. "
    "L'opposant ne pouvant ainsi vous bloquer a un seul endroit, vous gagnerai la partie.\r\n"
    "Une fois ces stratégies de base aquises, vous serez en mesure de développer vos propre "
    "stratégie.\r\n"
    "Bonne chance =)\r\n";

}  // namespace trimorra::ui

#pragma once

namespace trimorra::ui {

// The texts of the information window, UTF-8. Line breaks are stored as CR LF pairs; the text
// boxes show each pair as one line break.

inline constexpr char kInformationTitle[] = "Trimorra   v1,2";

// The author is an invented person: the credit is the game's own, not anybody's real name.
inline constexpr char kInformationAuthor[] = "par Léo Trimorin";

inline constexpr char kInformationDescription[] =
    "Petit jeu très simple au premier coup d'oeil mais qui \r\n"
    "demande un esprit de stratégie bien développé, le \r\n"
    "trimorra reste sans contredit le jeu d'échecs \r\n"
    "improvisé par excellence. Mais ne perdez pas en \r\n"
    "tête que même les plus brillants joueurs de trimorra \r\n"
    "ne gagnent pas toujours! Alors si vous vous faites \r\n"
    "battre par votre ordi, ne perdez pas le moral... =)\r\n";

// A reserved example domain, so no real mailbox is ever named.
inline constexpr char kInformationContact[] =
    "Pour plus de renseignements ou pour des commentaires:\r\n"
    "leo.trimorin@example.org\r\n";

inline constexpr char kLadybirdTooltip[] = "Ne suis-je pas une jolie petite coccinelle?";

}  // namespace trimorra::ui

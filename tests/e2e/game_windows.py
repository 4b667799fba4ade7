"""The main window's buttons, and the information and help windows they open, as the tests
press and find them."""

from dataclasses import dataclass

QUIT_BUTTON = (288 + 16, 296 + 20)
INFO_BUTTON = (8 + 16, 296 + 20)
HELP_BUTTON = (40 + 16, 296 + 20)
MAIN_GEOMETRY = (273, 146, 327, 339)  # client area on the screen


@dataclass(frozen=True)
class Secondary:
    name: str
    title: str
    button: tuple  # on the main window
    ok: tuple  # on the window itself
    geometry: tuple  # client area on the screen
    skips_taskbar: bool


INFOS = Secondary("about", "Infos", INFO_BUTTON, (304 + 24, 176 + 20), (284, 237, 362, 226), True)
HELP = Secondary("aide", "aides (ou comment devenir meilleur)", HELP_BUTTON, (152 + 40, 200 + 12),
                 (251, 214, 395, 231), False)
SECONDARIES = (INFOS, HELP)

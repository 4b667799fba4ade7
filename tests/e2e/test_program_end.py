"""The game's end with the help window about: the quit button and the main window's close box
end the process with status 0, and no window of it stays on the screen."""

from trimorra_testing import game_session
from trimorra_testing.game_windows import HELP, QUIT_BUTTON
from trimorra_testing.game_session import GameTestCase
from trimorra_testing.processes import wait_until

# name, how the player ends the game, the help window at that moment
ENDINGS = (
    ("quit button, help shown", "quit", "shown"),
    ("quit button, help hidden by ok", "quit", "hidden"),
    ("close box, help shown", "close", "shown"),
    ("close box, help hidden by ok", "close", "hidden"),
    ("close box, help never opened", "close", "never opened"),
)


class ProgramEndTest(GameTestCase):
    def arrange_help(self, state):
        if state == "never opened":
            return
        self.session.click(self.main, *HELP.button)
        window = self.game.window(HELP.title)
        if state == "hidden":
            self.session.click(window, *HELP.ok)
            wait_until(lambda: not self.game.windows(HELP.title), "the help window hidden")

    def test_every_ending_ends_the_process_and_its_windows(self):
        for name, how, help_state in ENDINGS:
            with self.subTest(name):
                self.start_game()
                self.arrange_help(help_state)
                if how == "quit":
                    self.session.click(self.main, *QUIT_BUTTON)
                else:
                    self.session.close(self.main)
                self.assert_ends_with_status_0()


if __name__ == "__main__":
    game_session.main()

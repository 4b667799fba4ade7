"""What the end-to-end and accessibility tests, the tools and the start-up benchmark share,
imported by name (PYTHONPATH names testing/: ctest sets it for every test, tools/testing-python
for the scripts):

    processes       the one wait until something holds, and the one reaper of process groups
    sessions        the virtual X sessions: the only code that starts an X server, a window
                    manager, a compositor or a bus
    session_command the sessions from a shell: tools/x-session run, start and stop
    window_managers the managers and compositors a session can run, with their settings
    gnome_shell_windows  the extension through which a gnome-shell session tells its windows
    fonts           the font sets, written as fontconfig files of our own
    game_windows    where the game's windows and their elements stand, in pixels
    board_reading   the board's marks read from a picture of it
    game_session    the game in a session, as the end-to-end tests drive and watch it
    atspi           the assistive technology's side: a client of the accessibility bus
"""

# Helpers that add one test and register it with CTest. Each takes ENVIRONMENT entries, which
# come after the helper's own, so an entry there overrides the helper's for the same name.

find_package(GTest REQUIRED)

# Debian's own interpreter, which has Pillow (python3-pil) and the AT-SPI bindings (python3-gi,
# gir1.2-atspi-2.0); a python3 earlier on PATH may not.
set(TRIMORRA_E2E_PYTHON /usr/bin/python3 CACHE FILEPATH
    "Python with Pillow and the AT-SPI bindings that runs the end-to-end tests")
# The package that the Python tests, tools and benchmarks share (testing/trimorra_testing), found
# by name: every Python test runs with it on PYTHONPATH.
set(TRIMORRA_PYTHONPATH ${PROJECT_SOURCE_DIR}/testing)
set(TRIMORRA_TESTING_PYTHON ${CMAKE_COMMAND} -E env PYTHONPATH=${TRIMORRA_PYTHONPATH}
    PYTHONDONTWRITEBYTECODE=1 ${TRIMORRA_E2E_PYTHON})

# The window managers that the window-behaviour tests run under, each in a session of its own
# (trimorra_testing/window_managers.py knows them; tools/install-deps installs them).
set(TRIMORRA_WINDOW_MANAGERS openbox xfwm4 xfwm4-compositor kwin_x11 mutter metacity fluxbox
    icewm)
# The Wayland desktops, each a compositor whose Xwayland is the session's X server: GNOME
# Shell, mutter alone and KDE's KWin. The window hints and the behaviour of the windows that
# their input reaches run under each (tests/e2e/CMakeLists.txt).
set(TRIMORRA_WAYLAND_DESKTOPS gnome-shell mutter-wayland kwin_wayland)

# The font sets that the widget tests run under (trimorra_testing/fonts.py knows them;
# tools/install-deps installs their fonts). Each is written once, as a fonts.conf with a cache
# of its own, into the build tree; a widget test takes the first one unless it names another.
# The desktop set is the large one, thousands of faces, where a search for a missing face costs.
set(TRIMORRA_FONT_SETS dejavu noto liberation cantarell desktop)
foreach(font_set IN LISTS TRIMORRA_FONT_SETS)
    execute_process(
        COMMAND ${TRIMORRA_TESTING_PYTHON} -m trimorra_testing.fonts
            write ${font_set} ${PROJECT_BINARY_DIR}/fonts/${font_set}
        OUTPUT_VARIABLE TRIMORRA_FONTS_CONF_${font_set}
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
        COMMAND ${TRIMORRA_TESTING_PYTHON} -m trimorra_testing.fonts
            family ${font_set}
        OUTPUT_VARIABLE TRIMORRA_FONT_FAMILY_${font_set}
        OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${TRIMORRA_PYTHONPATH}/trimorra_testing/fonts.py)

# trimorra_add_gtest(NAME SOURCES file... [LIBS target...] [LABELS label...])
function(trimorra_add_gtest name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBS;LABELS")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main
        trimorra::warnings)
    add_test(NAME ${name} COMMAND ${name})
    if(ARG_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
    endif()
endfunction()

# trimorra_qtest_environment(VARIABLE FONT_SET)
# What a widget test runs in: the offscreen platform (no display is needed), scale 1, no
# accessibility bridge, the C locale, and the fonts of one set, whatever the machine has.
function(trimorra_qtest_environment variable font_set)
    set(${variable}
        "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=;QT_ACCESSIBILITY=0;LANG=C.UTF-8;LC_ALL=;LANGUAGE=;FONTCONFIG_FILE=${TRIMORRA_FONTS_CONF_${font_set}};FONTCONFIG_PATH="
        PARENT_SCOPE)
endfunction()

# trimorra_add_qtest(NAME SOURCES file... [LIBS target...] [LABELS label...]
#                    [ENVIRONMENT VAR=value...] [FONT_SETS set...])
# Without FONT_SETS the test runs once, under the first set of TRIMORRA_FONT_SETS; with them
# it runs once per set, as NAME_set, told the set's face in TRIMORRA_FONT_FAMILY.
function(trimorra_add_qtest name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBS;LABELS;ENVIRONMENT;FONT_SETS")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test trimorra::warnings)
    if(ARG_FONT_SETS)
        foreach(font_set IN LISTS ARG_FONT_SETS)
            set(environment "TRIMORRA_FONT_FAMILY=${TRIMORRA_FONT_FAMILY_${font_set}}")
            list(APPEND environment ${ARG_ENVIRONMENT})
            trimorra_register_qtest(${name}_${font_set} ${name} ${font_set} "${environment}"
                "${ARG_LABELS}")
        endforeach()
    else()
        list(GET TRIMORRA_FONT_SETS 0 font_set)
        trimorra_register_qtest(${name} ${name} ${font_set} "${ARG_ENVIRONMENT}"
            "${ARG_LABELS}")
    endif()
endfunction()

function(trimorra_register_qtest test target font_set environment labels)
    add_test(NAME ${test} COMMAND ${target})
    trimorra_qtest_environment(own ${font_set})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${own}" LABELS "ui;${labels}")
    if(environment)
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT ${environment})
    endif()
endfunction()

# trimorra_add_e2e_test(NAME SCRIPT file [ARGS arg...] [TIMEOUT seconds]
#                       [ENVIRONMENT VAR=value...] [LABELS label...])
# A Python script that runs the real game in an X session of its own (trimorra_testing.sessions),
# labelled e2e. Without LABELS it is also labelled no-sanitizer: the sanitizer build leaves it
# out, since the script does not use that build's game. A test that belongs to the sanitizer
# build names its own labels instead.
function(trimorra_add_e2e_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SCRIPT;TIMEOUT" "ARGS;ENVIRONMENT;LABELS")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 600)
    endif()
    if(NOT ARG_LABELS)
        set(ARG_LABELS no-sanitizer)
    endif()
    add_test(NAME ${name} COMMAND ${TRIMORRA_E2E_PYTHON} ${ARG_SCRIPT} ${ARG_ARGS})
    set_tests_properties(${name} PROPERTIES
        LABELS "e2e;${ARG_LABELS}"
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;PYTHONPATH=${TRIMORRA_PYTHONPATH}")
    if(ARG_ENVIRONMENT)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${ARG_ENVIRONMENT})
    endif()
endfunction()

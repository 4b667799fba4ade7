# Helpers that add one test and register it with CTest. Each takes ENVIRONMENT entries, which
# come after the helper's own, so an entry there overrides the helper's for the same name.

find_package(GTest REQUIRED)

# Debian's own interpreter, which has Pillow (python3-pil) and the AT-SPI bindings (python3-gi,
# gir1.2-atspi-2.0); a python3 earlier on PATH may not.
set(TRIMORRA_E2E_PYTHON /usr/bin/python3 CACHE FILEPATH
    "Python with Pillow and the AT-SPI bindings that runs the end-to-end tests")

# The window managers that the window-behaviour tests run under, each in a session of its own
# (tools/x_session.py knows them; tools/install-deps installs them).
set(TRIMORRA_WINDOW_MANAGERS openbox xfwm4 mutter metacity)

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

# trimorra_add_qtest(NAME SOURCES file... [LIBS target...] [LABELS label...]
#                    [ENVIRONMENT VAR=value...])
# Widget tests run on the offscreen platform: no display is needed.
function(trimorra_add_qtest name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBS;LABELS;ENVIRONMENT")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test trimorra::warnings)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=;QT_ACCESSIBILITY=0"
        LABELS "ui;${ARG_LABELS}")
    if(ARG_ENVIRONMENT)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${ARG_ENVIRONMENT})
    endif()
endfunction()

# trimorra_add_e2e_test(NAME SCRIPT file [ARGS arg...] [TIMEOUT seconds]
#                       [ENVIRONMENT VAR=value...])
# A Python script that runs the real game in an X session of its own (tools/x_session.py);
# never under the sanitizers, whose build it does not use.
function(trimorra_add_e2e_test name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "SCRIPT;TIMEOUT" "ARGS;ENVIRONMENT")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 180)
    endif()
    add_test(NAME ${name} COMMAND ${TRIMORRA_E2E_PYTHON} ${ARG_SCRIPT} ${ARG_ARGS})
    set_tests_properties(${name} PROPERTIES
        LABELS "e2e;no-sanitizer"
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
    if(ARG_ENVIRONMENT)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${ARG_ENVIRONMENT})
    endif()
endfunction()

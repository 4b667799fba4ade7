# Helpers that add one test executable and register it with CTest.

find_package(GTest REQUIRED)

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

# trimorra_add_qtest(NAME SOURCES file... [LIBS target...] [LABELS label...])
# Widget tests run on the offscreen platform: no display is needed.
function(trimorra_add_qtest name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBS;LABELS")
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test trimorra::warnings)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=;QT_ACCESSIBILITY=0"
        LABELS "ui;${ARG_LABELS}")
endfunction()

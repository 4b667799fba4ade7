# The information and help windows.
trimorra_add_qtest(information_window_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/information/information_window_test.cpp
    LIBS trimorra::ui_testing)
trimorra_add_qtest(help_window_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/help/help_window_test.cpp
    LIBS trimorra::ui_testing)
set_target_properties(information_window_test help_window_test PROPERTIES AUTOMOC ON)

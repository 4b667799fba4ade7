# The information and help windows.
trimorra_add_qtest(about_window_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/about_window_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/small_window_test.h
    LIBS trimorra::ui)
trimorra_add_qtest(help_window_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/help_window_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/small_window_test.h
    LIBS trimorra::ui)
set_target_properties(about_window_test help_window_test PROPERTIES AUTOMOC ON)

# Warnings for the project's own targets. CI turns them into errors with
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON; a developer's build only shows them.
add_library(trimorra_warnings INTERFACE)
add_library(trimorra::warnings ALIAS trimorra_warnings)
target_compile_options(trimorra_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wsign-conversion -Wold-style-cast -Wnon-virtual-dtor)

# Hardening for every build: stack protector, stack clash protection, control-flow protection,
# position-independent code and a read-only relocation table bound at start-up. That is more
# than Debian 12's dpkg-buildflags gives with hardening=+all (it has no stack clash or
# control-flow protection), and these flags only add to the ones a package build brings. Each
# flag is checked first, so a compiler or architecture without it builds all the same.

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "TRIMORRA_HAS${flag}" has_flag)
    check_cxx_compiler_flag(${flag} ${has_flag})
    if(${has_flag})
        add_compile_options(${flag})
    endif()
endforeach()

add_link_options(LINKER:-z,relro LINKER:-z,now)

# glibc's checked string and memory functions need the optimiser to know object sizes; without
# optimisation glibc only warns that the request does nothing. Left out under the sanitizers:
# the checked variants bypass AddressSanitizer's own interceptors, which see more. Left to the
# build when its flags or its compiler already choose a level (dpkg-buildflags' CPPFLAGS, a
# distribution's -D_FORTIFY_SOURCE=3, a compiler that defines it itself): a second definition
# could only lower that level or repeat it.
include(CheckCXXSourceCompiles)
if(NOT TRIMORRA_SANITIZE)
    set(CMAKE_REQUIRED_FLAGS -O2)
    check_cxx_source_compiles([[
#ifdef _FORTIFY_SOURCE
#error the build already chooses a level
#endif
int main() { return 0; }
]] TRIMORRA_FORTIFY_LEVEL_OPEN)
    unset(CMAKE_REQUIRED_FLAGS)
    if(TRIMORRA_FORTIFY_LEVEL_OPEN)
        add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
    endif()
endif()

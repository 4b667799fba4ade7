# The hardening Debian's dpkg-buildflags gives with hardening=+all on amd64, for every build:
# stack protector, stack clash protection, control-flow protection, position-independent code
# and a read-only relocation table bound at start-up. Each flag is checked first, so a compiler
# or architecture without it builds all the same.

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
# the checked variants bypass AddressSanitizer's own interceptors, which see more.
if(NOT TRIMORRA_SANITIZE)
    add_compile_options(
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

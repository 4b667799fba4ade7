# One switch for the sanitizer build: every target compiled and linked alike, and
# any finding ends the process, so a test that trips one fails.
if(TRIMORRA_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Desktop libraries behind src/platform: cairo draws, Pango lays out text (fonts through
# fontconfig), librsvg rasterises the SVG sprites, SDL2 opens the window and the audio device,
# libcurl carries the game's HTTP requests, libnotify posts the reminders on the desktop,
# libcrypto derives the sign-in stand-in's account tokens.
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGOCAIRO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)
pkg_check_modules(LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)

if(TARGET lotrix_platform)
    get_target_property(lotrix_platform_type lotrix_platform TYPE)
    if(lotrix_platform_type STREQUAL "INTERFACE_LIBRARY")
        target_link_libraries(lotrix_platform INTERFACE PkgConfig::CAIRO PkgConfig::PANGOCAIRO
                              PkgConfig::FONTCONFIG PkgConfig::RSVG PkgConfig::SDL2
                              PkgConfig::CURL PkgConfig::LIBNOTIFY PkgConfig::LIBCRYPTO)
    else()
        target_link_libraries(lotrix_platform PUBLIC PkgConfig::CAIRO PkgConfig::PANGOCAIRO
                              PkgConfig::FONTCONFIG PkgConfig::RSVG PkgConfig::SDL2
                              PkgConfig::CURL PkgConfig::LIBNOTIFY PkgConfig::LIBCRYPTO)
    endif()
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)

pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 freetype2 libcurl zlib libzip libcrypto)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)

target_link_libraries(ombrix_common INTERFACE fmt::fmt Threads::Threads)

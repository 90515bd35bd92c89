find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(PugiXml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(BaseLibraries REQUIRED IMPORTED_TARGET libcrypto icu-uc)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
                  sdl2 cairo pangocairo pangoft2 fontconfig libpng libjpeg libmpg123 libcurl icu-i18n)
pkg_check_modules(VideoLibraries REQUIRED IMPORTED_TARGET
                  libavcodec libavformat libavutil libswresample libswscale)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)

# The browser build, configured by emcmake: the same platform, game, scenes, art, console and GL
# renderer as the desktop, with the browser's canvas, input and storage in place of SDL2 and
# SQLite. Debian's emscripten brings no ports and must not see /usr/include (glibc's headers
# break it), so the header-only libraries are reached through a private folder of links.
set(VARNO_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${VARNO_WEB_INCLUDE})
foreach(dir glm nlohmann CLI stb spdlog fmt)
  file(CREATE_LINK /usr/include/${dir} ${VARNO_WEB_INCLUDE}/${dir} SYMBOLIC)
endforeach()

include(cmake/Warnings.cmake)
add_compile_options(-fexceptions
                    # <experimental/coroutine> is the only coroutine header of this libc++.
                    -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

add_library(varno_web_deps INTERFACE)
target_include_directories(varno_web_deps SYSTEM INTERFACE ${VARNO_WEB_INCLUDE}
                           ${VARNO_WEB_INCLUDE}/stb)
target_compile_definitions(varno_web_deps INTERFACE FMT_HEADER_ONLY SPDLOG_FMT_EXTERNAL)

# What only a desktop has: SQLite files and the SDL2 window.
set(VARNO_DESKTOP_ONLY ".*/src/platform/(Sqlite|ProfileDb|ProfileLoad|ProfileFiles|ProfileLock).*")

file(GLOB_RECURSE VARNO_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER VARNO_PLATFORM_SOURCES EXCLUDE REGEX ${VARNO_DESKTOP_ONLY})
add_library(varno_platform OBJECT ${VARNO_PLATFORM_SOURCES})
target_include_directories(varno_platform PUBLIC src)
target_compile_options(varno_platform PRIVATE ${VARNO_WARNINGS})
target_compile_definitions(varno_platform PUBLIC GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL
                           VARNO_VERSION="${PROJECT_VERSION}")
target_link_libraries(varno_platform PUBLIC varno_web_deps)

include(cmake/GameLibraries.cmake)

# The renderer and sound of the desktop, on WebGL 2 and the browser's OpenAL, and the browser's
# canvas, input and storage in place of the SDL2 window.
file(GLOB_RECURSE VARNO_BACKEND_SOURCES CONFIGURE_DEPENDS src/backend/gl/*.cpp
     src/backend/render/*.cpp src/backend/ui/*.cpp src/backend/audio/*.cpp src/backend/web/*.cpp)
add_library(varno_backend OBJECT ${VARNO_BACKEND_SOURCES})
target_compile_options(varno_backend PRIVATE ${VARNO_WARNINGS})
target_link_libraries(varno_backend PUBLIC varno_platform)

# The program around the game (command line, settings, console, the windowed frame) less what
# opens desktop files and windows; then the page's program itself.
file(GLOB VARNO_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER VARNO_APP_SOURCES EXCLUDE REGEX ".*/(main|GameSetup|HeadlessRunner|WindowedRunner)\\.cpp$")
add_library(varno_app OBJECT ${VARNO_APP_SOURCES})
target_compile_options(varno_app PRIVATE ${VARNO_WARNINGS})
target_link_libraries(varno_app PUBLIC varno_game)

set(VARNO_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
file(GLOB VARNO_WEB_SOURCES CONFIGURE_DEPENDS src/app/web/*.cpp)
add_executable(varno ${VARNO_WEB_SOURCES})
target_compile_options(varno PRIVATE ${VARNO_WARNINGS})
target_link_libraries(varno PRIVATE varno_app varno_game varno_art varno_backend varno_platform)
target_link_options(varno PRIVATE -lopenal -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  "--preload-file=${VARNO_FONT}@${VARNO_FONT}")

# The dense drive's frame as WebAssembly under node, against the same program built natively.
add_executable(varno-dense-frame EXCLUDE_FROM_ALL bench/dense-frame/main.cpp bench/DenseDrive.cpp)
target_include_directories(varno-dense-frame PRIVATE bench)
target_compile_options(varno-dense-frame PRIVATE ${VARNO_WARNINGS})
target_link_libraries(varno-dense-frame PRIVATE varno_app varno_game varno_platform)
target_link_options(varno-dense-frame PRIVATE -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1)

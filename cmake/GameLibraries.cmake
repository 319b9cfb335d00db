# The game and its art, the same for the desktop and the browser; both stand on varno_platform.
# The game: behaviours and scene content. An object library so that every class registers itself.
file(GLOB_RECURSE VARNO_GAME_SOURCES CONFIGURE_DEPENDS
     src/profile/*.cpp src/driving/*.cpp src/world/*.cpp src/missions/*.cpp src/menu/*.cpp
     src/services/*.cpp src/scenes/*.cpp)
list(FILTER VARNO_GAME_SOURCES EXCLUDE REGEX ".*/src/scenes/art/.*")
add_library(varno_game OBJECT ${VARNO_GAME_SOURCES})
target_compile_options(varno_game PRIVATE ${VARNO_WARNINGS})
target_link_libraries(varno_game PUBLIC varno_platform)

# The game's art: models, icons, widget look and sound clips made by code, handed to the back ends.
file(GLOB_RECURSE VARNO_ART_SOURCES CONFIGURE_DEPENDS src/scenes/art/*.cpp)
add_library(varno_art OBJECT ${VARNO_ART_SOURCES})
target_compile_options(varno_art PRIVATE ${VARNO_WARNINGS})
target_link_libraries(varno_art PUBLIC varno_platform)

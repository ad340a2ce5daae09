# The browser build (included by the top CMakeLists.txt with -DBOPLI_WEB=ON, configured with
# emcmake; scripts/web-build.sh does it all). The C libraries come from scripts/web-deps.sh,
# whose install prefixes are in CMAKE_PREFIX_PATH and CMAKE_FIND_ROOT_PATH; the header-only
# ones (nlohmann-json, fmt) are the machine's Debian headers. The game's resources are packed by
# a native build: BOPLI_WEB_NATIVE names its tree.
set(BOPLI_WEB_NATIVE "${CMAKE_SOURCE_DIR}/build" CACHE PATH
    "A native build tree: the resources it packed and its bopli-synth")
set(BOPLI_WEB_AUDIO_RATE 22050 CACHE STRING "Samples a second of the page's audio clips")
set(BOPLI_WEB_FONTS "/usr/share/fonts/truetype/comfortaa" CACHE PATH "The UI font's folder")

# emcc puts its own SDL 1 headers on the system include path: ours must come first.
set(CMAKE_NO_SYSTEM_FROM_IMPORTED ON)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Only these two folders of the machine's /usr/include: the rest is for the machine's libc.
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/web-headers)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(dir nlohmann fmt)
  file(CREATE_LINK /usr/include/${dir} ${WEB_HEADERS}/${dir} SYMBOLIC)
endforeach()
add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE ${WEB_HEADERS}
  ${CMAKE_SOURCE_DIR}/web/compat)
target_compile_definitions(web_headers INTERFACE FMT_HEADER_ONLY)
# The library gaps filled in every source; optimized code; the coroutines' symmetric transfer
# needs wasm tail calls (Chromium 112 and later). Clang warns where GCC does not of a member
# that hides a virtual overload (the popups' Init): the desktop build is the warning gate there.
target_compile_options(web_headers INTERFACE -O2 -mtail-call -Wno-overloaded-virtual
  "SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/LibraryGaps.h")

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
list(REMOVE_ITEM ENGINE_SOURCES ${BOPLI_DESKTOP_SOURCES})
add_library(bopli_engine STATIC ${ENGINE_SOURCES})
target_include_directories(bopli_engine PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(bopli_engine PUBLIC web_headers box2d::box2d SQLite::SQLite3 PNG::PNG
  SDL2_mixer::SDL2_mixer-static SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)
set_source_files_properties(engine/render/Rasterizer.cpp engine/render/CoverageFiller.cpp
  PROPERTIES COMPILE_OPTIONS -O3)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
add_library(bopli_game STATIC ${GAME_SOURCES})
target_link_libraries(bopli_game PUBLIC bopli_engine)
string(REPLACE "\\" "\\\\" BOPLI_DECODE_STRING_LITERAL "${BOPLI_DECODE_STRING}")
string(REPLACE "\"" "\\\"" BOPLI_DECODE_STRING_LITERAL "${BOPLI_DECODE_STRING_LITERAL}")
configure_file(game/core/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/game/core/BuildSettings.h @ONLY)
target_include_directories(bopli_game PUBLIC ${CMAKE_BINARY_DIR}/generated)

# The page: index.html, bopli.js and bopli.wasm (the program), bopli.data.js and bopli.data (the
# files it reads, packed apart so that new content does not link the program again).
add_executable(bopli app/GameApp.cpp app/LevelAlone.cpp web/BrowserMain.cpp)
target_link_libraries(bopli PRIVATE bopli_game)
target_link_options(bopli PRIVATE
  -O2 -mtail-call -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1 -lidbfs.js
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1
  # What SDL's audio calls from its JavaScript.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl-library-functions.json)
configure_file(web/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)

# The data: the native build's resources with the clips made again at a lower rate (half the
# download, and a band that still holds the game's sounds), the UI fonts at the paths the game
# reads them from, and the levels' timelines.
set(NATIVE_RESOURCES ${BOPLI_WEB_NATIVE}/resources)
file(GLOB_RECURSE WEB_RESOURCES CONFIGURE_DEPENDS ${NATIVE_RESOURCES}/*)
list(FILTER WEB_RESOURCES EXCLUDE REGEX "^${NATIVE_RESOURCES}/audio/")
file(GLOB LEVEL_SCRIPTS CONFIGURE_DEPENDS content/levels/*.script)
set(WEB_AUDIO ${CMAKE_BINARY_DIR}/web-audio)
set(WEB_SCRIPTS ${CMAKE_BINARY_DIR}/web-scripts)
set(FONT_DIR /usr/share/fonts/truetype/comfortaa)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/web-audio.written
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_AUDIO}
  COMMAND ${BOPLI_WEB_NATIVE}/bopli-synth ${WEB_AUDIO} --rate ${BOPLI_WEB_AUDIO_RATE}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/web-audio.written
  DEPENDS ${BOPLI_WEB_NATIVE}/bopli-synth
  COMMENT "Synthesizing the page's audio clips at ${BOPLI_WEB_AUDIO_RATE} Hz")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bopli.data ${CMAKE_BINARY_DIR}/bopli.data.js
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_SCRIPTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_SCRIPTS}
  COMMAND ${CMAKE_COMMAND} -E copy ${LEVEL_SCRIPTS} ${WEB_SCRIPTS}
  COMMAND ${Python3_EXECUTABLE} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py bopli.data
          --preload ${NATIVE_RESOURCES}@/resources ${WEB_AUDIO}@/resources/audio
          ${BOPLI_WEB_FONTS}/Comfortaa-Regular.ttf@${FONT_DIR}/Comfortaa-Regular.ttf
          ${BOPLI_WEB_FONTS}/Comfortaa-Bold.ttf@${FONT_DIR}/Comfortaa-Bold.ttf
          ${WEB_SCRIPTS}@/scripts
          --exclude ${NATIVE_RESOURCES}/audio --js-output=bopli.data.js --no-node
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  DEPENDS ${WEB_RESOURCES} ${CMAKE_BINARY_DIR}/web-audio.written ${LEVEL_SCRIPTS}
          ${BOPLI_WEB_FONTS}/Comfortaa-Regular.ttf ${BOPLI_WEB_FONTS}/Comfortaa-Bold.ttf
  COMMENT "Packing the page's data")
add_custom_target(web_data ALL DEPENDS ${CMAKE_BINARY_DIR}/bopli.data)

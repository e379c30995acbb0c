# The browser build's libraries and page. scripts/web.sh configures it with emcmake and
# TOYTOWN_WEB_DEPS, the prefix its SDL family was installed into.
set(TOYTOWN_WEB_DEPS "" CACHE PATH "Where scripts/web.sh installed the SDL family")
set(TOYTOWN_WEB_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc CACHE FILEPATH
  "The font with Chinese glyphs packed with the page")
# Named outright: emscripten's own SDL2 package file (its download-on-demand port) is found
# first otherwise.
list(PREPEND CMAKE_FIND_ROOT_PATH ${TOYTOWN_WEB_DEPS})
foreach(package SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype)
  set(${package}_DIR ${TOYTOWN_WEB_DEPS}/lib/cmake/${package} CACHE PATH "" FORCE)
endforeach()
set(nlohmann_json_DIR ${TOYTOWN_WEB_DEPS}/share/cmake/nlohmann_json CACHE PATH "" FORCE)
find_package(SDL2 REQUIRED CONFIG)
# SDL_image reads PNG with its own stb_image here, yet its package file asks for libpng
# all the same: an empty stand-in answers that.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
set(TOYTOWN_SDL_LIBS SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
  SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
# The content is packed into the page's data file under this folder.
set(TOYTOWN_CONTENT_DIR /content)
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/app/web/include)
# The coroutines come through that shim, and EM_ASM names its arguments $0, $1...
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
# emscripten's script optimiser, run by the link, needs Debian's acorn, which a node from
# elsewhere does not look for.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
# The readers catch the JSON library's exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The page: toytown.html (copied as it is) with the script, wasm and data file the link
# makes beside it.
function(toytown_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/app/web)
  set_target_properties(${target} PROPERTIES SUFFIX .js)
  configure_file(${web}/toytown.html ${CMAKE_BINARY_DIR}/toytown.html COPYONLY)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=[addRunDependency,removeRunDependency] -lidbfs.js
    # SDL's audio calls these from its script (the first starts sound at the first touch,
    # as browsers require); kept in a file, as their names start with a dollar sign.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.txt
    "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${TOYTOWN_WEB_FONT}@/fonts/font.ttc")
  # Packed at the link: any change to the content (the synthesised sounds too) links anew.
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${content})
endfunction()

# CMake knows no whole-archive linking for emscripten; its linker has it.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
  "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")

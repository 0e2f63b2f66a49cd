find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 glesv2 egl x11)
pkg_check_modules(Text REQUIRED IMPORTED_TARGET freetype2 harfbuzz fribidi)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Lzf REQUIRED IMPORTED_TARGET liblzf)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(Authoring REQUIRED IMPORTED_TARGET freetype2 pugixml vorbisenc vorbis ogg)
find_library(LODEPNG_LIBRARY lodepng REQUIRED)
find_library(UNIBREAK_LIBRARY unibreak REQUIRED)

# The game reads its fonts and icons where their packages put them.
list(TRANSFORM CMAKE_SYSTEM_PREFIX_PATH APPEND /share OUTPUT_VARIABLE share_dirs)
find_path(MANROPE_DIR Manrope-SemiBold.ttf PATHS ${share_dirs} PATH_SUFFIXES fonts/truetype/manrope fonts/TTF REQUIRED)
find_path(NOTO_DIR NotoSansArabic-Regular.ttf PATHS ${share_dirs} PATH_SUFFIXES fonts/truetype/noto fonts/noto REQUIRED)
find_path(ICON_DIR paint-bucket.svg PATHS ${share_dirs} PATH_SUFFIXES bootstrap-icons/svg REQUIRED)

# faceton_soname(VARIABLE PREFIX LIBRARY): the name under which the dynamic loader finds LIBRARY, one of those of the
# module that pkg_check_modules found as PREFIX.
function(faceton_soname variable prefix library)
  list(FILTER ${prefix}_LINK_LIBRARIES INCLUDE REGEX "/lib${library}\\.so$")
  if(NOT ${prefix}_LINK_LIBRARIES)
    message(FATAL_ERROR "pkg-config names no lib${library}.so for ${prefix}")
  endif()
  execute_process(COMMAND "${CMAKE_READELF}" -d "${${prefix}_LINK_LIBRARIES}" OUTPUT_VARIABLE dynamic
                  COMMAND_ERROR_IS_FATAL ANY)
  if(NOT dynamic MATCHES "\\(SONAME\\)[^[]*\\[([^]]+)\\]")
    message(FATAL_ERROR "${${prefix}_LINK_LIBRARIES} has no SONAME")
  endif()
  set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The game opens these at run time (LazyLibrary), where they are first needed or once its start is over, as mapping
# them before main would slow every start. It takes only their headers, which give each function its type.
faceton_soname(CURL_SONAME Curl curl)
faceton_soname(MIXER_SONAME Mixer SDL2_mixer)
faceton_soname(IMAGE_SONAME Image SDL2_image)
add_library(faceton_lazy_headers INTERFACE)
target_include_directories(faceton_lazy_headers SYSTEM INTERFACE ${Curl_INCLUDE_DIRS} ${Mixer_INCLUDE_DIRS}
                           ${Image_INCLUDE_DIRS})

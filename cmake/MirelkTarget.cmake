# Common settings for every target of the project.
function(mirelk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  # A switch on an enum that misses one of its values (a game added to GameId
  # and not to every choice made per game) stops the build, in every build.
  target_compile_options(${target} PRIVATE -Werror=switch)
  if(MIRELK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Engine code has no Qt: no moc or rcc passes over it.
function(mirelk_plain_cxx target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
endfunction()

# mirelk_engine_library(name SOURCES ... DEPENDS ...): a static engine library whose
# public headers live in the folder itself (included as "folder/header.h").
function(mirelk_engine_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  if(NOT ARG_SOURCES)
    message(FATAL_ERROR "${name}: no source files found")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  mirelk_plain_cxx(${name})
  mirelk_warnings(${name})
endfunction()

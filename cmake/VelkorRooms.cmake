# One library per room of cmake/rooms.txt, each linked only to the rooms its line names.

# velkor_room_target(ROOM OUT): the target name of a room, e.g. race/draw -> velkor_race_draw.
function(velkor_room_target room out)
  string(REPLACE "/" "_" _name "${room}")
  set(${out} "velkor_${_name}" PARENT_SCOPE)
endfunction()

# Reads cmake/rooms.txt into VELKOR_ROOMS (bottom first) and VELKOR_ROOM_BELOW_<target>, in the
# caller's scope (the top directory, so that src/, tests/ and the rest all see them).
function(velkor_read_rooms)
  set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/cmake/rooms.txt")
  file(STRINGS "${PROJECT_SOURCE_DIR}/cmake/rooms.txt" _lines)
  set(_rooms "")
  foreach(_line IN LISTS _lines)
    string(REGEX REPLACE "#.*$" "" _line "${_line}")
    string(STRIP "${_line}" _line)
    if(_line STREQUAL "")
      continue()
    endif()
    if(NOT _line MATCHES "^([^:]+):(.*)$")
      message(FATAL_ERROR "cmake/rooms.txt: `${_line}` is not `room: rooms below it`")
    endif()
    string(STRIP "${CMAKE_MATCH_1}" _room)
    string(STRIP "${CMAKE_MATCH_2}" _below)
    separate_arguments(_below UNIX_COMMAND "${_below}")
    foreach(_b IN LISTS _below)
      if(NOT _b IN_LIST _rooms)
        message(FATAL_ERROR "cmake/rooms.txt: ${_room} names ${_b}, which is not listed before it")
      endif()
    endforeach()
    list(APPEND _rooms "${_room}")
    velkor_room_target("${_room}" _target)
    set(VELKOR_ROOM_BELOW_${_target} "${_below}")
    set(VELKOR_ROOM_BELOW_${_target} "${_below}" PARENT_SCOPE)
  endforeach()
  set(VELKOR_ROOMS "${_rooms}" PARENT_SCOPE)
endfunction()

# velkor_link_rooms(TARGET SCOPE ROOM...): links TARGET to the libraries of the rooms.
function(velkor_link_rooms target scope)
  foreach(_room IN LISTS ARGN)
    velkor_room_target("${_room}" _lib)
    target_link_libraries(${target} ${scope} ${_lib})
  endforeach()
endfunction()

# velkor_rooms_reach(OUT WANTED ROOM...): OUT is true when WANTED is one of the rooms or lies
# below one of them, through the lines of cmake/rooms.txt.
function(velkor_rooms_reach out wanted)
  set(_todo ${ARGN})
  set(_seen "")
  while(_todo)
    list(POP_FRONT _todo _room)
    if(_room STREQUAL wanted)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT _room IN_LIST _seen)
      list(APPEND _seen "${_room}")
      velkor_room_target("${_room}" _lib)
      list(APPEND _todo ${VELKOR_ROOM_BELOW_${_lib}})
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# velkor_room_headers(TARGET ROOM...): TARGET reads declarations that need no linking (constants,
# tables) from the headers of the rooms, and links none of them; scripts/check-layers holds its
# includes to those rooms.
function(velkor_room_headers target)
  target_link_libraries(${target} PRIVATE velkor_room_includes)
endfunction()

# velkor_add_rooms(SRC_DIR): one library per room. A room's sources are the files of its folder
# and subfolders, minus the folders of rooms nested in it. The system packages a room calls are
# given beforehand as VELKOR_ROOM_PACKAGES_<target>. velkor_core links every room, for the
# programs that use the whole game (the app, the tools, the benchmarks).
function(velkor_add_rooms src_dir)
  add_library(velkor_room_includes INTERFACE)
  target_include_directories(velkor_room_includes INTERFACE "${src_dir}" "${CMAKE_CURRENT_BINARY_DIR}/generated")

  foreach(_room IN LISTS VELKOR_ROOMS)
    velkor_room_target("${_room}" _lib)
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${src_dir}/${_room}/*.cpp" "${src_dir}/${_room}/*.c")
    foreach(_other IN LISTS VELKOR_ROOMS)
      string(FIND "${_other}" "${_room}/" _at)
      if(_at EQUAL 0)
        list(FILTER _sources EXCLUDE REGEX "^${src_dir}/${_other}/")
      endif()
    endforeach()
    if(_sources)
      add_library(${_lib} STATIC ${_sources})
      set(_scope PUBLIC)
    else()
      # A room of headers only (or a room not filled yet) still carries its links.
      add_library(${_lib} INTERFACE)
      set(_scope INTERFACE)
    endif()
    target_link_libraries(${_lib} ${_scope} velkor_room_includes ${VELKOR_ROOM_PACKAGES_${_lib}})
    velkor_link_rooms(${_lib} ${_scope} ${VELKOR_ROOM_BELOW_${_lib}})
  endforeach()

  add_library(velkor_core INTERFACE)
  velkor_link_rooms(velkor_core INTERFACE ${VELKOR_ROOMS})
endfunction()

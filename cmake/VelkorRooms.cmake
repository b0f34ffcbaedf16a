# One library per room of cmake/rooms.txt, each linked only to the rooms its line names.

# TEMPORARY: rooms that still include a room above them, or that a room below them still includes.
# Their libraries cannot link in room order, so every program that uses any of them links all of
# them as one group the linker scans until nothing is left unresolved. Remove a room's line once
# scripts/check-layers shows no include into it from below and none from it going up; when the
# list is empty, delete it together with the velkor_cyclic_rooms target below.
set(VELKOR_CYCLIC_ROOMS
  progress
  shell/support
  multiplayer/data
  config
  shell/base
  social
  fest/model
  worldcup
  userlevels
  rankings
  multiplayer/flow
  shop
  raceflow
  shell
)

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
  foreach(_c IN LISTS VELKOR_CYCLIC_ROOMS)
    if(NOT _c IN_LIST _rooms)
      message(FATAL_ERROR "VELKOR_CYCLIC_ROOMS names ${_c}, which is no room of cmake/rooms.txt")
    endif()
  endforeach()
  # A room outside the list that links a listed room brings the whole group; a listed room must
  # not link it, or the group would depend on itself.
  foreach(_room IN LISTS _rooms)
    velkor_room_target("${_room}" _target)
    set(_reaches_${_target} FALSE)
    foreach(_b IN LISTS VELKOR_ROOM_BELOW_${_target})
      velkor_room_target("${_b}" _b_target)
      if(_b IN_LIST VELKOR_CYCLIC_ROOMS OR _reaches_${_b_target})
        set(_reaches_${_target} TRUE)
      endif()
      if(_room IN_LIST VELKOR_CYCLIC_ROOMS AND NOT _b IN_LIST VELKOR_CYCLIC_ROOMS AND _reaches_${_b_target})
        message(FATAL_ERROR "${_room} is in VELKOR_CYCLIC_ROOMS and links ${_b}, which links a room of "
          "that list: ${_b} must stay in VELKOR_CYCLIC_ROOMS (cmake/VelkorRooms.cmake) too")
      endif()
    endforeach()
  endforeach()
  set(VELKOR_ROOMS "${_rooms}" PARENT_SCOPE)
endfunction()

# velkor_link_rooms(TARGET SCOPE ROOM...): links TARGET to the libraries of the rooms.
function(velkor_link_rooms target scope)
  foreach(_room IN LISTS ARGN)
    if(_room IN_LIST VELKOR_CYCLIC_ROOMS)
      target_link_libraries(${target} ${scope} velkor_cyclic_rooms)
    else()
      velkor_room_target("${_room}" _lib)
      target_link_libraries(${target} ${scope} ${_lib})
    endif()
  endforeach()
endfunction()

# velkor_add_rooms(SRC_DIR): one library per room. A room's sources are the files of its folder
# and subfolders, minus the folders of rooms nested in it. The system packages a room calls are
# given beforehand as VELKOR_ROOM_PACKAGES_<target>. velkor_core links every room, for the
# programs that use the whole game (the app, the tools, the benchmarks).
function(velkor_add_rooms src_dir)
  add_library(velkor_room_includes INTERFACE)
  target_include_directories(velkor_room_includes INTERFACE "${src_dir}" "${CMAKE_CURRENT_BINARY_DIR}/generated")

  set(_cyclic_libs "")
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
    if(_room IN_LIST VELKOR_CYCLIC_ROOMS)
      # The group brings the other cyclic rooms; linking them here too would make a cycle.
      set(_below "")
      foreach(_b IN LISTS VELKOR_ROOM_BELOW_${_lib})
        if(NOT _b IN_LIST VELKOR_CYCLIC_ROOMS)
          list(APPEND _below "${_b}")
        endif()
      endforeach()
      list(APPEND _cyclic_libs ${_lib})
    else()
      set(_below "${VELKOR_ROOM_BELOW_${_lib}}")
    endif()
    # velkor_cyclic_rooms does not exist yet; a name that is not a target yet is resolved at
    # generation time, so the link below is fine.
    velkor_link_rooms(${_lib} ${_scope} ${_below})
  endforeach()

  add_library(velkor_cyclic_rooms INTERFACE)
  if(_cyclic_libs)
    list(JOIN _cyclic_libs "," _group)
    target_link_libraries(velkor_cyclic_rooms INTERFACE "$<LINK_GROUP:RESCAN,${_group}>")
  endif()

  add_library(velkor_core INTERFACE)
  velkor_link_rooms(velkor_core INTERFACE ${VELKOR_ROOMS})
endfunction()

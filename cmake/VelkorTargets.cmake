# Helpers that turn folders of sources into targets, so adding a file never means editing CMake.

# velkor_test_folder(DIR): every *_test.cpp under tests/DIR becomes part of one test program per
# label. File names choose the label: *_integration_test.cpp (local servers), *_render_test.cpp
# (offscreen GL), anything else is a unit test. Each program links only the room DIR mirrors, the
# test helpers its label needs, and the extra rooms tests/CMakeLists.txt names for DIR.
function(velkor_test_folder dir)
  file(GLOB _all CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*_test.cpp")
  string(REPLACE "/" "_" _name "${dir}")
  foreach(_label unit integration render)
    set(_files "")
    foreach(_f IN LISTS _all)
      if(_f MATCHES "_integration_test\\.cpp$")
        set(_l integration)
      elseif(_f MATCHES "_render_test\\.cpp$")
        set(_l render)
      else()
        set(_l unit)
      endif()
      if(_l STREQUAL _label)
        list(APPEND _files "${_f}")
      endif()
    endforeach()
    if(_files)
      set(_target "test_${_name}_${_label}")
      add_executable(${_target} ${_files})
      target_link_libraries(${_target} PRIVATE velkor_test_program velkor_test_support GTest::gtest GTest::gmock
                            GTest::gtest_main)
      if(_label STREQUAL "render")
        target_link_libraries(${_target} PRIVATE velkor_test_support_gl)
      elseif(_label STREQUAL "integration")
        target_link_libraries(${_target} PRIVATE velkor_test_support_servers)
      endif()
      # A folder's tests link the room they mirror (tests/race/levels -> race), and the rooms
      # VELKOR_TEST_EXTRA_ROOMS_<folder> names. The program's own parts (options, frame loop,
      # scripted runs) are a library of app/.
      set(_threads TRUE)
      if(dir MATCHES "^app" AND TARGET velkor_app)
        target_link_libraries(${_target} PRIVATE velkor_app)
        add_dependencies(${_target} velkor)
      else()
        set(_mirrored "")
        foreach(_room IN LISTS VELKOR_ROOMS)
          if(dir STREQUAL _room OR dir MATCHES "^${_room}/")
            string(LENGTH "${_room}" _len)
            string(LENGTH "${_mirrored}" _best)
            if(_len GREATER _best)
              set(_mirrored "${_room}")
            endif()
          endif()
        endforeach()
        velkor_link_rooms(${_target} PRIVATE ${_mirrored} ${VELKOR_TEST_EXTRA_ROOMS_${_name}})
        velkor_rooms_reach(_threads platform/foundation ${_mirrored} ${VELKOR_TEST_EXTRA_ROOMS_${_name}})
      endif()
      # Render and integration helpers bring the foundation room in any case.
      if(_threads OR NOT _label STREQUAL "unit")
        target_link_libraries(${_target} PRIVATE velkor_test_program_threads)
      endif()
      # Every test runs under `cmake -E env` with these variables. (A list given as the ENVIRONMENT
      # property of gtest_discover_tests is split into separate properties, so only its first
      # variable would reach the tests.) VELKOR_HOME keeps a test that forgets its own temp folder
      # out of the developer's real data root; each run makes its own root under it
      # (support/TestProgram.cpp), so runs going at once share no files.
      set_property(TARGET ${_target} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env
        "VELKOR_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "VELKOR_BINARY_DIR=${PROJECT_BINARY_DIR}"
        "VELKOR_HOME=${PROJECT_BINARY_DIR}/test-home/${_target}"
        LP_NUM_THREADS=2 ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy)
      gtest_discover_tests(${_target}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${_label} TIMEOUT 300)
    endif()
  endforeach()
endfunction()

# The shipped data the tests read. Wine sees the Linux root as drive Z:, and a Windows program
# reads "/work/..." as a folder on its current drive.
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine")
  set(ZALVERO_TEST_DATA "Z:${CMAKE_SOURCE_DIR}/appfolder")
else()
  set(ZALVERO_TEST_DATA "${CMAKE_SOURCE_DIR}/appfolder")
endif()

# A program of the suite: built into the AppFolder beside the data it works on, installed beside the
# other programs. Every program has windows, so none is built without Qt.
function(zalvero_program name)
  if(ZALVERO_LOGIC_ONLY)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} WIN32 ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${ZALVERO_APPFOLDER}
    AUTOMOC ON)
  add_dependencies(${name} stage_appfolder)
  if(WIN32)
    zalvero_windows_resource(${name})
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION ${ZALVERO_INSTALL_PROGRAMS})
endfunction()

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)
endif()

# A GoogleTest program for plain C++ logic.
function(zalvero_gtest name)
  if(ZALVERO_PROGRAMS_ONLY)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE ZALVERO_SHIPPED_DATA="${ZALVERO_TEST_DATA}")
  if(CMAKE_CROSSCOMPILING)
    # One Wine start per program rather than one per test, and none at build time.
    add_test(NAME ${name} COMMAND ${name})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# A QtTest program for windows; runs offscreen. None without Qt.
function(zalvero_qtest name)
  if(ZALVERO_LOGIC_ONLY OR ZALVERO_PROGRAMS_ONLY)
    return()
  endif()
  # GUILESS: a test without windows (QTEST_GUILESS_MAIN), which knows no -platform.
  cmake_parse_arguments(ARG "GUILESS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Qt6::Widgets)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_compile_definitions(${name} PRIVATE ZALVERO_SHIPPED_DATA="${ZALVERO_TEST_DATA}")
  if(WIN32 AND NOT ARG_GUILESS)
    # Wine hands no QT_* variable to the program.
    add_test(NAME ${name} COMMAND ${name} -platform offscreen)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

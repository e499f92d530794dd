# The two kinds of folder the suite repeats: a tool and a library of the main program.
include_guard(GLOBAL)

# A tool in tools/<folder>: its plain C++ logic zalvero_<folder> (LOGIC, linking LOGIC_LIBS or
# zalvero_common), its window zalvero_<folder>_window (WINDOW), the program built from main.cpp,
# the GoogleTest program <folder>_tests over tests/TESTS and the QtTest program
# <name>_window_tests over tests/WINDOW_TESTS.
function(zalvero_tool name)
  cmake_parse_arguments(ARG "" "" "LOGIC;LOGIC_LIBS;WINDOW;TESTS;WINDOW_TESTS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(logic zalvero_${folder})
  set(window zalvero_${folder}_window)
  set(window_links zalvero_toolkit_widgets)
  if(ARG_LOGIC)
    if(NOT ARG_LOGIC_LIBS)
      set(ARG_LOGIC_LIBS zalvero_common)
    endif()
    add_library(${logic} STATIC ${ARG_LOGIC})
    target_include_directories(${logic} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${logic} PUBLIC ${ARG_LOGIC_LIBS})
    list(PREPEND window_links ${logic})
    if(ARG_TESTS)
      list(TRANSFORM ARG_TESTS PREPEND tests/)
      zalvero_gtest(${folder}_tests SOURCES ${ARG_TESTS} LIBS ${logic})
    endif()
  endif()
  if(ZALVERO_LOGIC_ONLY)
    return()
  endif()
  add_library(${window} STATIC ${ARG_WINDOW})
  set_target_properties(${window} PROPERTIES AUTOMOC ON)
  target_include_directories(${window} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${window} PUBLIC ${window_links})
  zalvero_program(${name} SOURCES main.cpp LIBS ${window})
  string(TOLOWER ${name} lower_name)
  list(TRANSFORM ARG_WINDOW_TESTS PREPEND tests/)
  zalvero_qtest(${lower_name}_window_tests
    SOURCES ${ARG_WINDOW_TESTS}
    LIBS ${window} zalvero_widgets_testing)
endfunction()

# A library of the main program in main/<folder>: the plain C++ zalvero_<folder>_logic over the
# draw data (LOGIC), the windows zalvero_<folder> over the main window's context (WINDOWS, also
# linking LIBS), and the folder's tests/.
function(zalvero_main_library folder)
  cmake_parse_arguments(ARG "" "" "LOGIC;WINDOWS;LIBS" ${ARGN})
  set(window_links zalvero_main_context ${ARG_LIBS})
  if(ARG_LOGIC)
    add_library(zalvero_${folder}_logic STATIC ${ARG_LOGIC})
    target_include_directories(zalvero_${folder}_logic PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(zalvero_${folder}_logic PUBLIC zalvero_main_data)
    list(PREPEND window_links zalvero_${folder}_logic)
  endif()
  if(NOT ZALVERO_LOGIC_ONLY)
    add_library(zalvero_${folder} STATIC ${ARG_WINDOWS})
    set_target_properties(zalvero_${folder} PROPERTIES AUTOMOC ON)
    target_include_directories(zalvero_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(zalvero_${folder} PUBLIC ${window_links})
  endif()
  add_subdirectory(tests)
endfunction()

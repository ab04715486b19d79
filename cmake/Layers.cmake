# tamberlin_layer(name folder deps...): one static library made of every .cpp in the folder
# but a main.cpp, which is the program's own. A layer lists only the layers below it, so a
# call into a layer above does not link.
function(tamberlin_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    if(ARGN)
      target_link_libraries(${name} PUBLIC ${ARGN})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    if(ARGN)
      target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
  endif()
endfunction()

# tamberlin_test_dir(name folder deps...): one GoogleTest binary of every .cpp in tests/<folder>.
function(tamberlin_test_dir name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TAMBERLIN_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/fixtures"
    TAMBERLIN_BUILD_DATA="${CMAKE_BINARY_DIR}/data")
  # Values in names would carry addresses and change from build to build: indexes instead.
  if(folder STREQUAL "display")
    # Each on an X server of its own; the desktop's display is made unusable to them.
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/support/on_own_x_server.sh)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
      PROPERTIES LABELS display ENVIRONMENT "${TAMBERLIN_NO_DESKTOP}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS unit)
  endif()
endfunction()

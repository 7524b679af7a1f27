# Warnings and sanitizers for the project's own targets.
add_library(lumo_options INTERFACE)
target_compile_options(lumo_options INTERFACE -Wall -Wextra -Werror)
if(LUMO_SANITIZE)
  # -fsanitize=function cannot handle coroutine frames under clang 14.
  target_compile_options(lumo_options INTERFACE -fsanitize=address,undefined -fno-sanitize=function
                                                -fno-omit-frame-pointer
                                                -fno-sanitize-recover=undefined)
  target_link_options(lumo_options INTERFACE -fsanitize=address,undefined)
endif()

# lumo_library(name [DEPS ...] [INCLUDE dir]): one static library of the folder's .cpp files.
function(lumo_library name)
  cmake_parse_arguments(ARG "" "INCLUDE" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(${name} ${scope} lumo_options ${ARG_DEPS})
  if(ARG_INCLUDE)
    target_include_directories(${name} ${scope} ${ARG_INCLUDE})
  endif()
endfunction()

# lumo_test(name [DEPS ...]): one GoogleTest executable, its cases registered in CTest.
function(lumo_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE lumo_options lumo_test_support ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# lumo_subdirectories(out): adds every sub-folder that has a CMakeLists.txt; out gets their names.
function(lumo_subdirectories out)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(names)
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    get_filename_component(name ${folder} NAME)
    add_subdirectory(${name})
    list(APPEND names ${name})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# A layer sees only its own headers and those of the layers it names: each layer's headers are
# reachable through a folder of its own in the build tree, which only its dependents get on their
# include path. So an include that runs upwards fails to compile.
function(tumbleyard_layer name)
  cmake_parse_arguments(LAYER "" "" "DEPENDS;LIBRARIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")  # a layer's programs are linked apart
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${name} SYMBOLIC)
  if(NOT sources)  # a layer that is only headers so far
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root})
    target_link_libraries(${name} INTERFACE ${LAYER_DEPENDS} ${LAYER_LIBRARIES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${LAYER_DEPENDS} ${LAYER_LIBRARIES})
endfunction()

# What every test program runs with: no sound or screen, the repository's assets and content.
function(tumbleyard_test_environment out)
  set(${out}
    "ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen;TUMBLEYARD_ASSETS=${CMAKE_SOURCE_DIR}/assets;TUMBLEYARD_CONTENT=${CMAKE_SOURCE_DIR}/content"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1" PARENT_SCOPE)
endfunction()

# A test program per layer, run by CTest. Suites that draw through OpenGL run apart without leak
# checks: Mesa unloads its driver before exit, so what the driver keeps shows up as leaks from an
# unnamed module that no suppression can match.
function(tumbleyard_tests layer)
  cmake_parse_arguments(TESTS "" "" "LIBRARIES;OPENGL_SUITES;APART_SUITES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${layer}_tests ${sources})
  target_link_libraries(${layer}_tests PRIVATE ${layer} test_support ${TESTS_LIBRARIES} GTest::gtest_main GTest::gmock)
  set_target_properties(${layer}_tests PROPERTIES ENABLE_EXPORTS ON)  # stack sections name their frames
  # Test data is found from the source tree, whatever folder the tests run in.
  target_compile_definitions(${layer}_tests PRIVATE TUMBLEYARD_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  tumbleyard_test_environment(environment)
  # Each drawing suite is an entry of its own: they are the slowest, and so run side by side.
  foreach(suite ${TESTS_OPENGL_SUITES})
    string(REGEX REPLACE "^.*/" "" name ${suite})
    add_test(NAME ${layer}_opengl_${name} COMMAND ${layer}_tests --gtest_filter=${suite}.*)
    set_tests_properties(${layer}_opengl_${name} PROPERTIES ENVIRONMENT "${environment};ASAN_OPTIONS=detect_leaks=0")
  endforeach()
  # A long suite runs as an entry of its own too, beside the rest.
  foreach(suite ${TESTS_APART_SUITES})
    add_test(NAME ${layer}_${suite} COMMAND ${layer}_tests --gtest_filter=${suite}.*)
    set_tests_properties(${layer}_${suite} PROPERTIES ENVIRONMENT "${environment}")
  endforeach()
  set(apart ${TESTS_OPENGL_SUITES} ${TESTS_APART_SUITES})
  if(apart)
    list(TRANSFORM apart APPEND ".*")
    string(JOIN ":" apart ${apart})
    add_test(NAME ${layer} COMMAND ${layer}_tests --gtest_filter=-${apart})
  else()
    add_test(NAME ${layer} COMMAND ${layer}_tests)
  endif()
  set_tests_properties(${layer} PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# Each folder under src/ is one layer and one static library. A layer links only the
# layers below it, so an include of a higher layer fails to build.
function(cardgame_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(sources)
    add_library(cg_${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(cg_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(cg_${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(cg_${name} ${scope} ${L_DEPS})
  if(sources)
    cardgame_warnings(cg_${name})
  endif()
endfunction()

# One test executable per layer, from every tests/<layer>/*.cpp.
function(cardgame_layer_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE cg_${name} cg_testsupport GTest::gtest_main GTest::gmock)
  cardgame_warnings(test_${name})
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "CARDGAME_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

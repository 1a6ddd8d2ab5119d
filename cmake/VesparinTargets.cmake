# vesparin_library(<name> <dir> [DEPS libs...] [EXCLUDE files...])
# One static library per source folder; every .cpp below the folder belongs to it.
# A folder without sources yet becomes an interface library so dependents still link.
function(vesparin_library name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  # Headers join the sources so the Qt meta-object compiler always sees new classes.
  file(GLOB_RECURSE hdrs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs} ${hdrs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# vesparin_test_suite(<label> <dir> DEPS libs...)
# Every .cpp below tests/<dir> forms one GoogleTest executable whose tests carry the label.
function(vesparin_test_suite label dir)
  cmake_parse_arguments(ARG "" "" "DEPS;ENV" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${label}_tests ${srcs})
  target_link_libraries(${label}_tests PRIVATE ${ARG_DEPS} vesparin_test_support GTest::gmock GTest::gtest_main)
  target_compile_definitions(${label}_tests PRIVATE
    VESPARIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VESPARIN_RESOURCE_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  gtest_discover_tests(${label}_tests
    PROPERTIES LABELS ${label} ENVIRONMENT "${ARG_ENV}"
    DISCOVERY_TIMEOUT 120
    DISCOVERY_MODE PRE_TEST)
endfunction()

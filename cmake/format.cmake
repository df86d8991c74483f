# `cmake --build build --target format` applies .clang-format to the tree; the test format_check
# fails on any file that differs from it.
find_program(CLANG_FORMAT_EXECUTABLE NAMES clang-format clang-format-14)
if(CLANG_FORMAT_EXECUTABLE)
  file(GLOB_RECURSE TONVEXA_FORMAT_FILES CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp
       ${CMAKE_SOURCE_DIR}/tests/*.h ${CMAKE_SOURCE_DIR}/tests/*.cpp
       ${CMAKE_SOURCE_DIR}/bench/*.h ${CMAKE_SOURCE_DIR}/bench/*.cpp
       ${CMAKE_SOURCE_DIR}/ormel_user/*.h ${CMAKE_SOURCE_DIR}/ormel_user/*.cpp
       ${CMAKE_SOURCE_DIR}/deps/ormelmobileutil/*.h ${CMAKE_SOURCE_DIR}/deps/ormelmobileutil/*.cpp
       ${CMAKE_SOURCE_DIR}/deps/rnnoise/*.h ${CMAKE_SOURCE_DIR}/deps/rnnoise/*.c
       ${CMAKE_SOURCE_DIR}/cmake/*.cpp)
  add_custom_target(format
    COMMAND ${CLANG_FORMAT_EXECUTABLE} -i --style=file ${TONVEXA_FORMAT_FILES}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Formatting the tree with .clang-format"
    VERBATIM)
  add_test(NAME format_check
           COMMAND ${CLANG_FORMAT_EXECUTABLE} --dry-run --Werror --style=file ${TONVEXA_FORMAT_FILES}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(format_check PROPERTIES LABELS headless)
else()
  message(WARNING "clang-format not found: no format target and no format check (run scripts/setup)")
endif()

# Build step: checks the WebAssembly file again, then translates it to C (WASM, SHA256, WASM2C, OUT).
include(${CMAKE_CURRENT_LIST_DIR}/check_wasm.cmake)
rnnoise_check_wasm(${WASM} ${SHA256})
get_filename_component(_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${_dir})
execute_process(COMMAND ${WASM2C} --module-name=rnnoise -o ${OUT} ${WASM}
                RESULT_VARIABLE _rc ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "rnnoise: wasm2c failed (${_rc}): ${_err}")
endif()

# Fails with a clear message when the rnnoise WebAssembly file is missing or not the pinned one.
function(rnnoise_check_wasm wasm sha256)
  if(NOT EXISTS ${wasm})
    message(FATAL_ERROR "rnnoise: ${wasm} is missing: run scripts/setup")
  endif()
  file(SHA256 ${wasm} _actual)
  if(NOT _actual STREQUAL sha256)
    message(FATAL_ERROR "rnnoise: ${wasm} has SHA-256 ${_actual}, expected ${sha256}: "
                        "remove .deps/npm/rnnoise-wasm and run scripts/setup")
  endif()
endfunction()

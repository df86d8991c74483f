/* What the rnnoise module imports from its host, working on the module's own memory. */
#pragma once

#include <stdint.h>

#include "wasm-rt.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Grows memory to at least requested_bytes; 1 on success, 0 when it cannot (memory unchanged). */
uint32_t rnnoise_host_resize_heap(wasm_rt_memory_t *memory, uint32_t requested_bytes);

/* Copies n bytes from src to dest inside memory; the ranges may overlap. Like the module's usual
 * host, a copy reaching past the end of memory is cut short there. */
void rnnoise_host_memcpy(wasm_rt_memory_t *memory, uint32_t dest, uint32_t src, uint32_t n);

#ifdef __cplusplus
}
#endif

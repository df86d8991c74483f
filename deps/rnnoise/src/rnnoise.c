/* rnnoise's C API over the rnnoise module translated from WebAssembly: one module instance per
 * state, so states share no memory and may run on separate threads at once. */
#include "rnnoise.h"

#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>

#include "rnnoise_host.h"
#include "rnnoise_module.h"

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "frames are copied into the module's little-endian memory as they are"
#endif

#define FRAME_SIZE 480
#define PAGE_BYTES 65536u

/* The module's import object "a": its resize and copy calls reach the memory of their own instance.
 */
struct Z_a_instance_t
{
    wasm_rt_memory_t *memory;
};

struct DenoiseState
{
    Z_rnnoise_instance_t module;
    struct Z_a_instance_t host;
    u32 state; /* the module's DenoiseState, and its two frame buffers */
    u32 in;
    u32 out;
};

uint32_t rnnoise_host_resize_heap(wasm_rt_memory_t *memory, uint32_t requested_bytes)
{
    if (requested_bytes <= memory->size)
        return 1;
    uint64_t pages = ((uint64_t)requested_bytes + PAGE_BYTES - 1) / PAGE_BYTES;
    if (pages > memory->max_pages)
        return 0;
    return wasm_rt_grow_memory(memory, (uint32_t)(pages - memory->pages)) == (uint32_t)-1 ? 0 : 1;
}

void rnnoise_host_memcpy(wasm_rt_memory_t *memory, uint32_t dest, uint32_t src, uint32_t n)
{
    uint64_t size = memory->size;
    if (dest >= size || src >= size)
        return;
    uint64_t count = n;
    if (src + count > size)
        count = size - src;
    if (dest + count > size)
        count = size - dest;
    memmove(memory->data + dest, memory->data + src, (size_t)count);
}

u32 Z_aZ_a(struct Z_a_instance_t *host, u32 requested_bytes)
{
    return rnnoise_host_resize_heap(host->memory, requested_bytes);
}

void Z_aZ_b(struct Z_a_instance_t *host, u32 dest, u32 src, u32 n)
{
    rnnoise_host_memcpy(host->memory, dest, src, n);
}

static pthread_once_t runtime_once = PTHREAD_ONCE_INIT;

/* The runtime's init installs process-wide SIGSEGV/SIGBUS handlers that jump back into one shared
 * trap buffer, which no caller here sets and which several threads could not share anyway. The
 * process keeps its own handlers: a stray access by the module (it hits the guard pages around its
 * memory) then ends the program like any other crash instead of jumping through a stale buffer. */
static void init_runtime(void)
{
    struct sigaction segv, bus;
    stack_t alt_stack;
    int saved = sigaction(SIGSEGV, NULL, &segv) == 0 && sigaction(SIGBUS, NULL, &bus) == 0
                && sigaltstack(NULL, &alt_stack) == 0;
    wasm_rt_init();
    if (saved) {
        sigaction(SIGSEGV, &segv, NULL);
        sigaction(SIGBUS, &bus, NULL);
        sigaltstack(&alt_stack, NULL);
    }
    Z_rnnoise_init_module();
}

static void free_instance(DenoiseState *st)
{
    uint8_t *data = st->module.w2c_c.data;
    uint64_t size = st->module.w2c_c.size;
    Z_rnnoise_free(&st->module);
#if RNNOISE_RT_RESERVED_BYTES
    /* The runtime unmaps only the pages in use, not the rest of the address space it reserved. */
    const uint64_t reserved = (uint64_t)RNNOISE_RT_RESERVED_BYTES;
    if (data && size < reserved)
        munmap(data + size, (size_t)(reserved - size));
#else
    (void)data;
    (void)size;
#endif
    free(st);
}

/* The runtime aborts the process when it cannot reserve a memory; tell the caller instead where a
 * reservation of that size fails now (e.g. under a limit on address space). */
static int can_reserve_memory(void)
{
#if RNNOISE_RT_RESERVED_BYTES
    const size_t reserved = (size_t)RNNOISE_RT_RESERVED_BYTES;
    void *probe =
        mmap(NULL, reserved, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED)
        return 0;
    munmap(probe, reserved);
#endif
    return 1;
}

int rnnoise_get_frame_size(void)
{
    return FRAME_SIZE;
}

DenoiseState *rnnoise_create(RNNModel *model)
{
    if (model)
        return NULL;
    pthread_once(&runtime_once, init_runtime);
    if (!can_reserve_memory())
        return NULL;
    DenoiseState *st = calloc(1, sizeof(*st));
    if (!st)
        return NULL;
    st->host.memory = &st->module.w2c_c;
    Z_rnnoise_instantiate(&st->module, &st->host);
    Z_rnnoiseZ_d(&st->module);
    st->state = Z_rnnoiseZ_f(&st->module, 0);
    st->in = Z_rnnoiseZ_g(&st->module, FRAME_SIZE * sizeof(float));
    st->out = Z_rnnoiseZ_g(&st->module, FRAME_SIZE * sizeof(float));
    if (!st->state || !st->in || !st->out) {
        free_instance(st);
        return NULL;
    }
    return st;
}

void rnnoise_destroy(DenoiseState *st)
{
    /* Everything the module allocated lives in the instance's memory, which goes as a whole. */
    if (st)
        free_instance(st);
}

float rnnoise_process_frame(DenoiseState *st, float *out, const float *in)
{
    memcpy(st->module.w2c_c.data + st->in, in, FRAME_SIZE * sizeof(float));
    float vad = Z_rnnoiseZ_j(&st->module, st->state, st->out, st->in);
    memcpy(out, st->module.w2c_c.data + st->out, FRAME_SIZE * sizeof(float));
    return vad;
}

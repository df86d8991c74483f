/* rnnoise noise suppression: 10 ms frames of 48 kHz mono audio. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef struct DenoiseState DenoiseState;
typedef struct RNNModel RNNModel;

/* Samples per frame: 480. */
int rnnoise_get_frame_size(void);

/* A new state using the built-in model (model must be NULL; other models are not available here).
 * Returns NULL when the state cannot be made. Every state is independent of all others, so states
 * may be used on different threads at the same time (one thread per state at a time). */
DenoiseState *rnnoise_create(RNNModel *model);

/* Frees a state made by rnnoise_create; NULL is ignored. */
void rnnoise_destroy(DenoiseState *st);

/* Denoises one frame of rnnoise_get_frame_size() samples in the 16-bit range (-32768..32767, as
 * floats) from in to out (which may be the same buffer) and returns the probability of voice in the
 * frame (0..1). */
float rnnoise_process_frame(DenoiseState *st, float *out, const float *in);

#ifdef __cplusplus
}
#endif

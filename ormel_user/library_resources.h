#pragma once

// Registers the library's compiled-in resources (translations and pictures). The shared library
// registers them when it is loaded; a static build (the library's tests) needs this call. Safe to
// call any number of times.
void register_library_resources();

// Linked into the sanitized host only. The GL driver keeps a few allocations to the end and its
// library is unloaded before the leak check runs, which leaves those leaks without a library name, so
// no suppression could name the driver. Leaving every library mapped keeps the names.
extern "C" int dlclose(void*) { return 0; }

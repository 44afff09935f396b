// A library whose CreatePlugin export is a variable, not a function: a host
// that called it would jump into data.
#ifdef _WIN32
#define TA5_EXPORT __declspec(dllexport)
#else
#define TA5_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
TA5_EXPORT int CreatePlugin[4] = {0, 0, 0, 0};
}

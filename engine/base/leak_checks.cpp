#include "engine/base/leak_checks.h"

#ifdef ADEDA_CHECKS_LEAKS
/// Read by the leak checker at exit: what libraries keep for the life of the process by design. The desktop's
/// message bus, which the window's library opens, keeps a buffer; the font finder that the content's drawing
/// uses keeps its configuration and patterns.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
#endif

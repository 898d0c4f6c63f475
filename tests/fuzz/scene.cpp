// The scene loader, behind its checksum: any bytes give objects or a DataError.
#include "engine/runtime/runtime.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"
#include "engine/scene/storage.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace adeda;
    [[maybe_unused]] static const bool mounted = (resources::mount(Runtime::defaultBakedFolder()), true);
    try {
        // Odd sizes read as a file that keeps its payload as it is, whose long lists are left in it.
        storage::TreeReader("fuzz", {std::string(data, size), size % 2 == 1}).readSome(SIZE_MAX);
    } catch (const DataError&) {
        // A refusal is as good an answer as any.
    }
    Lifecycle::destroyEverything();
    Lifecycle::releaseDestroyed();
    return 0;
}

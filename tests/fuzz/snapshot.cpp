// The stored snapshot of the cross-promotion client: whatever is read from it can be written and read again.
#include <cstdlib>

#include "engine/base/base64.h"
#include "services/promotion/m_vexa_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace adeda;
    MVexaCache::Deserialize({data, size});
    MVexaCache cache = MVexaCache::Deserialize(base64::encode({data, size}));
    for (const auto& ad : cache.ads) ad->setMyState(ad->myState());
    if (MVexaCache::Deserialize(MVexaCache::Serialize(cache)).ads.size() != cache.ads.size()) std::abort();
    return 0;
}

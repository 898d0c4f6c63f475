// Whatever a server may send: the feed, and the file names and pictures that follow from it.
#include <cstdlib>

#include "engine/adkit/ad_picture.h"
#include "services/promotion/m_vexa_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    using namespace adeda;
    const std::string_view answer(data, size);
    decodeAdPicture(answer);
    const JSON_SlotData_Lists lists = feed::parse(feed::withHttps(answer)).value_or(JSON_SlotData_Lists{});
    for (const JSON_SlotData& slot : lists.slots) {
        Advert ad;
        ad.slotid = slot.slotid;
        ad.imgURL = slot.imgurl;
        ad.package = MVexaCache::PackageFromURL(slot.adurl);
        const bool staysInItsFolder = ad.myFilename().rfind('/') == 0 && ad.myFilename().size() < 255;
        if (!staysInItsFolder || ad.typeInt() > 9) std::abort();
    }
    return 0;
}

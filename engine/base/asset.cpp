/*
 * Keeps the asset classes that ADEDA_ASSET registers during static start-up, to be found by name
 * or C++ type.
 */
#include "engine/base/asset.h"

#include <deque>

namespace adeda {
namespace {

std::deque<AssetType>& types() {
    // Made on first use, so registration works in whatever order source files start up. A deque
    // leaves entries in place as it grows, so pointers given out stay valid.
    static std::deque<AssetType> list;
    return list;
}

}  // namespace

bool registerAssetType(const AssetType& type) {
    types().push_back(type);
    return true;
}

const AssetType* findAssetType(std::string_view name) {
    for (const AssetType& type : types()) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

const AssetType* findAssetType(const std::type_info& id) {
    for (const AssetType& type : types()) {
        if (type.id == id) return &type;
    }
    return nullptr;
}

}  // namespace adeda

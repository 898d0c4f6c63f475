/*
 * Lets the coin pass its secondary check only while no mission is current.
 */
#include "world/pads/c_network_coin.h"

#include "missions/mission_manager.h"

namespace adeda {

ADEDA_COMPONENT(CNetworkCoin);

bool CNetworkCoin::secondaryCheck() {
    return !MissionManager::currentMission;
}

}  // namespace adeda

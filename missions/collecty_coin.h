#pragma once

#include <array>
#include <string>

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace adeda {

class CZombie;

/// A package in the city, collected once and for good. Its object has a trigger collider; its look, or the
/// zombie that carries it, comes from the pool "package_<group>_new" or "package_<group>_collected".
class CollectyCoin : public Component, public TriggerListener {
public:
    static constexpr int kGroupCount = 5;    ///< yellow, blue, red, green, black
    static constexpr int kMissionGroup = 6;  ///< counts the missions done with four stars
    /// The child of a carrier that shows its package.
    static constexpr const char* kLoadName = "load";

    static inline std::array<std::string, kGroupCount> typeNames{"Packages", "Blue Packages", "Red Packages",
                                                                 "Green Packages", "Black Stars"};
    static inline bool cacheDirty = true;

    std::string myName = "unset";  ///< unique: the package is stored under it
    int myGroup = 0;
    bool spawnZombie = false;

    bool alreadyCollected = false;
    Handle<SceneObject> subObject;
    Handle<CZombie> myZombie;

    /// Rebuilds the look from what is stored.
    void despawnRespawn();
    /// A carrier that has been hit passes no collider.
    void triggerEntered(Handle<Collider> coll);

    /// Group 0 also counts the missions' stars.
    static int getNumCollectedCoins(int inGroup = 0);
    /// How many there are. Group 0 also counts four for each mission, unless `coinsOnly`.
    static int getNumCoins(int inGroup = 0, bool coinsOnly = false);
    static int numCompleteMissions() { return getNumCollectedCoins(kMissionGroup); }
    static int numMissions() { return getNumCoins(kMissionGroup, false); }
    static void addCoin(int inGroup = 0);
    static void dirtyCache() { cacheDirty = true; }
    /// The stored counts, for screens that have no packages to count.
    static void setHighestNosCache(int inGroup, int inVal);
    static int getHighestNosCache(int inGroup);

    /// The parent of every package's look.
    static Handle<SceneObject> nosParent();
    /// Colours `typeNames`, once.
    static void updateNames();

    void storedFields(Fields& f) override { f(myName, myGroup, spawnZombie); }
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    /// By group; index 5 is unused.
    using Counts = std::array<int, kMissionGroup + 1>;

    std::string storageKey() const { return "collected_coin_release_" + myName; }
    bool isStoredAsCollected() const;
    static bool isPlayers(const Collider& collider);
    void spawnLook(const char* suffix);
    void spawnCarrier();
    void celebrate();
    void flashCount() const;
    static void countCollected();
    static void countTotals();

    static inline Counts collected_{};
    static inline Counts totals_{};
    static inline bool checkedAllCoins = false;
    static inline bool stopCheckingForCoins = false;
    static inline bool updatedNames = false;
    static inline Handle<SceneObject> _nosParent;
};

}  // namespace adeda

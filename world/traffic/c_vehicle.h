#pragma once

#include <vector>

#include "world/c_object.h"

namespace adeda {

class AIHandler;
class CarController;
class CarScaler;
class Mesh;
class MeshCollider;
class MeshRenderer;
class NavAgent;

/// Makes a traffic or mission vehicle cheap: it exists only near the camera and in front of it, at two levels
/// of detail, and appears only where it is too far away for the player to mind.
class CVehicle : public CObject {
public:
    bool isChaseBike = false;  ///< always shown at high detail, and keeps its meshes
    bool parked = false;
    bool freePlayOnly = false;  ///< hidden during races, whose computer drivers do not see traffic
    int forceMeshID = -1;       ///< -1 draws a body variant at random

    std::vector<Handle<Component>> allQualityScripts;
    std::vector<Handle<Component>> lowQualityScripts;
    std::vector<Handle<Component>> highQualityScripts;
    std::vector<Handle<SceneObject>> lowQualityObjects;
    std::vector<Handle<SceneObject>> highQualityObjects;
    std::vector<Handle<MeshRenderer>> hiMeshFilters;
    std::vector<Handle<MeshRenderer>> loMeshFilters;
    /// The body variants. The last is used only when forced.
    std::vector<Ref<Mesh>> hiSharedMeshes;
    std::vector<Ref<Mesh>> loSharedMeshes;
    Handle<MeshCollider> meshCollider;

    float thresh_far = 14400;  ///< m²; hidden beyond
    float thresh_mid = 2500;   ///< high detail within
    float thresh_close = 100;  ///< kept within, wherever the camera looks

    int meshID = 0;
    bool subStateVisible = false;   ///< at high detail
    bool updateFromSwitch = false;  ///< the next tick applies the level of detail afresh

    void checkGrid();

    void startUp() override;
    bool secondaryCheck() override;
    void stateChanged(bool currVal) override;
    void Tick() override;
    void ResetObject() override;
    void PositionChanged() override;

    void storedFields(Fields& f) override {
        CObject::storedFields(f);
        f(isChaseBike, parked, freePlayOnly, forceMeshID, thresh_far, thresh_mid, thresh_close);
        f(allQualityScripts, lowQualityScripts, highQualityScripts, lowQualityObjects, highQualityObjects);
        f(hiMeshFilters, loMeshFilters, hiSharedMeshes, loSharedMeshes, meshCollider);
    }

protected:
    bool isDynamicKind() const override { return true; }

private:
    enum class Detail { Hidden, Low, High };

    void chooseVariant();
    Detail detailFromCamera(float squaredDistance) const;
    bool passesRoadRule();
    void turnOverIfOnRoof();
    void applyDetail(Detail detail);
    void stopBody();

    Handle<NavAgent> navAgent;
    Handle<AIHandler> myHandler;
    Handle<CarScaler> myScaler;
    Handle<CarController> myCC;
    Handle<Motorcycle_Controller> myController;
    bool lastStubStateVisible = false;
    bool beenOnRoad = false;
    bool doHandleStateChange = false;  ///< just shown
};

}  // namespace adeda

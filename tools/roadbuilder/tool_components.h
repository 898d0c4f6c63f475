// Markers and notes that editing tools leave on level objects. Nothing in the game reads them.
#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace adeda {

class HouseCreator : public Component {
public:
    /// Buildings have no lightmaps, so there is nothing to unwrap.
    void UnwrapMesh(const Ref<Mesh>& /*inMesh*/) {}
};

class HouseBit : public Component {};

namespace trallow {

class RoadCreator : public Component {
public:
    /// Roads have no lightmaps either.
    void UnwrapMesh(const Ref<Mesh>& /*inMesh*/) {}
};

}  // namespace trallow

class Meshcore_Position : public Component {
public:
    bool wasSet = false;
    Vec3 originalLocalPosition;

    void storedFields(Fields& f) override { f(wasSet, originalLocalPosition); }
};

class MeshCore_Settings : public Component {
public:
    bool showInternalValues = false;
    bool addedProperly = false;
    Handle<SceneObject> parentGroup;
    int originalLayer = 0;
    std::string originalName = "unset";
    std::string originalTag = "unset";
    Handle<SceneObject> originalParent;
    bool isProcessed = false;
    bool wasGenerated = false;
    Handle<SceneObject> generatedSource;
    bool useSourceDimensions = false;
    Vec3 sourceDimension;
    bool useSourceOffset = false;
    Vec3 sourceOffset;
    bool isSubPart = false;
    std::vector<Handle<MeshCore_Settings>> subParts;
    std::vector<Ref<Mesh>> subMeshes;
    Vec3 originalPosition;

    void updateSubMeshes() {}

    void storedFields(Fields& f) override {
        f(showInternalValues, addedProperly, parentGroup, originalLayer, originalName, originalTag,
          originalParent, isProcessed, wasGenerated, generatedSource, useSourceDimensions, sourceDimension,
          useSourceOffset, sourceOffset, isSubPart, subParts, subMeshes, originalPosition);
    }
};

}  // namespace adeda

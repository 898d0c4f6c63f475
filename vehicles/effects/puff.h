#pragma once

#include <vector>

#include "core/poolable.h"
#include "engine/base/asset.h"

namespace adeda {

class Material;
class Renderer;

/// A pooled puff of smoke or piece of debris: it springs into view, rings, and hands itself back.
class Puff : public Poolable {
public:
    bool m_doesScale = true;
    bool m_rough = true;  ///< which way the spring swings first
    bool m_isSpinner = false;
    float m_targetScale = 0.98f;  ///< hundredths
    float m_startScale = 1;       ///< hundredths
    float m_puffTime = 20;        ///< longest life, seconds
    float m_Speed = 4;            ///< degrees of phase a frame of 60 a second
    Handle<Renderer> subObjectRenderer;

    static bool noPuffs();
    static void makePuff(Vec3 inPos, bool red);
    static void makeManyPuffs(Vec3 inPos, bool red);
    static void makePuffBus(Vec3 inPos, Quat inRotation);
    static void makePuffWide(Vec3 inPos, Vec3 inForwardVector);
    static void makeCone(Vec3 inPos, Vec3 inDirection, Vec3 inRotation);
    static void makeCar(Vec3 inPos, Vec3 inDirection, Vec3 inRotation,
                        const std::vector<Ref<Material>>& inMaterials);

    void resetPoolable() override;
    void doPuff(Vec3 inPos);

    void storedFields(Fields& f) override {
        f(m_doesScale, m_rough, m_isSpinner, m_targetScale, m_startScale, m_puffTime, m_Speed,
          subObjectRenderer);
    }
    void onFrame() override;

private:
    void rise(float frames);
    void ring(float frames);
    void applyScale();

    float _initialDistance = 0;
    int _sign = 1;
    float _velo = 1;
    float _counter = 0;  ///< phase, degrees
    bool _finished = false;
    bool _ticked = false;  ///< the rise is over
    float _outScale = 1;
    double _endTime = 0;
};

}  // namespace adeda

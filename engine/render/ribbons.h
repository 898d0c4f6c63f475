#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/renderer.h"

namespace adeda {

/// A strip through points of the world. The texture's u runs from its start to its end, and v across it.
class RibbonRenderer : public Renderer {
public:
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = kWhite;
    Color endColor = kWhite;
    bool liesFlat = false;  ///< level, like a mark on the ground, instead of turned to the camera

    void storedFields(Fields& f) override {
        Renderer::storedFields(f);
        f(startWidth, endWidth, startColor, endColor, liesFlat);
    }

protected:
    Bounds boundsAround(std::span<const Vec3> points) const;
    void buildRibbon(std::span<const Vec3> points, const render::View& view,
                     render::Geometry& geometry) const;
};

class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points;

    Bounds bounds() const override { return boundsAround(points); }

    void storedFields(Fields& f) override {
        RibbonRenderer::storedFields(f);
        f(points);
    }
    void buildGeometry(const render::View& view, render::Geometry& geometry) const override;
};

/// Starts at its object and ends where that was `time` seconds ago. Disabling it wipes it.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 1;

    Bounds bounds() const override { return boundsAround(points_); }

    void storedFields(Fields& f) override {
        RibbonRenderer::storedFields(f);
        f(time);
    }
    void onEnable() override;
    void onDisable() override;
    void buildGeometry(const render::View& view, render::Geometry& geometry) const override;
    /// For the engine: brings every running trail up to its object.
    static void advanceAll(float seconds);

private:
    void advance(float seconds);

    std::vector<Vec3> points_;  ///< newest first
    std::vector<float> ages_;
};

}  // namespace adeda

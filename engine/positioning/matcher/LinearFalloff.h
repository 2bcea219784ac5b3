#pragma once
// A score that falls linearly from 1 at x = 0 with the given slope, clamped to [0, 1].

class LinearFalloff {
public:
    explicit LinearFalloff(float slope) : slope_(slope) {}
    virtual ~LinearFalloff() = default;

    virtual float Evaluate(float x) const {
        const float v = slope_ * x + 1.0f;
        if (v < 0.0f) return 0.0f;
        if (v > 1.0f) return 1.0f;
        return v;
    }
    float GetSlope() const { return slope_; }

    // Shared by every default weight record: 0 at 90 degrees of course difference, and
    // 0 at 80 metres of distance.
    static const LinearFalloff& Course();
    static const LinearFalloff& Distance();

private:
    float slope_;
};

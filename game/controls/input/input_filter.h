#pragma once
// Smoothing of a 2-D (InputFilter) or 3-D (PositionFilter) signal: a weighted moving average of
// the newest samples, newest first with weights 1, c, c², ... The oldest sample of the array
// stays stored but carries no weight, so ten samples average nine.

#include <vector>

#include "engine/math/types.h"

namespace game::controls {

template <class V>
class WeightedFilter {
public:
    WeightedFilter(int samplesNum, float coef)
        : samples(static_cast<std::size_t>(samplesNum > 0 ? samplesNum : 1), V(0)),
          weightCoef(coef),
          numSamples(samplesNum > 0 ? samplesNum : 1) {}

    void AddSample(V sample) {
        for (std::size_t i = samples.size() - 1; i > 0; --i) samples[i] = samples[i - 1];
        samples[0] = sample;
        V sum(0);
        float weights = 0, weight = 1;
        for (int i = 0; i < numSamples - 1; ++i) {
            sum += weight * samples[static_cast<std::size_t>(i)];
            weights += weight;
            weight *= weightCoef;
        }
        // A single-sample filter has nothing weighted; it passes the sample through.
        value = weights > 0 ? sum / weights : sample;
    }
    V GetValue() const { return value; }
    const std::vector<V>& GetSamples() const { return samples; }
    /// Fills every sample; the result stays as it was until the next AddSample.
    void Reset(V sample) {
        for (V& s : samples) s = sample;
    }

private:
    V value{0};
    std::vector<V> samples;
    float weightCoef;
    int numSamples;
};

class InputFilter : public WeightedFilter<engine::Vec2> {
public:
    using WeightedFilter::WeightedFilter;
    void AddSample(float x, float y) { WeightedFilter::AddSample(engine::Vec2(x, y)); }
    void Reset(float x, float y) { WeightedFilter::Reset(engine::Vec2(x, y)); }
};

class PositionFilter : public WeightedFilter<engine::Vec3> {
public:
    using WeightedFilter::WeightedFilter;
    void AddSample(engine::Vec3 p) { WeightedFilter::AddSample(p); }
    void Reset(engine::Vec3 p) { WeightedFilter::Reset(p); }
};

}  // namespace game::controls

// An easing object: holds one curve. IEasing marks anything that eases.
#pragma once
#include "kit/Easing/EasingFunction.h"

namespace Core::Easing {

class IEasing {
public:
    virtual ~IEasing() = default;
};

class Ease : public IEasing {
public:
    explicit Ease(EaseFunction easier = &EasingFunction::EaseNone) : _easier(easier) {}
    explicit Ease(EasingType type) : _easier(EasingFunction::Get(type)) {}
    EaseFunction Easier() const { return _easier; }
    float Evaluate(float t, float b, float c, float d) const { return _easier(t, b, c, d); }
    // Holds nothing that needs releasing.
    void Dispose() {}

private:
    EaseFunction _easier;
};

}  // namespace Core::Easing

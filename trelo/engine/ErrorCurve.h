#pragma once
// Where a training run reports its full error measurements, for a live curve of the error norm
// against the iteration: a fresh run starts a new curve, a continued run extends it.
#include <cstdint>
#include <vector>

#include "platform/Extended.h"

namespace trelo {

struct CurvePoint {
    std::int64_t Iter;
    Extended ErrNorm;
};

class ErrorCurve {
public:
    virtual ~ErrorCurve() = default;
    virtual void startCurve() = 0;
    virtual void addPoint(std::int64_t Iter, Extended ErrNorm) = 0;
    // The held-out error norm at the same measurement, when rows with known outputs are held out.
    virtual void addHeldOutPoint(std::int64_t /*Iter*/, Extended /*norm*/) {}
    // The validation rows' error norm at the same measurement, when training rows were set aside.
    virtual void addValidationPoint(std::int64_t /*Iter*/, Extended /*norm*/) {}
};

// The curve kept in memory: the batch runner, the tests and the Qt window's data.
class MemoryCurve : public ErrorCurve {
public:
    void startCurve() override
    {
        points.clear();
        heldOut.clear();
        validation.clear();
        ++starts;
    }
    void addPoint(std::int64_t Iter, Extended ErrNorm) override
    {
        points.push_back({Iter, ErrNorm});
    }
    void addHeldOutPoint(std::int64_t Iter, Extended norm) override
    {
        heldOut.push_back({Iter, norm});
    }
    void addValidationPoint(std::int64_t Iter, Extended norm) override
    {
        validation.push_back({Iter, norm});
    }
    std::vector<CurvePoint> points;
    std::vector<CurvePoint> heldOut;
    std::vector<CurvePoint> validation;
    int starts = 0;  // how many curves were started: a reader sees a new curve by it
};

}  // namespace trelo

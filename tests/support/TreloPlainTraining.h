#pragma once
// Trelo's training run written out plainly, step by step as the training loop is described: a
// forward pass over every sample after every update, no shortcut. With momentum 0 the
// acceleration tables are filled with copies of the weights before each step, as the program
// always did; with momentum above 0 they carry the previous step (heavy-ball momentum:
// step = gradient step + momentum × previous step). The tests compare the engine's
// training driver against it run for run, and the benchmark measures both.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/NumberText.h"
#include "platform/Random.h"
#include "trelo/engine/NetworkTables.h"

namespace trelo::plain {

struct Conditions {
    int NofIpNd = 0, NofHdNd = 0, NofOpNd = 0;
    bool bias = true;
    Extended Coef = 1, Thr = 0, Eta = 0.3L, Alpha = 0, Tol = 0;
    std::int64_t MaxIter = 0;
    int NSmpl = 0;
};

// What the window would show: the fields that a run writes, and every change of them that the
// user could see at an Escape poll or at the question.
struct Shown {
    std::string EditLbIter = "0", EditErrorNorm = "0", EditMaxIter, EditIterInc;
    int Gauge1 = 0;
    std::vector<std::string> log;  // "Iter|norm|gauge" at each poll where one changed; "? norm"
};

class Training {
public:
    Training(const TSmplTable& SupvX, const TSmplTable& SupvY, Conditions conditions)
        : c(std::move(conditions)), SupvX_(SupvX), SupvY_(SupvY)
    {}

    // A fresh run when `fresh`, else a continued one from the last run's weights and counter.
    // `escape` answers the Escape poll of the run's n-th iteration (counted from 1), `yes` the
    // n-th question. A floating-point fault is thrown as the engine throws it.
    void run(bool fresh, const std::function<bool(long long)>& escape,
             const std::function<bool(int)>& yes)
    {
        std::int64_t Iter = 0;
        for (TWghtTable* table : {&WghtIH, &AccIH})
            table->fit(c.NofIpNd, c.NofHdNd);
        for (TWghtTable* table : {&WghtHO, &AccHO})
            table->fit(c.NofHdNd, c.NofOpNd);
        if (!fresh && std::stoll(shown.EditLbIter) > 0) {
            Iter = std::stoll(shown.EditLbIter);
        } else {
            random.reseed();
            for (int i = 1; i <= c.NofIpNd; ++i)
                for (int j = 1; j <= c.NofHdNd; ++j)
                    WghtIH[i][j] = random.nextReal();
            for (int j = 1; j <= c.NofHdNd; ++j)
                for (int k = 1; k <= c.NofOpNd; ++k)
                    WghtHO[j][k] = random.nextReal();
            AccIH.fill(0);
            AccHO.fill(0);
            ErrNorm = 0;
            shown.EditIterInc = std::to_string(c.MaxIter);
        }
        std::int64_t MaxIter = c.MaxIter;
        shown.EditMaxIter = std::to_string(MaxIter);
        bool goOn = true;
        bool escaped = false;
        long long polls = 0;
        int questions = 0;
        TNodeRow h(c.NofHdNd), o(c.NofOpNd);
        while (goOn) {
            ++Iter;
            const Extended share = static_cast<Extended>(Iter) * 100 / MaxIter;
            if (!std::isfinite(share))
                throw DivisionByZero("gauge position");
            shown.Gauge1 = static_cast<int>(std::clamp(std::nearbyint(share), 0.0L, 100.0L));
            if (Iter % 100 == 0) {
                shown.EditLbIter = std::to_string(Iter);
                shown.EditErrorNorm = scientificText(ErrNorm, 5);
            }
            note();
            if (escape(++polls)) {
                --Iter;  // this iteration made no update
                escaped = true;
                break;
            }

            const int p =
                static_cast<int>(random.nextBelow(static_cast<std::uint32_t>(c.NSmpl))) + 1;
            const ConstRow x = SupvX_[p];
            const ConstRow t = SupvY_[p];
            forward(x, h, o);
            if (c.Alpha == 0) {
                TWghtTable weightsHO = WghtHO, weightsIH = WghtIH;
                backPropagate(x, h, o, t, weightsHO, weightsIH);
            } else {
                TWghtTable gHO = AccHO, gIH = AccIH;  // in: previous steps; out: gradient steps
                backPropagate(x, h, o, t, gHO, gIH);
                for (int j = 1; j <= c.NofHdNd; ++j)
                    for (int k = 1; k <= c.NofOpNd; ++k)
                        AccHO[j][k] = gHO[j][k] + c.Alpha * AccHO[j][k];
                for (int i = 1; i <= c.NofIpNd; ++i)
                    for (int j = 1; j <= c.NofHdNd; ++j)
                        AccIH[i][j] = gIH[i][j] + c.Alpha * AccIH[i][j];
            }

            Extended sum = 0;
            for (int r = 1; r <= c.NSmpl; ++r) {
                forward(SupvX_[r], h, o);
                for (int k = 1; k <= c.NofOpNd; ++k)
                    sum = (o[k] - SupvY_[r][k]) * (o[k] - SupvY_[r][k]) + sum;
            }
            if (c.NSmpl == 0)
                throw InvalidOperation("error norm");
            ErrNorm = sum / c.NSmpl;
            goOn = ErrNorm > c.Tol;

            if (Iter >= MaxIter) {
                shown.EditErrorNorm = scientificText(ErrNorm, 5);
                shown.log.push_back("? " + shown.EditErrorNorm);
                if (yes(++questions)) {
                    MaxIter += std::stoll(shown.EditIterInc);
                    shown.EditMaxIter = std::to_string(MaxIter);
                    goOn = true;
                } else {
                    goOn = false;
                }
            }
        }
        shown.EditErrorNorm = scientificText(ErrNorm, 8);
        shown.EditLbIter = std::to_string(Iter);
        if (!escaped)
            shown.Gauge1 = 100;  // after Escape the gauge stays where the run stopped
        c.MaxIter = MaxIter;  // the grown maximum stays in its field
    }

    Conditions c;  // a test may change them between runs, as a user changes the fields
    Random random;
    TWghtTable WghtIH{}, WghtHO{};
    TWghtTable AccIH{}, AccHO{};  // with momentum above 0: the previous steps
    Extended ErrNorm = 0;  // the norm last measured, which a continued run shows until it measures
    Shown shown;

private:
    Extended node(Extended s) const
    {
        const Extended e = std::exp((s - c.Thr) * (-c.Coef));
        if (std::isinf(e))
            throw FloatOverflow("node function");
        if (std::isnan(e))
            throw InvalidOperation("node function");
        return 1 / (e + 1);
    }

    void forward(ConstRow x, TNodeRow& h, TNodeRow& o) const
    {
        for (int j = 1; j <= c.NofHdNd - 1; ++j) {
            Extended s = 0;
            for (int i = 1; i <= c.NofIpNd; ++i)
                s = x[i] * WghtIH[i][j] + s;
            h[j] = node(s);
        }
        h[c.NofHdNd] = c.bias ? 1.0L : 0.0L;
        for (int k = 1; k <= c.NofOpNd; ++k) {
            Extended s = 0;
            for (int j = 1; j <= c.NofHdNd; ++j)
                s = h[j] * WghtHO[j][k] + s;
            o[k] = node(s);
        }
    }

    void backPropagate(ConstRow x, ConstRow h, ConstRow o, ConstRow t, TWghtTable& accHO,
                       TWghtTable& accIH)
    {
        TNodeRow d(c.NofOpNd);
        for (int k = 1; k <= c.NofOpNd; ++k) {
            d[k] = ((t[k] - o[k]) * o[k]) * (1 - o[k]);
            for (int j = 1; j <= c.NofHdNd; ++j) {
                const Extended g = (c.Eta * h[j]) * d[k];
                WghtHO[j][k] = (WghtHO[j][k] + g) + c.Alpha * accHO[j][k];
                accHO[j][k] = g;
            }
        }
        for (int j = 1; j <= c.NofHdNd; ++j) {
            Extended s = 0;
            for (int k = 1; k <= c.NofOpNd; ++k)
                s = d[k] * WghtHO[j][k] + s;
            const Extended e = (s * h[j]) * (1 - h[j]);
            for (int i = 1; i <= c.NofIpNd; ++i) {
                const Extended g = (c.Eta * x[i]) * e;
                WghtIH[i][j] = (WghtIH[i][j] + g) + c.Alpha * accIH[i][j];
                accIH[i][j] = g;
            }
        }
    }

    // Logs the fields when the user could see a change.
    void note()
    {
        std::string now =
            shown.EditLbIter + "|" + shown.EditErrorNorm + "|" + std::to_string(shown.Gauge1);
        if (shown.log.empty() || shown.log.back() != now)
            shown.log.push_back(std::move(now));
    }

    const TSmplTable& SupvX_;
    const TSmplTable& SupvY_;
};

}  // namespace trelo::plain

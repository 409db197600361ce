#pragma once
// The progress gauge (0 to 100) of a run. A position outside 0..100 is held at the nearer end;
// a new position is painted at once, without waiting for the event loop. A QProgressBar starts
// reset (value below its minimum): the window sets it to 0.
#include <QProgressBar>

#include "shared/Logic/Elements.h"

class QtGauge : public Gauge {
public:
    explicit QtGauge(QProgressBar& bar) : bar_(bar) {}
    int position() const override { return bar_.value(); }
    void setPosition(int position) override;
    // Replaces the percentage in the bar's text; the run's end restores the text (LongRun).
    void showPhase(const std::string& what) override;

private:
    QProgressBar& bar_;
};

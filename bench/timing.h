// Repeated measurements of one step, printed as "name median_ms min_ms max_ms".
#pragma once

#include <QString>
#include <QVector>
#include <functional>

struct Timing
{
    double medianMs = 0;
    double minMs = 0;
    double maxMs = 0;
};

// Runs prepare (not timed) and then step (timed) repeat times.
Timing measure(int repeat, const std::function<void()> &step, const std::function<void()> &prepare = {});
// The median, minimum and maximum of samples in ms; zeros when there are none.
Timing summarize(QVector<double> samples);

void printTiming(const QString &name, const Timing &timing);
void printRatio(const QString &name, double numerator, double denominator);

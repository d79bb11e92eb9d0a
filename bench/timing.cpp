/*
 * Runs a step a number of times, reduces the samples in milliseconds to a median, minimum and
 * maximum, and prints those or a ratio on stdout with three decimals.
 */
#include "timing.h"

#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>

Timing measure(int repeat, const std::function<void()> &step, const std::function<void()> &prepare)
{
    QVector<double> samples;
    // At least one sample is taken, so a repeat of 0 or less still times the step once.
    for (int i = 0; i < qMax(1, repeat); ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        step();
        // Nanoseconds converted to milliseconds.
        samples.append(double(timer.nsecsElapsed()) / 1e6);
    }
    return summarize(samples);
}

Timing summarize(QVector<double> samples)
{
    // summarize works on its own copy of the samples, so the sort leaves the caller's vector as it
    // was.
    if (samples.isEmpty())
        return Timing();
    std::sort(samples.begin(), samples.end());
    Timing t;
    t.minMs = samples.first();
    t.maxMs = samples.last();
    const int n = samples.size();
    // With an even count the two middle values are averaged: {1, 2, 3, 5} gives (2 + 3) / 2 = 2.5.
    t.medianMs = n % 2 ? samples.at(n / 2) : (samples.at(n / 2 - 1) + samples.at(n / 2)) / 2;
    return t;
}

void printTiming(const QString &name, const Timing &timing)
{
    QTextStream out(stdout);
    out << name << ' ' << QString::number(timing.medianMs, 'f', 3) << ' ' << QString::number(timing.minMs, 'f', 3)
        << ' ' << QString::number(timing.maxMs, 'f', 3) << '\n';
}

void printRatio(const QString &name, double numerator, double denominator)
{
    QTextStream out(stdout);
    // A denominator of 0 or less prints 0 rather than dividing.
    out << name << ' ' << QString::number(denominator > 0 ? numerator / denominator : 0.0, 'f', 3) << '\n';
}

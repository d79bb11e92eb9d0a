// Timings of the main window: a tab opened on a scheme and the user's steps on it, each with the
// repaint that follows, against a rebuild of the same scene.
#pragma once

#include <QString>
#include <QStringList>

// For each solution in turn: its first controller opened in the main window, off screen. Prints
// "file N PATH", each step's median and its ratios to the rebuild and to the first file's step,
// and how many times opening the tab built its scene. An error text, empty on success.
QString printWindowTimings(const QStringList &paths, int repeat);

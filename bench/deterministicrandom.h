// A small linear congruential generator: the same seed gives the same numbers on every machine,
// so a generated scheme is the same wherever it is made.
#pragma once

#include <QtGlobal>

class Random
{
public:
    explicit Random(quint32 seed)
        : m_state(seed ? seed : 1)
    {
    }
    int below(int n)
    {
        m_state = m_state * 1664525u + 1013904223u;
        return int((m_state >> 8) % quint32(n));
    }

private:
    quint32 m_state;
};

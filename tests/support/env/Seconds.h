#pragma once

#include <QElapsedTimer>

#include <functional>

// The wall-clock time the work takes, in seconds: what the benchmarks print.
inline double Seconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

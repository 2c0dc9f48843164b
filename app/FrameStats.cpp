/*
 * Turns the collected frame times into nearest-rank percentiles and one printable line.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {

double FrameStats::percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // Ranks count from 1: with 4 samples the median has rank 2, index 1, the lower middle value; p
    // = 0 is lifted to rank 1.
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * double(sorted.size()));
    const size_t index = size_t(std::max(1.0, rank)) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

std::string FrameStats::summary() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "frames: %zu  median: %.2f ms  p99: %.2f ms", count(), median(),
                  percentile(99));
    return buf;
}

}  // namespace host

#pragma once
// Frame times of a run, summarised as the median and the 99th percentile.
#include <string>
#include <vector>

namespace host {

class FrameStats {
public:
    void add(double milliseconds) { samples_.push_back(milliseconds); }
    size_t count() const { return samples_.size(); }
    // Nearest-rank percentile (p in 0..100) of the samples; 0 without samples.
    double percentile(double p) const;
    double median() const { return percentile(50); }
    // "frames: 300  median: 4.21 ms  p99: 7.80 ms"
    std::string summary() const;

private:
    std::vector<double> samples_;
};

}  // namespace host

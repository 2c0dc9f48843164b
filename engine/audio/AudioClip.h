#pragma once
// A sound asset named by the host: the engine keeps only its name and length, the host makes (or
// loads) the samples for that name. A default-constructed clip is "no clip".
//
//   AudioClip coin("Coin", 0.4f);
//   source.setClip(coin);
#include <string>
#include <utility>

namespace eng {

class AudioClip {
public:
    AudioClip() = default;
    // `lengthSeconds` <= 0 means the length is unknown: a play of it lasts until it is stopped or
    // replaced (the host still ends the sound when its samples run out).
    explicit AudioClip(std::string name, float lengthSeconds = 0) : name_(std::move(name)), length_(lengthSeconds) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // False for "no clip" (an empty name).
    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const AudioClip&) const = default;

private:
    std::string name_;
    float length_ = 0;
};

}  // namespace eng

/*
 * Keeps one record per started sound and marks it over when its ending is reported, so the lists
 * of names are read straight from these records.
 */
#include "tests/support/HeadlessAudio.hpp"

namespace testing_support {

std::vector<std::string> HeadlessAudio::played() const
{
    std::vector<std::string> sounds;
    sounds.reserve(_plays.size());
    for (const Play& play : _plays) {
        sounds.push_back(play.sound);
    }
    return sounds;
}

std::vector<std::string> HeadlessAudio::playing() const
{
    std::vector<std::string> sounds;
    for (const Play& play : _plays) {
        if (!play.over) {
            sounds.push_back(play.sound);
        }
    }
    return sounds;
}

std::function<void(HeadlessAudio::Ending)> HeadlessAudio::begin(const std::string& sound, engine::Playback playback)
{
    _plays.push_back({sound, playback});
    // Holds an index rather than a pointer, because a later play may move the vector's elements.
    // Records are never removed, so the index stays right.
    return [this, index = _plays.size() - 1](Ending) { _plays[index].over = true; };
}

}

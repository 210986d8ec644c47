/*
 * Whether a sound plays is worked out from the real clock and not asked of the device: play() sets
 * the end time, setPitch() shifts it and stop() clears it. The device gets the same commands when
 * there is one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "platform/AudioDevice.h"

namespace {

platform::AudioDevice* device() { return Runtime::current().options.audio; }

}  // namespace

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::setClip)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_)
        .field("playOnStart", &AudioSource::playOnStart_);
}

void AudioSource::setClip(const std::string& clip) {
    const auto file = Resources::locate("audio/" + clip + ".ogg");
    if (!file) throw Error(fmt::format("there is no sound \"{}\"", clip));
    file_ = *file;
}

void AudioSource::onStart() {
    if (playOnStart_) play();
}

void AudioSource::play() {
    stop();
    if (!live()) return;
    // A loop has no end, so its length is not looked up here.
    if (seconds_ == 0 && !loop_) seconds_ = platform::oggSeconds(file_);
    endsAt_ = loop_ ? noLimit : Time::real() + seconds_ / pitch_;
    if (device()) voice_ = device()->play(file_, volume_, pitch_, loop_);
}

void AudioSource::stop() {
    endsAt_ = 0;
    if (device()) device()->stop(voice_);
}

bool AudioSource::isPlaying() const { return Time::real() < endsAt_; }

void AudioSource::setPitch(float pitch) {
    // The rest of the clip is rescaled by old pitch over new: 4 seconds left at pitch 1 become 2
    // at pitch 2. It needs the old pitch_, so it comes before the assignment.
    if (isPlaying()) endsAt_ = Time::real() + (endsAt_ - Time::real()) * pitch_ / pitch;
    pitch_ = pitch;
    if (device()) device()->setPitch(voice_, pitch);
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    if (device()) device()->setVolume(voice_, volume);
}

/*
 * Simulates particles on the CPU and hands each to the canvas as one quad. A late update starts a
 * waiting emitter, then ages and moves what is in the air, drops what has outlived its life, and
 * emits anew. In world space the object's pose goes into a particle at birth; in local space it is
 * applied when bounds are taken or the particle is drawn.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Type.h"

namespace {

// The limit for each emitter; emit drops what goes beyond it.
constexpr int mostParticles = 1000;
constexpr float prewarmStep = 0.1f;

// Centred on zero: a width of 30 gives offsets from -15 to 15.
float within(float width) { return decorRandom().range(-width / 2, width / 2); }

}  // namespace

// The ends may come in either order: "5 2" is kept as low 2, high 5.
static void read(const Field& field, ParticleSystem::Range& range) {
    Vec2 ends{0};
    read(field, ends);
    range = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

float ParticleSystem::Range::pick() const { return decorRandom().range(low, high); }

// The words given for "space" stand in the order of the Space enum.
void ParticleSystem::describe(Type<ParticleSystem>& type) {
    type.base<Renderer>()
        .field("image", &ParticleSystem::image)
        .field("additive", &ParticleSystem::additive_)
        .field("rate", &ParticleSystem::rate)
        .field("burst", &ParticleSystem::burst_)
        .field("duration", &ParticleSystem::duration_)
        .field("loop", &ParticleSystem::loop_)
        .field("playOnStart", &ParticleSystem::playOnStart_)
        .field("prewarm", &ParticleSystem::prewarm_)
        .field("life", &ParticleSystem::life_)
        .field("speed", &ParticleSystem::speed_)
        .field("size", &ParticleSystem::size_)
        .field("spin", &ParticleSystem::spin_)
        .field("angle", &ParticleSystem::angle_)
        .field("direction", &ParticleSystem::direction_)
        .field("spread", &ParticleSystem::spread_)
        .field("area", &ParticleSystem::area_)
        .field("gravity", &ParticleSystem::gravity_)
        .field("drag", &ParticleSystem::drag_)
        .field("endSize", &ParticleSystem::endSize_)
        .field("endColor", &ParticleSystem::endColor_)
        .field("fadeIn", &ParticleSystem::fadeIn_)
        .field("colors", &ParticleSystem::colors_)
        .choice("space", &ParticleSystem::space_, "world local")
        .field("realTime", &ParticleSystem::realTime_)
        .method("Play", &ParticleSystem::play)
        .method("Stop", &ParticleSystem::stop);
}

// Begins at once, so the burst is in the air on return, unlike playing on start, which waits for
// the late update.
void ParticleSystem::play() {
    for (ParticleSystem* emitter : object().getAllBelow<ParticleSystem>())
        if (emitter->live()) emitter->begin();
}

// Clearing playsNext_ too calls off a start that is still waiting.
void ParticleSystem::stop() {
    for (ParticleSystem* emitter : object().getAllBelow<ParticleSystem>())
        emitter->emitting_ = emitter->playsNext_ = false;
}

bool ParticleSystem::isPlaying() const { return playsNext_ || emitting_ || !particles_.empty(); }

void ParticleSystem::begin() {
    playsNext_ = false;
    // A looping emitter that already runs is left alone, so repeated calls add no bursts. A
    // one-shot emitter starts its time afresh and bursts again, beside the particles still flying.
    if (emitting_ && loop_) return;
    emitting_ = true;
    elapsed_ = owed_ = 0;
    emit(burst_);
    // Runs through the longest life in steps of 0.1, so a high end of 2.5 takes 25 steps.
    // Emission, drag and expiry act in them as in ordinary frames.
    if (prewarm_)
        for (int steps = static_cast<int>(life_.high / prewarmStep); steps > 0; --steps) advance(prewarmStep);
}

void ParticleSystem::onDisable() {
    emitting_ = playsNext_ = false;
    particles_.clear();
}

void ParticleSystem::onLateUpdate() {
    // Must come first: begin sets emitting_, and the new burst then moves by this same frame's
    // time.
    if (playsNext_) begin();
    if (isPlaying()) advance(realTime_ ? Time::frameSeconds : Time::delta());
}

// Builds the pose from the local y axis as seen in the plane, since a turn about the upright axis
// would shorten the x axis but not this one. With no rotation and a scale of (2, 1), up is (0, 1)
// and right (2, 0). A scale.y of zero must not be divided by.
Mat4 ParticleSystem::flatPose() const {
    const Mat4& matrix = object().worldMatrix();
    const Vec3 scale = object().worldScale();
    const Vec2 up = matrix[1];
    // A mirrored pose mirrors the particles, whichever axis its scale turns over: a model that changes sides by
    // turning over its depth axis takes their headings to the other side with him.
    const float mirror = glm::determinant(glm::mat3(matrix)) < 0 ? -1 : 1;
    const Vec2 right = -perpendicular(up) * mirror * (scale.y == 0 ? 1 : std::abs(scale.x / scale.y));
    return {{right, 0, 0}, {up, 0, 0}, {0, 0, 1, 0}, matrix[3]};
}

void ParticleSystem::emit(int count) {
    // With 990 in the air, a call for 30 adds 10; the other 20 are not made up later.
    count = std::min(count, mostParticles - particleCount());
    if (count <= 0) return;
    // Local particles are stored without the pose, because particlesToWorld applies it later;
    // using it here as well would count it twice.
    const Mat4 pose = space_ == Space::World ? flatPose() : Mat4(1);
    for (; count > 0; --count) {
        const Vec2 place{within(area_.x), within(area_.y)};
        // Direction 90 with spread 30 gives headings from 75 to 105.
        const Vec2 heading = unitAt(direction_ + within(spread_));
        // The 2 x 2 part of the pose turns and scales the velocity but leaves out the object's
        // position. Size follows the length of the pose's up axis, which is 1 in local space.
        particles_.push_back({
            .position = transformed(pose, place),
            .velocity = glm::mat2(pose) * heading * speed_.pick(),
            .size = size_.pick() * glm::length(Vec2(pose[1])),
            .angle = angle_.pick(),
            .spin = spin_.pick(),
            .life = life_.pick(),
            .age = 0,
            .color = colors_.empty() ? Color{} : colors_[decorRandom().range(0, static_cast<int>(colors_.size()))],
        });
    }
}

void ParticleSystem::advance(float seconds) {
    // The share of velocity that drag leaves: a drag of 2 over 0.1 seconds keeps 0.8. The floor at
    // zero stops a long step from reversing the flight.
    const float kept = std::max(1 - drag_ * seconds, 0.f);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= gravity_ * seconds;
        particle.velocity *= kept;
        particle.position += particle.velocity * seconds;
    }
    // Done before emission, so expired particles free their places under the limit, and those
    // emitted below start at age 0 without having moved.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting_) return;

    // Carries the fraction over, so a low rate still emits at high frame rates. At rate 25 and
    // steps of 0.1, the first owes 2.5 and emits 2; the next owes 3 and emits 3.
    owed_ += rate * seconds;
    emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    elapsed_ += seconds;
    if (elapsed_ < duration_) return;
    // At the end of a round a looping emitter bursts again; another stops emitting, and its
    // particles fly on through later calls.
    elapsed_ = 0;
    emitting_ = loop_;
    if (loop_) emit(burst_);
}

Rect ParticleSystem::bounds() const {
    if (particles_.empty()) return Rect::around(object().position(), Vec2(0));
    Rect bounds = Rect::around(particles_.front().position, Vec2(0));
    float largest = 0;
    for (const Particle& particle : particles_) {
        bounds = including(bounds, particle.position);
        largest = std::max(largest, particle.size);
    }
    // Half the diagonal reaches the corners at any rotation, so spin needs no tracking. It is
    // measured per unit of width, because a particle's size is its width: a square picture of size
    // 2 needs a margin of about 1.41. A shrinking particle still counts at its full size.
    const float diagonal = image ? glm::length(image.size()) / image.size().x : 0;
    return grown(bounds, largest * std::max(endSize_, 1.f) * diagonal / 2).transformed(particlesToWorld());
}

void ParticleSystem::draw(Canvas& canvas) const {
    if (!image) return;
    const Mat4 matrix = particlesToWorld();
    const float aspect = image.size().y / image.size().x;
    for (const Particle& particle : particles_) {
        // Runs from 0 at birth towards 1 at the end of life, and drives tint, fade and width
        // alike.
        const float progress = particle.age / particle.life;
        Color tint = color * particle.color * lerpClamped(Color{}, endColor_, progress);
        // With fadeIn_ 0.2, a progress of 0.1 halves the alpha. A fadeIn_ of 0 never gets to the
        // division.
        if (progress < fadeIn_) tint.a *= progress / fadeIn_;
        const float width = particle.size * lerpClamped(1.f, endSize_, progress);
        // The angle follows from the age rather than adding up over frames, so drawing changes no
        // state.
        const Vec2 right = unitAt(particle.angle + particle.spin * particle.age) * width;
        const Vec2 up = perpendicular(right) * aspect;
        const auto corner = [&](float u, float v) {
            const Vec2 point = particle.position + right * (u - 0.5f) + up * (v - 0.5f);
            return Canvas::Corner{transformed(matrix, point), {u, v}, tint};
        };
        canvas.add(image, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, additive_);
    }
}

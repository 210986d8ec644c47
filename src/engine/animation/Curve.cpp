/*
 * Reads the text of keys or of a wave into a Curve and evaluates it. The constructor brings key
 * times to fractions of the cycle and has the caller's reader turn the value texts into numbers.
 * For a given fraction at() then mixes the two keys around it, using the ease of the key it is
 * moving to. An empty list of keys marks a wave.
 */
#include "engine/animation/Curve.h"

#include <numbers>

#include "engine/core/Strings.h"

namespace {

constexpr std::string_view waveWord = "wave";

Field part(const Field& field, std::string_view text) { return {trim(text), field.element, field.owner}; }

/// A fall and three ever lower hops, each a parabola.
float bounced(float t) {
    // The pieces meet at 1: with u = t * 2.75, the first two both give 1 at u = 1, and the second
    // dips to 0.75 at u = 1.5.
    constexpr float span = 2.75f;
    const auto arc = [t](float apex, float height) { return (t * span - apex) * (t * span - apex) + 1 - height; };
    if (t * span < 1) return arc(0, 1);
    if (t * span < 2) return arc(1.5f, 1 / 4.f);
    if (t * span < 2.5f) return arc(2.25f, 1 / 16.f);
    return arc(2.625f, 1 / 64.f);
}

}  // namespace

Ease readEase(const Field& field) {
    // The words must stand in the order of the enum, since the position of the choice becomes the
    // Ease.
    return static_cast<Ease>(readChoice(field, "linear smooth in out back bounce step"));
}

float eased(Ease ease, float t) {
    constexpr float overshoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Smooth: return t * t * (3 - 2 * t);
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        // Rises past 1 and comes back: at t = 0.5 it is 1 - 0.25 * (1.35 - 1.7) = 1.0875.
        case Ease::Back: return 1 - left * left * ((overshoot + 1) * left - overshoot);
        case Ease::Bounce: return bounced(t);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

float readClipTime(const Field& field, float length) {
    const bool share = field.text.ends_with('%');
    const auto number = parseFloat(field.text.substr(0, field.text.size() - (share ? 1 : 0)));
    const float fraction = number.value_or(-1) / (share ? 100 : length);
    constexpr float rounding = 1e-4f;
    if (fraction < 0 || fraction > 1 + rounding) field.fail("a time within the clip");
    return std::min(fraction, 1.f);
}

Curve::Curve(const Field& field, float length, const Style& style, const ValueReader& readValue) {
    if (const auto wave = field.text.find(waveWord); wave != std::string_view::npos && !style.discrete) {
        const Field centre = part(field, field.text.substr(0, wave));
        centre_ = centre.text.empty() ? style.neutral : readValue(centre);
        amplitude_ = readValue(part(field, field.text.substr(wave + waveWord.size())));
        return;
    }

    const auto items = words(trim(field.text), ";");
    if (items.empty()) field.fail("keys");
    // Keys without times are spread evenly: three eased ones stand at 0, 0.5 and 1, but three
    // frames at 0, 1/3 and 2/3, so that the last frame gets a share too.
    const auto intervals = static_cast<float>(style.discrete ? items.size() : std::max<size_t>(items.size() - 1, 1));
    for (const std::string_view item : items) {
        Key key{static_cast<float>(keys_.size()) / intervals, style.ease, {}};
        const auto colon = item.find(':');
        if (colon != std::string_view::npos) {
            const auto head = words(item.substr(0, colon));
            if (head.empty() || head.size() > 2) field.fail("keys of the form \"TIME [EASE]: VALUE\"");
            key.at = readClipTime(part(field, head[0]), length);
            if (head.size() == 2) key.ease = readEase(part(field, head[1]));
        }
        if (style.discrete) key.ease = Ease::Step;
        key.value = readValue(part(field, colon == std::string_view::npos ? item : item.substr(colon + 1)));
        // Equal times pass and make a jump.
        if (!keys_.empty() && key.at < keys_.back().at) field.fail("keys in order of time");
        keys_.push_back(key);
    }
}

float Curve::lastSecond(std::string_view keys) {
    float last = 0;
    for (const std::string_view item : words(keys, ";"))
        if (const auto head = words(item, ": \t\r\n"); contains(item, ":") && !head.empty())
            last = std::max(last, parseFloat(head[0]).value_or(0));
    return last;
}

Curve::Value Curve::at(float fraction, bool closed) const {
    if (keys_.empty()) return centre_ + amplitude_ * std::sin(2 * std::numbers::pi_v<float> * fraction);

    const auto between = [fraction](const Key& from, float begin, const Key& to, float end) {
        return from.value + (to.value - from.value) * eased(to.ease, (fraction - begin) / (end - begin));
    };
    const Key &first = keys_.front(), &last = keys_.back();
    // When closed, with keys at 0.2 and 0.8, the fraction 0.1 lies three quarters of the way from
    // -0.2 to 0.2, and 0.9 a quarter of the way from 0.8 to 1.2.
    if (fraction < first.at) return closed ? between(last, last.at - 1, first, first.at) : first.value;
    if (fraction >= last.at)
        return closed && fraction > last.at ? between(last, last.at, first, first.at + 1) : last.value;
    // Here the fraction is below the last key's time, so the search ends within the list. The key
    // found is later than the one before it, so the division is never by 0.
    const Key* next = &first + 1;
    while (next->at <= fraction) ++next;
    return between(next[-1], next[-1].at, *next, next->at);
}

#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <span>

namespace fern::platform {

/// A safety net for peaks, and nothing more: the balance of the sounds themselves makes the book as loud as it is,
/// so a tune under an effect keeps its level. Only when so many sounds meet that the mix would pass the ceiling is
/// it turned down, a little ahead of the peak, so that no sample is bent, and it comes back slowly enough that the
/// music does not breathe with the taps. It follows the mix at 44.1 kHz, and delays it by a millisecond and a half.
class Limiter {
public:
    /// About -1.5 dBFS. What a converter makes of the samples overshoots them a little between them, and so stays
    /// within the -1 dBTP that a tablet's own processing is allowed to need.
    static constexpr float kCeiling = 0.84F;
    /// The frames by which the mix is delayed, over which the gain comes down before a peak.
    static constexpr std::size_t kLookAhead = 64;

    /// How much it has had to do: the benchmark's ear reads it while the mix plays.
    struct Activity {
        long frames = 0;
        /// Frames turned down by more than a decibel.
        long bent = 0;
        /// The most that any frame was turned down, in decibels, since the deepest was last forgotten.
        float deepest = 0;
    };

    /// The samples are left and right in turn.
    void process(std::span<float> samples) {
        long bent = 0;
        float least = 1;
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            const float loudest = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
            const std::size_t slot = written_ % kLookAhead;
            const Frame leaving = delayed_[slot];
            delayed_[slot] = {samples[i], samples[i + 1], loudest > kCeiling ? kCeiling / loudest : 1.0F};
            holdAhead(delayed_[slot].allowed);
            ++written_;

            // The gain falls towards what the coming peak allows in time for it, and rises again slowly.
            const float wanted = ahead_.empty() ? 1.0F : ahead_.front().allowed;
            gain_ += (wanted - gain_) * (wanted < gain_ ? kAttackShare : kReleaseShare);
            const float applied = std::min(gain_, leaving.allowed);
            samples[i] = leaving.left * applied;
            samples[i + 1] = leaving.right * applied;
            bent += applied < kOneDecibel ? 1 : 0;
            least = std::min(least, applied);
        }
        frames_.fetch_add(static_cast<long>(samples.size() / 2), std::memory_order_relaxed);
        bent_.fetch_add(bent, std::memory_order_relaxed);
        const float deepest = -20 * std::log10(least);
        if (deepest > deepest_.load(std::memory_order_relaxed)) deepest_.store(deepest, std::memory_order_relaxed);
    }

    /// The deepest cut is counted afresh from here: the benchmark's ear measures one passage at a time.
    void forgetDeepest() { deepest_.store(0, std::memory_order_relaxed); }

    [[nodiscard]] Activity activity() const {
        return {frames_.load(std::memory_order_relaxed), bent_.load(std::memory_order_relaxed),
                deepest_.load(std::memory_order_relaxed)};
    }

private:
    struct Frame {
        float left = 0;
        float right = 0;
        /// The gain that keeps it within the ceiling.
        float allowed = 1;
    };
    struct Mark {
        std::size_t frame;
        float allowed;
    };

    /// Keeps `ahead_` the frames still in the delay that allow less than any later one, least first: the front is
    /// what the frames about to leave must be turned down to.
    void holdAhead(float allowed) {
        while (!ahead_.empty() && ahead_.front().frame + kLookAhead <= written_) ahead_.popFront();
        while (!ahead_.empty() && ahead_.back().allowed >= allowed) ahead_.popBack();
        ahead_.pushBack({written_, allowed});
    }

    /// A queue within a fixed array, as the device's thread may not allocate.
    class Marks {
    public:
        [[nodiscard]] bool empty() const { return first_ == end_; }
        [[nodiscard]] const Mark& front() const { return marks_[first_ % kLookAhead]; }
        [[nodiscard]] const Mark& back() const { return marks_[(end_ - 1) % kLookAhead]; }
        void pushBack(Mark mark) { marks_[end_++ % kLookAhead] = mark; }
        void popBack() { --end_; }
        void popFront() { ++first_; }

    private:
        std::array<Mark, kLookAhead> marks_{};
        std::size_t first_ = 0;
        std::size_t end_ = 0;
    };

    /// Within the look-ahead the gain covers most of the way to a peak; the last of it is taken at the peak itself.
    static constexpr float kAttackShare = 4.0F / kLookAhead;
    /// Comes back by 1/e in 50 ms: slow beside the shape of a low note, so that it is not bent, and a single loud
    /// moment is not followed by the music swelling back; quick enough that one leaves no hole in the music.
    static constexpr float kReleaseShare = 1.0F / (0.05F * 44100);
    static constexpr float kOneDecibel = 0.891F;

    std::array<Frame, kLookAhead> delayed_{};
    Marks ahead_;
    std::size_t written_ = 0;
    float gain_ = 1;
    std::atomic<long> frames_ = 0;
    std::atomic<long> bent_ = 0;
    std::atomic<float> deepest_ = 0;
};

}  // namespace fern::platform

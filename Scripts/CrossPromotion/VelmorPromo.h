#pragma once

#include <cstdint>
#include <memory>

namespace Quorvel::Engine {
class IPreferencesStore;
}

namespace Quorvel::CrossPromotion {

// Whether the end of a match leads to the promotion of the maker's other product.
class IVelmorPromo {
public:
    virtual ~IVelmorPromo() = default;
    virtual bool Block() const = 0;
    virtual void SetBlock(bool block) = 0;
    virtual bool ShouldShowVelmorPromo() = 0;
};

// The rule this build binds: never.
class NullVelmorPromo final : public IVelmorPromo {
public:
    bool Block() const override { return block_; }
    void SetBlock(bool block) override { block_ = block; }
    bool ShouldShowVelmorPromo() override { return false; }

private:
    bool block_ = false;
};

// The counting rule, kept in the preferences across runs: with RepeatCount N > 0 due on every
// N-th call; with 0 at most once (the first call, and only with FirstTimeShow); with -1 on
// every call after the first (and the first too with FirstTimeShow). Blocked, never, and the
// counter stays.
class VelmorPromo final : public IVelmorPromo {
public:
    struct Settings {
        std::int32_t RepeatCount = 0;
        bool FirstTimeShow = false;
    };
    static constexpr const char* VELMOR_PROMO_COUNT = "Velmor Promo";
    static constexpr const char* VELMOR_PROMO_BLOCK = "Velmor Block";

    VelmorPromo(Settings settings, std::shared_ptr<Engine::IPreferencesStore> preferences)
        : settings_(settings), preferences_(std::move(preferences)) {}

    bool Block() const override;
    void SetBlock(bool block) override;
    bool ShouldShowVelmorPromo() override;

private:
    Settings settings_;
    std::shared_ptr<Engine::IPreferencesStore> preferences_;
};

}  // namespace Quorvel::CrossPromotion

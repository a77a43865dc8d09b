#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace Quorvel::VisualEffects {

// Which brush an impact paints on the globe: a named brush, or a random member of a named group.
// Empty names nothing at all; an empty name is a name (of no brush: the red fallback).
class BrushSelection {
public:
    BrushSelection() = default;
    BrushSelection(bool isGroup, std::string name) : isGroup_(isGroup), name_(std::move(name)) {}

    static BrushSelection Empty() { return {}; }

    bool IsGroup() const { return isGroup_; }
    bool HasName() const { return name_.has_value(); }
    // The empty text when no name is set.
    const std::string& Name() const {
        static const std::string none;
        return name_ ? *name_ : none;
    }

    friend bool operator==(const BrushSelection& a, const BrushSelection& b) {
        return a.isGroup_ == b.isGroup_ && a.name_ == b.name_;
    }

    std::size_t Hash() const {
        const std::size_t flag = std::hash<bool>{}(isGroup_)*397u;
        return name_ ? (flag ^ std::hash<std::string>{}(*name_)) : flag;
    }

private:
    bool isGroup_ = false;
    std::optional<std::string> name_;
};

}  // namespace Quorvel::VisualEffects

template <>
struct std::hash<Quorvel::VisualEffects::BrushSelection> {
    std::size_t operator()(const Quorvel::VisualEffects::BrushSelection& s) const { return s.Hash(); }
};

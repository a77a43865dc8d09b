#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Quor::Reactive {

// Equality used by reactive cells to skip repeated values: exact for numbers with NaN
// equal to NaN, component by component for vectors, identity for shared objects.
template <class T>
struct ValueEquals {
    bool operator()(const T& a, const T& b) const {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else if constexpr (std::equality_comparable<T>) {
            return a == b;
        } else {
            static_assert(std::equality_comparable<T>, "a reactive value type needs operator==");
            return false;
        }
    }
};

template <glm::length_t L, class T, glm::qualifier Q>
struct ValueEquals<glm::vec<L, T, Q>> {
    bool operator()(const glm::vec<L, T, Q>& a, const glm::vec<L, T, Q>& b) const {
        for (glm::length_t i = 0; i < L; ++i) {
            if (!ValueEquals<T>{}(a[i], b[i])) {
                return false;
            }
        }
        return true;
    }
};

template <class T>
struct ValueEquals<std::shared_ptr<T>> {
    bool operator()(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) const { return a == b; }
};

}  // namespace Quor::Reactive

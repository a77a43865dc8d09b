#pragma once

#include <functional>

namespace Quor::QuorUtilities::Misc {

// A three-way comparer that never reports equality: equal items compare as -1 (x before
// y), reversed or not, so an ordered list kept by it holds several items of one key.
// Such a list is read and removed by position; a lookup by key never finds one.
template <class T>
class NoCollisionComparer {
public:
    using Inner = std::function<int(const T&, const T&)>;

    explicit NoCollisionComparer(bool reverse) : inner_(DefaultOrder), reverse_(reverse) {}
    NoCollisionComparer(Inner inner, bool reverse) : inner_(std::move(inner)), reverse_(reverse) {}

    int Compare(const T& x, const T& y) const {
        const int c = inner_(x, y);
        if (c == 0) {
            return -1;
        }
        return reverse_ ? -c : c;
    }

private:
    static int DefaultOrder(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

    Inner inner_;
    bool reverse_;
};

}  // namespace Quor::QuorUtilities::Misc

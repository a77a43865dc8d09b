#pragma once

#include <algorithm>
#include <vector>

namespace Quorvel::Engine {

// The process-wide list of the live components of one kind (renderers, cameras, colliders,
// canvases), in the order they became live. A component holds a LiveList<T>::Membership
// and joins in OnEnable, leaves in OnDisable and when destroyed. Main thread only.
template <class T>
class LiveList {
public:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }

    class Membership {
    public:
        Membership() = default;
        Membership(const Membership&) = delete;
        Membership& operator=(const Membership&) = delete;
        ~Membership() { Leave(); }

        // False when it was already in.
        bool Join(T* item) {
            if (item_) {
                return false;
            }
            item_ = item;
            Items().push_back(item);
            return true;
        }
        bool Joined() const { return item_ != nullptr; }
        void Leave() {
            if (item_) {
                auto& all = Items();
                all.erase(std::remove(all.begin(), all.end(), item_), all.end());
                item_ = nullptr;
            }
        }

    private:
        T* item_ = nullptr;
    };
};

}  // namespace Quorvel::Engine

#pragma once
// KeyedPriorityQueue: a binary heap of (key, value, priority) nodes, kept from index 1, smallest
// priority at the head. A node counts as higher than another when its priority is less than or
// equal, so a new node climbs above parents of equal priority: nodes of one priority leave in heap
// order, not in the order they came.

#include <functional>
#include <utility>
#include <vector>

namespace game::core {

template <class K, class V, class P, class Less = std::less<P>>
class KeyedPriorityQueue {
public:
    KeyedPriorityQueue() : nodes(1) {}

    int Count() const { return size; }

    void Enqueue(K key, V value, P priority) {
        ++size;
        if (static_cast<int>(nodes.size()) <= size) nodes.resize(static_cast<std::size_t>(size) + 1);
        nodes[At(size)] = Node{std::move(key), std::move(value), std::move(priority)};
        MoveUp(size);
    }

    /// The head's value, removed; a default value when empty.
    V Dequeue() {
        if (size == 0) return V{};
        V head = std::move(nodes[1].Value);
        nodes[1] = std::move(nodes[At(size)]);
        nodes[At(size)] = Node{};
        --size;
        MoveDown(1);
        return head;
    }

    /// The head's value; a default value when empty.
    V Peek() const { return size == 0 ? V{} : nodes[1].Value; }
    /// The head's priority; only meaningful when not empty.
    const P& PeekPriority() const { return nodes[1].Priority; }

    /// Removes the first node with an equal key and returns its value; a default value when absent.
    V Remove(const K& key) {
        for (int i = 1; i <= size; ++i) {
            if (!(nodes[At(i)].Key == key)) continue;
            V removed = std::move(nodes[At(i)].Value);
            nodes[At(i)] = std::move(nodes[At(size)]);
            nodes[At(size)] = Node{};
            --size;
            if (i <= size) {
                MoveDown(i);
                MoveUp(i);
            }
            return removed;
        }
        return V{};
    }

    void Clear() {
        nodes.assign(1, Node{});
        size = 0;
    }

private:
    struct Node {
        K Key{};
        V Value{};
        P Priority{};
    };
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }
    bool Higher(int a, int b) const { return !Less()(nodes[At(b)].Priority, nodes[At(a)].Priority); }

    void MoveUp(int i) {
        while (i > 1 && Higher(i, i / 2)) {
            std::swap(nodes[At(i)], nodes[At(i / 2)]);
            i /= 2;
        }
    }
    void MoveDown(int i) {
        for (;;) {
            int best = i;
            const int left = i * 2, right = i * 2 + 1;
            if (left <= size && Higher(left, best)) best = left;
            if (right <= size && Higher(right, best)) best = right;
            if (best == i) return;
            std::swap(nodes[At(i)], nodes[At(best)]);
            i = best;
        }
    }

    std::vector<Node> nodes;
    int size = 0;
};

}  // namespace game::core

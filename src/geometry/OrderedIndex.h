// An ordered multimap from keys to pointers, stored as a B+ tree whose leaves hold their
// entries contiguously: look-ups descend a few cache-friendly nodes and a walk in key order
// reads consecutive memory. Equal keys keep their insertion order.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <typename Key, typename Value>
class OrderedIndex {
    static constexpr int kLeafSize = 128;
    static constexpr int kInnerSize = 64;

    struct Node {
        bool leaf;
        int count = 0;
        explicit Node(bool isLeaf) : leaf(isLeaf) {}
    };
    struct Leaf : Node {
        Leaf() : Node(true) {}
        std::array<Key, kLeafSize> keys;
        std::array<Value, kLeafSize> values;
        Leaf* next = nullptr;
    };
    // children[i] holds keys between separators[i - 1] and separators[i], both included.
    struct Inner : Node {
        Inner() : Node(false) {}
        std::array<Key, kInnerSize - 1> separators;
        std::array<Node*, kInnerSize> children;
    };

public:
    /// A position in key order; valid until the index changes.
    class Iterator {
    public:
        Iterator() = default;
        const Key& key() const { return m_leaf->keys[m_index]; }
        Value value() const { return m_leaf->values[m_index]; }
        bool atEnd() const { return m_leaf == nullptr; }
        Iterator& operator++() {
            ++m_index;
            settle();
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        friend class OrderedIndex;
        Iterator(Leaf* leaf, int index) : m_leaf(leaf), m_index(index) { settle(); }
        void settle() {
            while (m_leaf && m_index >= m_leaf->count) {
                m_leaf = m_leaf->next;
                m_index = 0;
            }
        }
        Leaf* m_leaf = nullptr;
        int m_index = 0;
    };

    OrderedIndex() = default;
    ~OrderedIndex() { clear(); }
    OrderedIndex(const OrderedIndex&) = delete;
    OrderedIndex& operator=(const OrderedIndex&) = delete;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    void clear() {
        destroy(m_root);
        m_root = nullptr;
        m_first = nullptr;
        m_size = 0;
    }

    Iterator begin() const { return Iterator(m_first, 0); }

    /// The first entry whose key is not below key.
    Iterator lowerBound(const Key& key) const {
        if (!m_root) return {};
        const Node* node = m_root;
        while (!node->leaf) {
            const auto* inner = static_cast<const Inner*>(node);
            const auto* seps = inner->separators.data();
            node = inner->children[std::lower_bound(seps, seps + inner->count - 1, key) - seps];
        }
        auto* leaf = const_cast<Leaf*>(static_cast<const Leaf*>(node));
        const auto* keys = leaf->keys.data();
        return Iterator(leaf, int(std::lower_bound(keys, keys + leaf->count, key) - keys));
    }

    /// The first entry of key, or an iterator at its end.
    Iterator find(const Key& key) const {
        Iterator it = lowerBound(key);
        return !it.atEnd() && !(key < it.key()) ? it : Iterator();
    }

    /// Adds key with value after every entry of an equal key.
    void insert(const Key& key, Value value) {
        if (!m_root) {
            auto* leaf = new Leaf;
            m_root = m_first = leaf;
        }
        Key upKey;
        Node* split = insertInto(m_root, key, value, upKey);
        if (split) {
            auto* root = new Inner;
            root->count = 2;
            root->children[0] = m_root;
            root->children[1] = split;
            root->separators[0] = upKey;
            m_root = root;
        }
        ++m_size;
    }

    /// Replaces the entries with count entries, entry(i) giving the i-th as a pair of key and
    /// value: they come in key order, equal keys in the order they are to keep. Builds the
    /// tree bottom-up, every node filled evenly.
    template <typename Entry>
    void assignSorted(std::size_t count, Entry&& entry) {
        clear();
        if (count == 0) return;
        std::vector<Node*> level;
        std::vector<Key> firstKeys;
        Leaf* previous = nullptr;
        forEachGroup(count, kLeafSize, [&](std::size_t begin, int size) {
            auto* leaf = new Leaf;
            for (int i = 0; i < size; ++i) {
                auto [key, value] = entry(begin + std::size_t(i));
                leaf->keys[i] = key;
                leaf->values[i] = value;
            }
            leaf->count = size;
            (previous ? previous->next : m_first) = leaf;
            previous = leaf;
            level.push_back(leaf);
            firstKeys.push_back(leaf->keys[0]);
        });
        while (level.size() > 1) raiseLevel(level, firstKeys);
        m_root = level.front();
        m_size = count;
    }

    /// Removes the entry of key that holds value; false when there is none.
    bool erase(const Key& key, Value value) {
        for (Iterator it = lowerBound(key); !it.atEnd() && !(key < it.key()); ++it) {
            if (it.value() != value) continue;
            Leaf* leaf = it.m_leaf;
            const int i = it.m_index;
            std::move(leaf->keys.begin() + i + 1, leaf->keys.begin() + leaf->count,
                      leaf->keys.begin() + i);
            std::move(leaf->values.begin() + i + 1, leaf->values.begin() + leaf->count,
                      leaf->values.begin() + i);
            leaf->keys[--leaf->count] = Key();
            --m_size;
            return true;
        }
        return false;
    }

private:
    // Inserts below node; returns the new right sibling when node split, with its first key.
    Node* insertInto(Node* node, const Key& key, Value value, Key& upKey) {
        if (node->leaf) return insertIntoLeaf(static_cast<Leaf*>(node), key, value, upKey);
        auto* inner = static_cast<Inner*>(node);
        auto* seps = inner->separators.data();
        const int slot = int(std::upper_bound(seps, seps + inner->count - 1, key) - seps);
        Key childKey;
        Node* child = insertInto(inner->children[slot], key, value, childKey);
        if (!child) return nullptr;
        if (inner->count < kInnerSize) {
            placeChild(inner, slot, child, childKey);
            return nullptr;
        }
        auto* right = new Inner;
        const int half = kInnerSize / 2;
        right->count = kInnerSize - half;
        std::copy(inner->children.begin() + half, inner->children.end(), right->children.begin());
        std::copy(inner->separators.begin() + half, inner->separators.end(),
                  right->separators.begin());
        upKey = inner->separators[half - 1];
        inner->count = half;
        if (slot < half)
            placeChild(inner, slot, child, childKey);
        else
            placeChild(right, slot - half, child, childKey);
        return right;
    }

    // Puts child right of children[slot], separated by key.
    static void placeChild(Inner* inner, int slot, Node* child, const Key& key) {
        std::move_backward(inner->children.begin() + slot + 1,
                           inner->children.begin() + inner->count,
                           inner->children.begin() + inner->count + 1);
        std::move_backward(inner->separators.begin() + slot,
                           inner->separators.begin() + inner->count - 1,
                           inner->separators.begin() + inner->count);
        inner->children[slot + 1] = child;
        inner->separators[slot] = key;
        ++inner->count;
    }

    Node* insertIntoLeaf(Leaf* leaf, const Key& key, Value value, Key& upKey) {
        const auto* keys = leaf->keys.data();
        int pos = int(std::upper_bound(keys, keys + leaf->count, key) - keys);
        Leaf* target = leaf;
        Leaf* right = nullptr;
        if (leaf->count == kLeafSize) {
            right = new Leaf;
            // A leaf filled in key order (the common bulk case) splits near its end.
            const int keep = pos == kLeafSize ? kLeafSize - 1 : kLeafSize / 2;
            right->count = kLeafSize - keep;
            std::move(leaf->keys.begin() + keep, leaf->keys.end(), right->keys.begin());
            std::copy(leaf->values.begin() + keep, leaf->values.end(), right->values.begin());
            leaf->count = keep;
            right->next = leaf->next;
            leaf->next = right;
            if (pos > keep) {
                target = right;
                pos -= keep;
            }
        }
        std::move_backward(target->keys.begin() + pos, target->keys.begin() + target->count,
                           target->keys.begin() + target->count + 1);
        std::move_backward(target->values.begin() + pos, target->values.begin() + target->count,
                           target->values.begin() + target->count + 1);
        target->keys[pos] = key;
        target->values[pos] = value;
        ++target->count;
        if (right) upKey = right->keys[0];
        return right;
    }

    // Cuts count items into the fewest groups of at most capacity, of sizes differing by one
    // at most, and hands each to take(first item, size).
    template <typename Take>
    static void forEachGroup(std::size_t count, int capacity, Take&& take) {
        const std::size_t groups = (count + std::size_t(capacity) - 1) / std::size_t(capacity);
        const std::size_t base = count / groups, extra = count % groups;
        std::size_t begin = 0;
        for (std::size_t g = 0; g < groups; ++g) {
            const std::size_t size = base + (g < extra ? 1 : 0);
            take(begin, int(size));
            begin += size;
        }
    }

    // Replaces nodes (with the first key below each) by the inner nodes above them.
    static void raiseLevel(std::vector<Node*>& nodes, std::vector<Key>& firstKeys) {
        std::vector<Node*> parents;
        std::vector<Key> parentKeys;
        forEachGroup(nodes.size(), kInnerSize, [&](std::size_t begin, int size) {
            auto* inner = new Inner;
            for (int i = 0; i < size; ++i) {
                inner->children[i] = nodes[begin + std::size_t(i)];
                if (i > 0) inner->separators[i - 1] = firstKeys[begin + std::size_t(i)];
            }
            inner->count = size;
            parents.push_back(inner);
            parentKeys.push_back(firstKeys[begin]);
        });
        nodes.swap(parents);
        firstKeys.swap(parentKeys);
    }

    static void destroy(Node* node) {
        if (!node) return;
        if (node->leaf) {
            delete static_cast<Leaf*>(node);
            return;
        }
        auto* inner = static_cast<Inner*>(node);
        for (int i = 0; i < inner->count; ++i) destroy(inner->children[i]);
        delete inner;
    }

    Node* m_root = nullptr;
    Leaf* m_first = nullptr;
    std::size_t m_size = 0;
};

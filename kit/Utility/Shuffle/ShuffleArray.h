// Shuffles an array in place: every element gets a random byte as its key and
// the array is sorted by key (equal keys in no particular order).
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <vector>

#include "kit/Utility/Random/RandomEngine.h"

namespace ORBA::Core::Utility::Shuffle {

class IShuffleArray {
public:
    virtual ~IShuffleArray() = default;
};

class ShuffleArray : public IShuffleArray {
public:
    explicit ShuffleArray(std::shared_ptr<Random::IRandomEngine> randomEngine = std::make_shared<Random::RandomEngine>())
        : _randomEngine(std::move(randomEngine)) {}

    template <class E>
    std::vector<E>& Shuffle(std::vector<E>& array) {
        if (array.size() < 2) return array;
        std::vector<uint8_t> keys(array.size());
        _randomEngine->NextBytes(keys);
        std::vector<size_t> order(array.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
        std::vector<E> sorted;
        sorted.reserve(array.size());
        for (size_t i : order) sorted.push_back(std::move(array[i]));
        array = std::move(sorted);
        return array;
    }

private:
    std::shared_ptr<Random::IRandomEngine> _randomEngine;
};

}  // namespace ORBA::Core::Utility::Shuffle

#include <numeric>

#include "framework/util/random.h"
#include "framework/util/utils.h"

namespace brisko::Utils {
namespace {

std::optional<size_t> DrawIndex(std::span<const int> weights) {
    int remaining = Random::Range(0, std::reduce(weights.begin(), weights.end()));
    for (size_t index = 0; index < weights.size(); ++index) {
        remaining -= weights[index];
        if (remaining < 0) return index;
    }
    return std::nullopt;
}

}  // namespace

int RandomByWeight(std::span<const int> weights) { return static_cast<int>(DrawIndex(weights).value_or(0)); }

int RandomByWeight(std::span<const std::pair<int, int>> weightsById) {
    if (weightsById.empty()) return 0;
    std::vector<int> weights;
    for (const auto& [id, weight] : weightsById) weights.push_back(weight);
    return weightsById[DrawIndex(weights).value_or(weights.size() - 1)].first;
}

std::vector<int> GetRandomList(int begin, int end) {
    std::vector<int> numbers;
    for (int64_t number = begin; number <= end; ++number) {
        numbers.push_back(static_cast<int>(number));
        std::swap(numbers.back(),
                  numbers[static_cast<size_t>(Random::Range(0, static_cast<int>(numbers.size())))]);
    }
    return numbers;
}

}  // namespace brisko::Utils

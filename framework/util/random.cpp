#include "framework/util/random.h"

#include <random>

#include "platform/engine/engine.h"

namespace brisko::Random {
namespace {

struct State {
    std::mt19937 generator{std::random_device{}()};
};

std::mt19937& Generator() { return Engine::Current().Slot<State>().generator; }

}  // namespace

int Range(int min, int max) {
    return max > min ? std::uniform_int_distribution(min, max - 1)(Generator()) : min;
}

float Range(float min, float max) {
    return max > min ? std::uniform_real_distribution(min, max)(Generator()) : min;
}

void InitState(uint32_t seed) { Generator().seed(seed); }

}  // namespace brisko::Random

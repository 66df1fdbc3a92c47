// Small operations on sequences, lists and maps, most of them one call into the standard library.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>

namespace brisko {

namespace Adaptix::SequenceExtensions {

// For a map this is the pair of key and value, so judges and selectors receive whole entries.
template <std::ranges::range R>
using Element = std::ranges::range_value_t<R>;
// R is deduced from the collection alone, which lets a caller pass a plain lambda and have it
// converted. Being a std::function, it can also be empty, and the operations below test for that.
template <class R>
using JudgeDelegate = std::function<bool(const Element<R>&)>;
// The operations take any callable; these name the usual ones.
template <class R, class Result>
using SelectorDelegate = std::function<Result(const Element<R>&)>;
template <class R, class Result>
using CompareDelegate = std::function<Result(const Element<R>&, const Element<R>&)>;
template <class R>
using ToStringDelegate = std::function<std::string(const Element<R>&)>;

// An empty judge selects every element.
template <class R, class Selector = std::identity>
auto Select(const R& collection, const JudgeDelegate<R>& judge, Selector selector = {}) {
    // Decaying the result type stores copies even when the selector returns a reference. With 1,
    // 2, 3, 4, a judge for even numbers and a selector that multiplies by ten, the result is 20,
    // 40; the selector never sees 1 or 3.
    std::vector<std::decay_t<std::invoke_result_t<Selector, const Element<R>&>>> selected;
    for (const auto& element : collection) {
        if (!judge || judge(element)) selected.push_back(std::invoke(selector, element));
    }
    return selected;
}

// Duplicates collapse and the order is lost: 3, 1, 3 gives a set of two.
template <class R>
std::unordered_set<Element<R>> ToHashSet(const R& collection) {
    return {std::begin(collection), std::end(collection)};
}

template <class R>
std::vector<Element<R>> ToListEx(const R& collection) {
    return {std::begin(collection), std::end(collection)};
}

auto ToArrayEx(const auto& collection) { return ToListEx(collection); }

// -1 when nothing matches or the condition is empty.
template <class R>
int IndexOfEx(const R& collection, const JudgeDelegate<R>& condition) {
    // Calling an empty std::function throws, so an empty condition goes straight to the end. In 5,
    // 7, 9 a condition that accepts 7 gives 1.
    const auto found = condition ? std::ranges::find_if(collection, condition) : std::end(collection);
    return found == std::end(collection) ? -1
                                         : static_cast<int>(std::distance(std::begin(collection), found));
}

template <class R>
int IndexOfEx(const R& collection, const Element<R>& element) {
    // Naming the delegate type selects the overload above; the lambda may capture by reference
    // because it is used only during this call.
    return IndexOfEx(collection, JudgeDelegate<R>([&](const auto& other) { return other == element; }));
}

template <class R>
bool CheckContains(const R& collection, const Element<R>& element) {
    return std::ranges::find(collection, element) != std::end(collection);
}

template <class ToString = std::identity>
std::string ToStringEx(const auto& collection, std::string_view name, ToString toString = {}) {
    // Doubled braces print a single one. Each element gets its own line with a tab before it and a
    // comma after it, the last included; an empty collection leaves just the two braces.
    std::string text = fmt::format("{} = {{\n", name);
    for (const auto& element : collection) text += fmt::format("\t{},\n", std::invoke(toString, element));
    return text + '}';
}

}  // namespace Adaptix::SequenceExtensions

namespace Adaptix::ListExtensions {

// Changes the caller's list and returns it for chaining, unlike the array versions, which work on
// a copy. The collection must not be the list itself, since insert does not accept iterators into
// its own vector.
template <class T>
std::vector<T>& Append(std::vector<T>& list, const auto& collection) {
    list.insert(list.end(), std::begin(collection), std::end(collection));
    return list;
}

}  // namespace Adaptix::ListExtensions

namespace Adaptix::ArrayExtensions {

auto ToList(const auto& array) { return SequenceExtensions::ToListEx(array); }

// type_identity_t keeps the element out of deduction, so an int can be appended to a vector of
// float.
template <class T>
std::vector<T> Append(std::vector<T> array, std::type_identity_t<T> element) {
    array.push_back(std::move(element));
    return array;
}

template <class T>
std::vector<T> AppendEnumerable(std::vector<T> array, const auto& collection) {
    // The inner Append returns a reference to the local array; without the move, returning it
    // would copy every element.
    return std::move(ListExtensions::Append(array, collection));
}

template <class T>
T GetWithDefault(const std::vector<T>& array, int index, std::type_identity_t<T> fallback) {
    // With three elements, index 2 gives the last one, while 3 and -1 give the fallback.
    return index >= 0 && index < std::ssize(array) ? array[static_cast<size_t>(index)] : fallback;
}

}  // namespace Adaptix::ArrayExtensions

namespace Adaptix::DictionaryExtensions {

// Looks up without inserting, as operator[] would, and returns a copy.
template <class Map>
auto GetDefault(const Map& map, const typename Map::key_type& key, typename Map::mapped_type fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

template <class Map>
auto GetValue(const Map& map, const typename Map::key_type& key) {
    // The empty braces become a value-initialized result, such as 0 or a null pointer, so a
    // missing key looks the same as a stored zero.
    return GetDefault(map, key, {});
}

}  // namespace Adaptix::DictionaryExtensions

namespace DictionaryExtensions {

// With several matches the last key wins.
template <class Map>
auto FindKeyByValue(const Map& map, const typename Map::mapped_type& value) {
    std::optional<typename Map::key_type> last;
    for (const auto& [key, held] : map) {
        if (held == value) last = key;
    }
    return last;
}

// Takes out the entry of the one key found, so in that example 3 goes and 1 stays.
template <class Map>
bool RemoveByValue(Map& map, const typename Map::mapped_type& value) {
    const auto key = FindKeyByValue(map, value);
    return key && map.erase(*key) > 0;
}

}  // namespace DictionaryExtensions

namespace LinkedListExtensions {

template <class T>
void RemoveAll(std::list<T>& list, auto predicate) {
    list.remove_if(predicate);
}

}  // namespace LinkedListExtensions

// A list as a queue or a stack. Reading an empty one throws std::out_of_range.
namespace ListExtension {

// Both add at the back; the reading end makes the difference. After 1, 2, 3, Dequeue gives 1 and
// Pop gives 3.
void Push(auto& list, auto item) { list.push_back(std::move(item)); }
void Enqueue(auto& list, auto item) { list.push_back(std::move(item)); }

// A throw inside the conditional leaves its type alone, so the result is still a reference to the
// element in the list.
auto& QueuePeek(auto& list) {
    return list.empty() ? throw std::out_of_range("The Queue is empty.") : list.front();
}
auto& StackPeek(auto& list) {
    return list.empty() ? throw std::out_of_range("The Stack is empty.") : list.back();
}

auto Dequeue(auto& list) {
    auto first = std::move(QueuePeek(list));
    // The value was moved out beforehand because this destroys its element. Erasing at begin()
    // also works for a vector, which has no pop_front, at the cost of shifting the rest.
    list.erase(list.begin());
    return first;
}

auto Pop(auto& list) {
    // StackPeek throws on an empty list before pop_back can run, which would be undefined there.
    auto last = std::move(StackPeek(list));
    list.pop_back();
    return last;
}

}  // namespace ListExtension

}  // namespace brisko

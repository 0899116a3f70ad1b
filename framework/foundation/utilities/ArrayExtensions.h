#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/core/EngineRandom.h"
#include "platform/core/Exceptions.h"
#include "platform/core/IRandomRange.h"
#include "platform/core/TypeName.h"

namespace core {

// Every random choice among designer-given candidates. Uniform picks use the engine's whole-number
// range (upper bound excluded), weighted picks its real-number range (both bounds included), and the
// shuffles a generator of their own. "Nothing" is the element type's default value (null for pointers).
class ArrayExtensions {
 public:
  template <std::ranges::input_range R>
  using ElementOf = std::ranges::range_value_t<R>;

  // One element at a uniform index; nothing for an empty sequence.
  template <std::ranges::input_range R>
  static ElementOf<R> RandomElement(const R& sequence) {
    return WithList(sequence, [](const auto& list) { return PickUniform(list); });
  }
  template <class T>
  static T RandomTypedElement(const std::vector<T>& list) {
    return PickUniform(list);
  }

  // One element with probability proportional to its weight (read once per element, summed in single
  // precision). Nothing for an empty sequence or a total not above 0; a negative weight logs
  // "Вес {0} меньше 0, так нельзя" and gives nothing.
  template <std::ranges::input_range R, class Weight>
  static ElementOf<R> RandomElementByWeight(const R& sequence, Weight weight) {
    return WithList(sequence, [&](const auto& list) { return PickByWeight(list, weight); });
  }

  // count picks by weight without replacement, in the order made; every element, in its order, when
  // count is at least their number. A pick that finds no positive weight adds nothing (the default).
  template <std::ranges::input_range R, class Weight>
  static std::vector<ElementOf<R>> RandomElementsByWeight(const R& sequence, Weight weight, int count) {
    std::vector<ElementOf<R>> working(std::ranges::begin(sequence), std::ranges::end(sequence));
    if (count >= static_cast<long long>(working.size())) return working;
    std::vector<ElementOf<R>> chosen;
    for (int i = 0; i < count; ++i) {
      ElementOf<R> choice = PickByWeight(working, weight);
      const auto found = std::find(working.begin(), working.end(), choice);
      if (found != working.end()) working.erase(found);
      chosen.push_back(std::move(choice));
    }
    return chosen;
  }

  // count elements from distinct positions: the sequence itself, unshuffled, when count is at least its
  // length; else a shuffled copy cut to count. A negative count raises ArgumentOutOfRangeException.
  template <std::ranges::input_range R>
  static std::vector<ElementOf<R>> ChooseRandomElements(const R& sequence, int count) {
    if (count < 0) throw platform::ArgumentOutOfRangeException(fmt::format("count must not be negative, not {}", count));
    std::vector<ElementOf<R>> copy(std::ranges::begin(sequence), std::ranges::end(sequence));
    if (static_cast<std::size_t>(count) >= copy.size()) return copy;
    Shuffle(copy);
    copy.resize(static_cast<std::size_t>(count));
    return copy;
  }

  // Fisher-Yates from the end on the shuffle generator.
  template <std::ranges::random_access_range R>
  static void Shuffle(R&& array) {
    auto first = std::ranges::begin(array);
    platform::IRandomRange& generator = Generator();
    for (auto i = static_cast<int>(std::ranges::distance(array)); i >= 2; --i) {
      const int j = generator.Range(0, i);
      std::ranges::iter_swap(first + (i - 1), first + j);
    }
  }
  // Positions startIndex to finalIndex, both included; an empty or one-position range changes nothing.
  // A range reaching outside the array raises IndexOutOfRangeException before anything moves.
  template <std::ranges::random_access_range R>
  static void Shuffle(R&& array, int startIndex, int finalIndex) {
    if (finalIndex <= startIndex) return;
    if (startIndex < 0 || finalIndex >= static_cast<long long>(std::ranges::distance(array)))
      throw platform::IndexOutOfRangeException(
          fmt::format("Index was outside the bounds of the array ({} to {})", startIndex, finalIndex));
    auto first = std::ranges::begin(array);
    platform::IRandomRange& generator = Generator();
    for (int k = finalIndex; k >= startIndex + 1; --k) {
      const int j = generator.Range(startIndex, k + 1);
      std::ranges::iter_swap(first + k, first + j);
    }
  }

  // The element after the current one (its first occurrence), cyclically; the first element when the
  // current one is not in the list; nothing for an empty list.
  template <class T>
  static T NextOrFirst(const std::vector<T>& list, const std::type_identity_t<T>& current) {
    if (list.empty()) return T{};
    const auto found = std::find(list.begin(), list.end(), current);
    if (found == list.end()) return list.front();
    return list[(static_cast<std::size_t>(found - list.begin()) + 1) % list.size()];
  }
  // The element before the current one, cyclically; the first (not the last) element when the current
  // one is not in the list; nothing for an empty list.
  template <class T>
  static T PreviousOrLast(const std::vector<T>& list, const std::type_identity_t<T>& current) {
    if (list.empty()) return T{};
    const auto found = std::find(list.begin(), list.end(), current);
    if (found == list.end()) return list.front();
    if (found == list.begin()) return list.back();
    return *(found - 1);
  }

  // A map from entries that answer Key() and Value() (directly or through a pointer). A null entry
  // raises ArgumentException, a repeated key DuplicateKeyException.
  template <class TKey, class TValue, std::ranges::input_range Entries>
  static std::unordered_map<TKey, TValue> FromEntries(const Entries& entries) {
    std::unordered_map<TKey, TValue> map;
    if constexpr (std::ranges::sized_range<const Entries>) map.reserve(std::ranges::size(entries));
    for (const auto& entry : entries) {
      const auto& [key, value] = KeyAndValue<TKey, TValue>(entry);
      if (!map.emplace(key, value).second)
        throw platform::DuplicateKeyException("An item with the same key has already been added. Key: " + TextOf(key));
    }
    return map;
  }

  // The values that occur more than once, each once, in the order of first occurrence.
  template <std::ranges::input_range R>
  static std::vector<ElementOf<R>> GetDuplicates(const R& sequence) {
    std::vector<ElementOf<R>> distinct;
    std::vector<std::size_t> counts;
    CountDistinct(sequence, distinct, counts);
    std::vector<ElementOf<R>> duplicates;
    for (std::size_t i = 0; i < distinct.size(); ++i)
      if (counts[i] > 1) duplicates.push_back(distinct[i]);
    return duplicates;
  }
  // Each distinct value once, in the order of first occurrence.
  template <std::ranges::input_range R>
  static std::vector<ElementOf<R>> ClearDuplicates(const R& sequence) {
    std::vector<ElementOf<R>> distinct;
    std::vector<std::size_t> counts;
    CountDistinct(sequence, distinct, counts);
    return distinct;
  }

  // The shuffle generator: made on first use with a time-dependent seed, never reseeded.
  static platform::IRandomRange& Generator();
  // Replaces the shuffle generator; null puts back a fresh default one.
  static void SetGenerator(std::shared_ptr<platform::IRandomRange> generator);

  // The text an element is named by in log lines: its ToString(), its formatted value, or its class name.
  template <class T>
  static std::string TextOf(const T& element) {
    if constexpr (requires { element.ToString(); }) {
      return std::string(element.ToString());
    } else if constexpr (requires { element == nullptr; *element; }) {
      if (element == nullptr) return std::string();
      if constexpr (requires { element->ToString(); })
        return std::string(element->ToString());
      else
        return platform::DynamicTypeName(*element);
    } else if constexpr (fmt::is_formattable<T>::value) {
      return fmt::format("{}", element);
    } else {
      return platform::TypeNameOf<T>();
    }
  }

 private:
  template <std::ranges::input_range R, class Use>
  static decltype(auto) WithList(const R& sequence, Use&& use) {
    if constexpr (std::ranges::random_access_range<const R> && std::ranges::sized_range<const R>) {
      return use(sequence);
    } else {
      const std::vector<ElementOf<R>> copy(std::ranges::begin(sequence), std::ranges::end(sequence));
      return use(copy);
    }
  }

  template <class List>
  static ElementOf<List> PickUniform(const List& list) {
    const auto count = std::ranges::size(list);
    if (count == 0) return ElementOf<List>{};
    const int index = platform::EngineRandom::Range().Range(0, static_cast<int>(count));
    return std::ranges::begin(list)[index];
  }

  template <class List, class Weight>
  static ElementOf<List> PickByWeight(const List& list, Weight& weight) {
    const auto count = std::ranges::size(list);
    if (count == 0) return ElementOf<List>{};
    auto first = std::ranges::begin(list);
    std::vector<float> weights;
    weights.reserve(count);
    float total = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
      const float w = static_cast<float>(weight(first[i]));
      if (w < 0.0f) {
        LogNegativeWeight(TextOf(first[i]));
        return ElementOf<List>{};
      }
      weights.push_back(w);
      total += w;
    }
    if (!(total > 0.0f)) return ElementOf<List>{};
    const float r = platform::EngineRandom::Range().Range(0.0f, total);
    float running = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
      running += weights[i];
      if (running >= r) return first[i];
    }
    LogWeightedPickMissed();
    return ElementOf<List>{};
  }

  template <class TKey, class TValue, class Entry>
  static std::pair<TKey, TValue> KeyAndValue(const Entry& entry) {
    if constexpr (requires { entry.Key(); entry.Value(); }) {
      return {entry.Key(), entry.Value()};
    } else {
      if (entry == nullptr) throw platform::ArgumentException("An entry is null");
      return {entry->Key(), entry->Value()};
    }
  }

  template <std::ranges::input_range R>
  static void CountDistinct(const R& sequence, std::vector<ElementOf<R>>& distinct, std::vector<std::size_t>& counts) {
    for (const auto& value : sequence) {
      const auto found = std::find(distinct.begin(), distinct.end(), value);
      if (found == distinct.end()) {
        distinct.push_back(value);
        counts.push_back(1);
      } else {
        ++counts[static_cast<std::size_t>(found - distinct.begin())];
      }
    }
  }

  static void LogNegativeWeight(const std::string& elementText);
  static void LogWeightedPickMissed();
};

}  // namespace core

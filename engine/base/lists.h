#pragma once

#include <algorithm>
#include <iterator>

namespace adeda {

template <class List>
int countOf(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool isIndexOf(int index, const List& list) {
    return index >= 0 && index < countOf(list);
}

/// -1 when the value is not in the list.
template <class List, class Value>
int indexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class Value>
bool holds(const List& list, const Value& value) {
    return indexOf(list, value) >= 0;
}

/// A copy of the element, or an empty value (0, a null handle) for a bad index.
template <class List>
typename List::value_type elementOrEmpty(const List& list, int index) {
    return isIndexOf(index, list) ? list[index] : typename List::value_type{};
}

}  // namespace adeda

/*
 * Packs one to five values of different types into a plain struct that can travel as a single
 * event value. MultiValue::Create works out the stored types from its arguments and fills the
 * fields in order. A receiver can then read the fields by name with their full types, or by index
 * as std::any. Indexes start at 0, so m[0] is the first field, and an index outside the tuple,
 * negative ones included, throws std::out_of_range.
 */
#pragma once
#include <any>
#include <stdexcept>
#include <string>

#include "game/flow/AppEvent.h"

// Small tuples that carry several values in one event. operator[] gives the i-th value type-erased.
template <class T>
struct MultiValue1 {
  T v{};
  // The std::any holds its own copy, so changing it leaves the tuple alone, and std::any_cast must
  // name the exact stored type. The field types must be copyable for a call to compile.
  std::any operator[](int i) const {
    if (i == 0) return v;
    throw std::out_of_range("MultiValue index " + std::to_string(i));
  }
};

template <class T1, class T2>
struct MultiValue2 {
  T1 v1{};
  T2 v2{};
  std::any operator[](int i) const {
    switch (i) {
      case 0: return v1;
      case 1: return v2;
    }
    // Reached only when no case matched: with two fields, m[2] ends here.
    throw std::out_of_range("MultiValue index " + std::to_string(i));
  }
};

template <class T1, class T2, class T3>
struct MultiValue3 {
  T1 v1{};
  T2 v2{};
  T3 v3{};
  std::any operator[](int i) const {
    switch (i) {
      case 0: return v1;
      case 1: return v2;
      case 2: return v3;
    }
    throw std::out_of_range("MultiValue index " + std::to_string(i));
  }
};

template <class T1, class T2, class T3, class T4>
struct MultiValue4 {
  T1 v1{};
  T2 v2{};
  T3 v3{};
  T4 v4{};
  std::any operator[](int i) const {
    switch (i) {
      case 0: return v1;
      case 1: return v2;
      case 2: return v3;
      case 3: return v4;
    }
    throw std::out_of_range("MultiValue index " + std::to_string(i));
  }
};

template <class T1, class T2, class T3, class T4, class T5>
struct MultiValue5 {
  T1 v1{};
  T2 v2{};
  T3 v3{};
  T4 v4{};
  T5 v5{};
  std::any operator[](int i) const {
    switch (i) {
      case 0: return v1;
      case 1: return v2;
      case 2: return v3;
      case 3: return v4;
      case 4: return v5;
    }
    throw std::out_of_range("MultiValue index " + std::to_string(i));
  }
};

// Builds the tuple matching the number of values; string literals become std::string.
struct MultiValue {
  template <class A>
  static MultiValue1<EventValueType<A>> Create(A&& a) {
    // Forwarding moves temporaries into the tuple and copies lvalues, so the caller's variables
    // keep their values.
    return {EventValueType<A>(std::forward<A>(a))};
  }
  // Create(7, "gold") stores the text as std::string in v2, so casting m[1] to std::string works
  // while casting it to const char* throws std::bad_any_cast.
  template <class A, class B>
  static MultiValue2<EventValueType<A>, EventValueType<B>> Create(A&& a, B&& b) {
    return {EventValueType<A>(std::forward<A>(a)), EventValueType<B>(std::forward<B>(b))};
  }
  template <class A, class B, class C>
  static MultiValue3<EventValueType<A>, EventValueType<B>, EventValueType<C>> Create(A&& a, B&& b, C&& c) {
    return {EventValueType<A>(std::forward<A>(a)), EventValueType<B>(std::forward<B>(b)),
            EventValueType<C>(std::forward<C>(c))};
  }
  template <class A, class B, class C, class D>
  static MultiValue4<EventValueType<A>, EventValueType<B>, EventValueType<C>, EventValueType<D>> Create(
      A&& a, B&& b, C&& c, D&& d) {
    return {EventValueType<A>(std::forward<A>(a)), EventValueType<B>(std::forward<B>(b)),
            EventValueType<C>(std::forward<C>(c)), EventValueType<D>(std::forward<D>(d))};
  }
  template <class A, class B, class C, class D, class E>
  static MultiValue5<EventValueType<A>, EventValueType<B>, EventValueType<C>, EventValueType<D>,
                     EventValueType<E>>
  Create(A&& a, B&& b, C&& c, D&& d, E&& e) {
    return {EventValueType<A>(std::forward<A>(a)), EventValueType<B>(std::forward<B>(b)),
            EventValueType<C>(std::forward<C>(c)), EventValueType<D>(std::forward<D>(d)),
            EventValueType<E>(std::forward<E>(e))};
  }
};

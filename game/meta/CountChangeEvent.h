#pragma once
#include <functional>
#include <memory>
#include <vector>

// A multicast "balance changed" event: every subscriber gets the new value. Subscribing or
// unsubscribing from inside a handler is safe; a handler removed during a raise is not called.
class CountChangeEvent {
 public:
  using Handler = std::function<void(int)>;
  using Token = int;

  // The token removes the handler again; 0 is never a token.
  Token Subscribe(Handler handler);
  void Unsubscribe(Token token);
  void Raise(int value);
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    Token token;
    Handler handler;
    bool alive = true;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  Token next_ = 0;
};

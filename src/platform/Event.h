#pragma once
// A list of handlers called with the same arguments. Each handler is added under an owner (the
// object it calls back), and removing the owner removes every handler it added.
//
// The list is never changed in place: every add or remove builds a new list and swaps it in, so a
// handler that changes the list while it is being raised never corrupts the walk. Events are
// raised and changed on the main thread only (the game is single-threaded). A raise walks the list
// as it was when the raise began, but skips a handler that was removed meanwhile (a subscriber that
// unsubscribes itself, or another one, from inside a handler is not called afterwards); a handler
// added during a raise is called from the next one.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace varno {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : list_(std::make_shared<const List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void add(const void* owner, Handler handler) {
        auto entry = std::make_shared<const Entry>(Entry{owner, std::move(handler)});
        change([&entry](List& list) { list.push_back(entry); });
    }
    void remove(const void* owner) {
        change([owner](List& list) {
            std::erase_if(list, [owner](const auto& e) { return e->owner == owner; });
        });
    }
    void clear() {
        change([](List& list) { list.clear(); });
    }

    std::size_t count() const { return list_->size(); }
    bool empty() const { return count() == 0; }

    void raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_;
        for (const auto& entry : *snapshot)
            if (stillListed(entry)) entry->handler(args...);
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<const Entry>>;

    template <class F>
    void change(F&& edit) {
        auto next = std::make_shared<List>(*list_);
        edit(*next);
        list_ = std::move(next);
    }

    bool stillListed(const std::shared_ptr<const Entry>& entry) const {
        const std::shared_ptr<const List> now = list_;
        return std::find(now->begin(), now->end(), entry) != now->end();
    }

    std::shared_ptr<const List> list_;
};

}  // namespace varno

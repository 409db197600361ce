#pragma once
// Elements of one kind kept by the names of their controls in a window's table. Each is built in
// place from a tuple of constructor arguments, so elements that cannot move are kept too; asking
// for a name the table does not hold is a programming error.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

template <typename T>
class ElementsOfKind {
public:
    template <typename Arguments>
    void add(std::string_view name, Arguments&& arguments)
    {
        elements_.emplace(std::piecewise_construct, std::forward_as_tuple(name),
                          std::forward<Arguments>(arguments));
    }

    T& at(std::string_view name)
    {
        const auto found = elements_.find(name);
        if (found == elements_.end())
            throw std::logic_error("no control " + std::string(name) + " in the window's table");
        return found->second;
    }

private:
    std::map<std::string, T, std::less<>> elements_;
};

#pragma once
// A window's elements kept by the names of the controls in its table. The handler logic binds its
// named elements through NamedElements, by the interface it reads each kind of control by
// (Field, CheckBox, RadioGroup, Memo); a window builds the elements themselves (adapters of its
// widgets, or elements in memory) in an ElementsByName. Asking for a name the table does not hold
// under that interface is a programming error.
#include <array>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "shared/Logic/Elements.h"

// Elements of one kind by name, each built in place from a tuple of constructor arguments, so
// that elements that cannot move are kept too.
template <typename T>
class ElementsOfKind {
public:
    template <typename Arguments>
    T& add(std::string_view name, Arguments&& arguments)
    {
        return elements_
            .emplace(std::piecewise_construct, std::forward_as_tuple(name),
                     std::forward<Arguments>(arguments))
            .first->second;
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

namespace elements_by_name {

// The position of T among Ts; sizeof...(Ts) when it is none of them.
template <typename T, typename... Ts>
constexpr std::size_t indexOf()
{
    constexpr std::array<bool, sizeof...(Ts)> same{std::is_same_v<T, Ts>...};
    for (std::size_t i = 0; i < same.size(); ++i)
        if (same[i])
            return i;
    return sizeof...(Ts);
}

}  // namespace elements_by_name

// A window's elements by the names of their controls, one interface per kind of control.
template <typename... Interfaces>
class NamedElements {
    template <typename I>
    static constexpr bool holds = elements_by_name::indexOf<I, Interfaces...>() <
                                  sizeof...(Interfaces);

public:
    NamedElements() = default;
    NamedElements(const NamedElements&) = delete;
    NamedElements& operator=(const NamedElements&) = delete;

    template <typename Interface>
    requires holds<Interface> Interface& get(std::string_view name)
    {
        return *std::get<ElementsOfKind<Interface*>>(named_).at(name);
    }

    Field& field(std::string_view name) requires holds<Field> { return get<Field>(name); }
    CheckBox& checkBox(std::string_view name) requires holds<CheckBox>
    {
        return get<CheckBox>(name);
    }
    RadioGroup& radioGroup(std::string_view name) requires holds<RadioGroup>
    {
        return get<RadioGroup>(name);
    }
    Memo& memo(std::string_view name) requires holds<Memo> { return get<Memo>(name); }

protected:
    ~NamedElements() = default;

    template <typename Interface>
    requires holds<Interface>
    void enter(std::string_view name, Interface& element)
    {
        std::get<ElementsOfKind<Interface*>>(named_).add(name, std::forward_as_tuple(&element));
    }

private:
    std::tuple<ElementsOfKind<Interfaces*>...> named_;
};

// One kind of control: the interface the handler logic reads it by, and the type of element a
// window builds for it.
template <typename Interface, typename Element>
struct ElementKind {
    using InterfaceType = Interface;
    using ElementType = Element;
};

// The elements of a window's table, built by the window and named for the handler logic.
template <typename... Kinds>
class ElementsByName : public NamedElements<typename Kinds::InterfaceType...> {
public:
    // Calls `build(entry, *this)` for each entry of `table`, in order; `build` adds the entry's
    // element, where it has one.
    template <typename Table, typename Build>
    ElementsByName(const Table& table, Build&& build)
    {
        for (const auto& entry : table)
            build(entry, *this);
    }

    // Adds the element `name` of the kind read by `Interface`, built in place from the tuple
    // `arguments`.
    template <typename Interface, typename Arguments>
    void add(std::string_view name, Arguments&& arguments)
    {
        constexpr std::size_t kind =
            elements_by_name::indexOf<Interface, typename Kinds::InterfaceType...>();
        static_assert(kind < sizeof...(Kinds), "no kind of element is read by this interface");
        auto& element = std::get<kind>(elements_).add(name, std::forward<Arguments>(arguments));
        this->template enter<Interface>(name, element);
    }

    // The element `name` of the type the window built.
    template <typename Element>
    Element& of(std::string_view name)
    {
        return std::get<ElementsOfKind<Element>>(elements_).at(name);
    }

private:
    std::tuple<ElementsOfKind<typename Kinds::ElementType>...> elements_;
};

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Field.h"

/// What scenes, clips and messages know of a kind of component.
struct ComponentType {
    using Reader = std::function<void(Component&, const Field&)>;
    using Method = std::function<void(Component&, const Argument&)>;

    std::string name;
    const std::type_info* id = nullptr;
    std::unique_ptr<Component> (*make)() = nullptr;
    std::function<void(Component&, const Element&)> content;

    void addField(std::string_view field, Reader reader);
    void addMethod(std::string_view method, Method call);
    const Reader* findField(std::string_view field) const;
    const Method* findMethod(std::string_view method) const;

private:
    std::vector<std::pair<std::string, Reader>> fields_;
    std::vector<std::pair<std::string, Method>> methods_;
};

// A clip's event gives its argument as text, so each of these also parses.
void convert(const Argument& argument, int& value);
void convert(const Argument& argument, float& value);
void convert(const Argument& argument, bool& value);
void convert(const Argument& argument, std::string& value);

/// Handed to `T::describe`, where a component type declares its fields and by-name methods.
template <class T>
class Type {
public:
    explicit Type(ComponentType& type) : type_(type) {}

    /// Takes over what a base class declares.
    template <class Base>
    Type& base() {
        Type<Base> described(type_);
        Base::describe(described);
        return *this;
    }

    template <class V, class Owner>
    requires(!std::is_function_v<V>) Type& field(std::string_view name, V Owner::*member) {
        return reader(name, [member](T& self, const Field& text) { read(text, self.*member); });
    }

    /// A field that is given to a setter.
    template <class V, class Owner>
    Type& field(std::string_view name, void (Owner::*setter)(V)) {
        return reader(name, [setter](T& self, const Field& text) {
            std::decay_t<V> value{};
            read(text, value);
            (self.*setter)(std::move(value));
        });
    }

    /// An enumeration, written as one of `names`, which are in its order and separated by blanks.
    template <class E, class Owner>
    Type& choice(std::string_view name, E Owner::*member, const char* names) {
        return reader(name,
                      [=](T& self, const Field& text) { self.*member = static_cast<E>(readChoice(text, names)); });
    }

    /// A field read by a function `(T&, const Field&)`.
    template <class F>
    Type& reader(std::string_view name, F function) {
        type_.addField(name, [function](Component& self, const Field& text) { function(static_cast<T&>(self), text); });
        return *this;
    }

    /// Receives the component's own element after its fields, to read the lower-case elements inside it.
    template <class Owner>
    Type& content(void (Owner::*readContent)(const Element&)) {
        type_.content = [=](Component& self, const Element& element) { (static_cast<T&>(self).*readContent)(element); };
        return *this;
    }

    /// A method with at most one argument, for messages, delayed calls and clip events. A routine is started under
    /// `name`.
    template <class R, class Owner, class... A>
    Type& method(std::string_view name, R (Owner::*function)(A...)) {
        static_assert(sizeof...(A) <= 1);
        type_.addMethod(name, [function, routine = std::string(name)](Component& self, const Argument& argument) {
            (void)argument;
            if constexpr (std::is_same_v<R, Routine>)
                self.start((static_cast<T&>(self).*function)(converted<std::decay_t<A>>(argument)...), routine);
            else
                (static_cast<T&>(self).*function)(converted<std::decay_t<A>>(argument)...);
        });
        return *this;
    }

private:
    template <class V>
    static V converted(const Argument& argument) {
        V value{};
        convert(argument, value);
        return value;
    }

    ComponentType& type_;
};

/// The table from type names to component types.
class TypeTable {
public:
    template <class T>
    void add(std::string name) {
        ComponentType& type = enter(std::move(name), typeid(T));
        type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        Type<T> described(type);
        if constexpr (requires { T::describe(described); }) T::describe(described);
    }

    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(const std::type_info& id) const;
    const std::vector<std::unique_ptr<ComponentType>>& all() const { return types_; }

private:
    ComponentType& enter(std::string name, const std::type_info& id);

    /// Sorted by name.
    std::vector<std::unique_ptr<ComponentType>> types_;
};

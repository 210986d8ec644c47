/*
 * Builds live objects from an element tree in three passes. The first makes the whole hierarchy
 * and attaches the components, noting each with its element; the second reads their attributes, so
 * that a reference can point to an object further down in the document; the third wakes
 * everything. The noted pointers lead into the document, so it has to stay unchanged until the
 * fields are read.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Expander.h"

namespace {

/// Gives an error of `action` the element's file and line, unless it names a place already.
template <class Action>
void atPlaceOf(const Element& element, const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // An error that names an XML file is passed on as it is, which keeps the place where it
        // arose.
        if (contains(error.what(), ".xml:")) throw;
        element.fail(error.what());
    }
}

Object& makeObject(const Element& element, Object* parent) {
    if (element.name != "object") element.fail(fmt::format("<{}> cannot stand here", element.name));
    const std::string* name = element.find("name");
    return Runtime::current().world.make(name ? *name : std::string(), parent);
}

}  // namespace

std::vector<Object*> SceneBuilder::build(const Element& document, Object* parent, std::optional<Vec3> position) {
    SceneBuilder builder;
    std::vector<Object*> tops;
    try {
        // Each top object enters the list before it is filled, so the handler below also destroys
        // one whose filling fails halfway.
        for (const Element& element : document.children)
            builder.fill(*tops.emplace_back(&makeObject(element, parent)), element);
        // Comes after filling, so it overrides the "at" of the first top object, and before the
        // fields, so their readers find the object in its final place.
        if (position && !tops.empty()) tops.front()->setPosition(*position);
        builder.readFields();
    } catch (...) {
        for (Object* top : tops) top->destroy();
        throw;
    }

    // The components of all top objects are gathered before the first is refreshed, so none starts
    // while another top object is still to be activated.
    std::vector<Component*> woken;
    for (Object* top : tops) top->spreadActive(woken);
    Object::refreshAll(woken);
    return tops;
}

void SceneBuilder::fill(Object& object, const Element& element) {
    for (const Element::Attribute& attribute : element.attributes) {
        const std::string_view name = attribute.name;
        const Field field{attribute.value, element};
        if (name == "at") {
            read(field, object.localPosition_);
        } else if (name == "scale") {
            read(field, object.localScale_);
        } else if (name == "rotation") {
            Vec3 angles{0};
            read(field, angles);
            // A lone number is spread over all three angles by the reader, so only z is kept: "90"
            // is read as (90, 90, 90) and becomes (0, 0, 90). A blank inside the trimmed text
            // marks separate angles.
            object.localRotation_ = fromEuler(contains(trim(field.text), " ") ? angles : Vec3(0, 0, angles.z));
        } else if (name == "active") {
            read(field, object.activeSelf_);
        } else if (name == "tag") {
            object.setTag(attribute.value);
        } else if (name == "layer") {
            atPlaceOf(element, [&] { object.setLayer(attribute.value); });
        } else if (name != "name") {
            // The name was used when the object was made. Any other unknown attribute is an error,
            // so a misspelt one cannot pass unnoticed.
            element.fail(fmt::format("an object has no \"{}\"", name));
        }
    }

    // Components are attached before the child objects are made, so readFields reaches an object's
    // own components before those of its children.
    for (const Element& child : element.children) {
        if (!isComponent(child)) continue;
        const ComponentType* type = Runtime::current().types.find(child.name);
        if (!type) child.fail(fmt::format("there is no component type \"{}\"", child.name));
        components_.emplace_back(&object.attach(*type), &child);
    }
    for (const Element& child : element.children)
        if (!isComponent(child)) fill(makeObject(child, &object), child);
}

void SceneBuilder::readFields() const {
    for (const auto& entry : components_) {
        Component& component = *entry.first;
        const Element& element = *entry.second;
        const ComponentType& type = component.type();
        atPlaceOf(element, [&] {
            for (const Element::Attribute& given : element.attributes) {
                // Declared fields are tried first, so a type that declares its own "enabled"
                // replaces the general one.
                if (const ComponentType::Reader* reader = type.findField(given.name))
                    (*reader)(component, {given.value, element, &component.object()});
                else if (given.name == "enabled")
                    component.setEnabled(attribute(element, "enabled", true));
                else
                    element.fail(fmt::format("{} has no field \"{}\"", type.name, given.name));
            }
            if (type.content)
                type.content(component, element);
            else if (!element.children.empty())
                element.fail(fmt::format("{} holds no elements; with a name it would be an object", type.name));
        });
    }
}

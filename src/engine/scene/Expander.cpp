/*
 * Works a parsed document out into plain elements. An expander copies the tree from top to bottom,
 * replaces expressions, and keeps the visible names on a stack that shrinks again when a list of
 * children ends. A use runs a nested expander over another document, then lays the attributes and
 * children of the use over what came out. Parsed documents are kept unexpanded by path, so that
 * every use can work from the same source with its own arguments.
 */
#include "engine/scene/Expander.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/scene/Field.h"
#include "engine/scene/Resources.h"

namespace {

using Elements = std::vector<Element>;

// The outermost document has depth 0. Uses at depths 0 to 40 go through, and one at depth 41
// fails, which ends files that use each other in a circle.
constexpr int deepestUse = 40;

struct Documents : Service {
    // Entries of a std::map stay where they are when others are added. Expanders hold references
    // to documents while nested uses load more, so a container that moves its entries would not
    // do.
    std::map<std::string, Element, std::less<>> byPath;
};

const Element* findDocument(std::string_view path) {
    auto& documents = service<Documents>().byPath;
    if (const auto found = documents.find(path); found != documents.end()) return &found->second;
    if (!Resources::locate(path)) return nullptr;
    // Parsing comes before the insertion, so a file that is not well formed throws and leaves no
    // entry behind.
    return &documents.emplace(path, Element::parse(Resources::load(path), std::string(path))).first->second;
}

bool isObjectAttribute(std::string_view name) {
    constexpr std::array<std::string_view, 7> names{"name", "tag", "layer", "active", "at", "rotation", "scale"};
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// Writes out the short form in which a named component stands for an object that carries it.
Element objectAround(Element named) {
    // A component with name="a" and size="2" becomes an object with name="a" that holds the
    // component with size="2". Both take file and line from the short form, so errors still point
    // to it.
    Element object = named.bare("object");
    object.children.reserve(named.children.size() + 1);
    Element component = named.bare(named.name);
    for (Element::Attribute& attribute : named.attributes)
        (isObjectAttribute(attribute.name) ? object : component).attributes.push_back(std::move(attribute));
    // The component must go in first, because the loop below reaches it as the front child.
    object.children.push_back(std::move(component));
    // Components and objects written inside become neighbours of the component in the object;
    // other children are the component's own data and stay in it.
    for (Element& child : named.children)
        (isComponent(child) || child.name == "object" ? object : object.children.front())
            .children.push_back(std::move(child));
    return object;
}

/// The list that holds the object at `path`, and its place in that list.
std::pair<Elements*, Elements::iterator> findEdited(Elements& siblings, std::string_view path, const Element& edit) {
    // Each step uses up one name: "a/b" finds a in this list, then b among the children of a. The
    // first sibling of that name wins. The list is returned with the place because removal needs
    // both.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const auto found = std::find_if(siblings.begin(), siblings.end(), [&](const Element& candidate) {
        const std::string* name = candidate.find("name");
        return name && *name == first;
    });
    if (found == siblings.end()) edit.fail(fmt::format("there is no \"{}\" to edit", first));
    if (slash == std::string_view::npos) return {&siblings, found};
    return findEdited(found->children, path.substr(slash + 1), edit);
}

void applyChanges(Elements& tops, Element& target, Elements changes);

void applyEdit(Elements& tops, Element& base, Element edit) {
    // The path is a view into an attribute of the edit, so the edit's attributes must stay in
    // place until the search is done.
    const std::string_view path = edit.required("path");
    const bool fromTop = path.starts_with('/');
    // A leading slash starts among the top elements, and without it the search starts among the
    // children of the base: "/a/b" looks for a at the top, "b" looks for b directly below the
    // base.
    const auto [siblings, target] = findEdited(fromTop ? tops : base.children, path.substr(fromTop), edit);
    if (attribute(edit, "remove", false)) {
        // The caller holds a reference to the first top element while changes are applied, so that
        // element has to stay.
        if (&*target == &tops.front()) edit.fail("the first object cannot be removed");
        siblings->erase(target);
        return;
    }
    for (const auto& [name, value] : edit.attributes)
        if (name != "path" && name != "remove") target->set(name, value);
    // Children of an edit apply to its target, so a nested edit without a leading slash is sought
    // below that target.
    applyChanges(tops, *target, std::move(edit.children));
}

void applyChanges(Elements& tops, Element& target, Elements changes) {
    for (Element& change : changes) {
        if (change.name == "edit") {
            applyEdit(tops, target, std::move(change));
            continue;
        }
        // A component merges into the first child of the same name; given attributes replace old
        // ones and its children are appended. Other elements, and components with no counterpart,
        // are added at the end.
        const auto existing = std::find_if(target.children.begin(), target.children.end(),
                                           [&](const Element& child) { return child.name == change.name; });
        if (!isComponent(change) || existing == target.children.end()) {
            target.children.push_back(std::move(change));
            continue;
        }
        for (const auto& [name, value] : change.attributes) existing->set(name, value);
        std::move(change.children.begin(), change.children.end(), std::back_inserter(existing->children));
        // The prefab is tested by itself, so a faulty field is likelier to be one of the changed ones.
        existing->file = change.file;
        existing->line = change.line;
    }
}

class Expander {
public:
    // Parameters are settled in the order they are written, so a default can use those before it.
    // With a="2" and b="{a * 3}", b is 6, and an argument a of 5 makes it 15. Arguments are taken
    // as they are, and those the document does not declare are ignored here, so callers have to
    // check them.
    Expander(const Element& document, const Scope& arguments, int depth) : depth_(depth) {
        for (const auto& [name, fallback] : document.attributes) {
            const auto given = std::find_if(arguments.begin(), arguments.end(),
                                            [&name = name](const auto& argument) { return argument.name == name; });
            scope_.push_back({name, given != arguments.end() ? given->value : substitute(fallback, scope_, document)});
        }
    }

    const Scope& scope() const { return scope_; }

    void expandChildren(const Element& source, Elements& out) {
        // A let adds names for the siblings after it. Cutting the stack back to its old size ends
        // them with the list they stand in.
        const std::size_t outerNames = scope_.size();
        for (const Element& child : source.children) expandOne(child, out);
        scope_.resize(outerNames);
    }

private:
    void expandOne(const Element& source, Elements& out) {
        // The condition comes first, so the other expressions of a skipped element are not
        // evaluated and cannot fail.
        if (const std::string* condition = source.find("if");
            condition && !isTrue(substitute(*condition, scope_, source)))
            return;
        if (source.name == "let") {
            // Names are added one by one, so a later value in the same let can use an earlier one.
            for (const auto& [name, value] : source.attributes)
                if (name != "if") scope_.push_back({name, substitute(value, scope_, source)});
            return;
        }

        Element element = source.bare(source.name);
        element.text = substitute(source.text, scope_, source);
        element.attributes.reserve(source.attributes.size());
        for (const auto& [name, value] : source.attributes)
            if (name != "if") element.attributes.push_back({name, substitute(value, scope_, source)});

        // Loops get the worked-out head and the untouched source, because the body must be
        // expanded anew in each round. The head itself is worked out once, before the loop's names
        // exist.
        if (source.name == "repeat") return repeat(element, source, out);
        if (source.name == "each") return each(element, source, out);
        // A group with no attribute but a condition dissolves into its children, and names set
        // within it end with it.
        if (source.name == "group" && element.attributes.empty()) return expandChildren(source, out);
        element.children.reserve(source.children.size());
        // The children of a use are expanded here, in the scope of the file that writes them, so
        // they do not see the parameters of the file used.
        expandChildren(source, element.children);
        if (source.name == "use") return use(std::move(element), out);
        out.push_back(isComponent(element) && element.find("name") ? objectAround(std::move(element))
                                                                   : std::move(element));
    }

    void repeat(const Element& head, const Element& body, Elements& out) {
        head.allowOnly("var from to");
        int last = 0;
        read(Field{head.required("to"), head}, last);
        // Both ends are included: from 0 to 2 makes three rounds, and a start beyond the end makes
        // none.
        for (int i = attribute(head, "from", 0); i <= last; ++i) {
            scope_.push_back({head.required("var"), std::to_string(i)});
            expandChildren(body, out);
            scope_.pop_back();
        }
    }

    void each(const Element& head, const Element& body, Elements& out) {
        head.allowOnly("vars in");
        const std::vector<std::string_view> names = words(head.required("vars"));
        const std::size_t outerNames = scope_.size();
        int index = 0;
        for (const std::string_view row : words(head.required("in"), ";")) {
            // Blank rows, such as the one after a closing semicolon, are skipped and do not
            // advance the index.
            if (trim(row).empty()) continue;
            // With a single name the whole row is its value, blanks and commas included. Otherwise
            // a comma anywhere in the row makes commas the separator: for the names x and y, "1,2;
            // 3 4" gives 1 and 2, then 3 and 4.
            const auto values = names.size() == 1 ? std::vector{row} : words(row, contains(row, ",") ? "," : " ");
            if (values.size() != names.size())
                head.fail(fmt::format("the row \"{}\" needs {} values", trim(row), names.size()));
            // The index is pushed before the row's values, so a loop that names its own variable
            // "index" hides it.
            scope_.push_back({"index", std::to_string(index++)});
            for (std::size_t i = 0; i < names.size(); ++i)
                scope_.push_back({std::string(names[i]), std::string(trim(values[i]))});
            expandChildren(body, out);
            scope_.resize(outerNames);
        }
    }

    void use(Element element, Elements& out) const {
        if (depth_ > deepestUse) element.fail("a file uses itself without end");
        const std::string* prefab = element.find("prefab");
        const std::string path = (prefab ? "prefabs/" + *prefab : element.required("file")) + ".xml";
        const Element* document = findDocument(path);
        if (!document) element.fail(fmt::format("there is no file \"{}\"", path));

        Elements tops;
        // All attributes go in as arguments; the loop below sorts out those that are no
        // parameters.
        Expander(*document, element.attributes, depth_ + 1).expandChildren(*document, tops);
        for (const auto& [name, value] : element.attributes) {
            const bool parameter = document->find(name) || name == (prefab ? "prefab" : "file");
            if (!parameter && !isObjectAttribute(name))
                element.fail(fmt::format("\"{}\" has no parameter \"{}\"", path, name));
            // Attributes that place an object go to the first top element unless the file declares
            // them as parameters. The name goes to a top object even if it is also a parameter.
            if (!tops.empty() && (!parameter || (name == "name" && tops.front().name == "object")))
                tops.front().set(name, value);
        }
        // Changes come after the attributes, so a path from the top has to use the object's new
        // name.
        if (!tops.empty()) applyChanges(tops, tops.front(), std::move(element.children));
        std::move(tops.begin(), tops.end(), std::back_inserter(out));
    }

    Scope scope_;
    int depth_;
};

}  // namespace

// The name must not be empty. The cast is needed because std::isupper is undefined for negative
// characters.
bool isComponent(const Element& element) { return std::isupper(static_cast<unsigned char>(element.name.front())); }

const Element& sourceDocument(std::string_view path) {
    if (const Element* document = findDocument(path)) return *document;
    throw Error(fmt::format("there is no file \"{}\"", path));
}

Element expand(const Element& document, const Scope& arguments) {
    // The expander passes over unknown arguments, so they are reported here.
    for (const Element::Attribute& argument : arguments)
        if (!document.find(argument.name)) document.fail(fmt::format("there is no parameter \"{}\"", argument.name));
    Expander expander(document, arguments, 0);
    Element result = document.bare(document.name);
    result.attributes = expander.scope();
    expander.expandChildren(document, result.children);
    return result;
}

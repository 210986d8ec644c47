/*
 * Turns a tree of elements into a flat list of parts, each with a function that builds its surface
 * for a given detail, and the bones they hang on. Reader walks the tree depth first, and a Scope
 * copied at each level hands pose, bone, look and the ellipsoid that paint clings to down to the
 * children. Attributes are read and checked during this walk and captured by value, so mistakes
 * are reported here and the stored functions no longer need the elements.
 */
#include "engine/render/mesh/ModelReader.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/mesh/Shapes.h"
#include "engine/scene/Field.h"

namespace {

using Shape = std::function<Surface(float detail)>;

constexpr std::string_view lookAttributes = "color outline shade shine detail texture";
constexpr float layerHeight = 0.012f;
/// Paint has no thickness to hide its corners in.
constexpr float paintDetail = 1.6f;

void allow(const Element& element, std::string_view own) {
    element.allowOnly(fmt::format("at rotation scale mirror {} {}", lookAttributes, own));
}

float least(float value) { return value; }
float least(Vec2 value) { return std::min(value.x, value.y); }
float least(Vec3 value) { return std::min(least(Vec2(value)), value.z); }

template <class T>
T positive(const Element& element, std::string_view name) {
    element.required(name);
    const T value = attribute(element, name, T(0));
    // The smallest component decides, so "1 0 2" is refused for its middle number.
    if (least(value) <= 0) element.fail(fmt::format("\"{}\" must be greater than 0", name));
    return value;
}

/// The rows of "points": at least `fewest` different ones, each of as many numbers as a Point has.
template <class Point>
std::vector<Point> readPoints(const Element& element, int fewest) {
    std::vector<Point> points;
    int different = 0;
    for (const std::string_view row : words(element.required("points"), ";")) {
        if (trim(row).empty()) continue;
        std::vector<float> numbers;
        read(Field{trim(row), element}, numbers);
        if (std::ssize(numbers) != Point::length())
            element.fail(fmt::format("the point \"{}\" must have {} numbers", trim(row), Point::length()));
        Point point;
        for (int i = 0; i < Point::length(); ++i) point[i] = numbers[i];
        // Looked up before it is added, so a repeat stays in the list but does not count: "0 0; 1
        // 0; 0 0" has three points, two of them different.
        different += std::ranges::find(points, point) == points.end();
        points.push_back(point);
    }
    if (different < fewest) element.fail(fmt::format("<{}> needs at least {} different points", element.name, fewest));
    return points;
}

/// The line through "points", for any detail: a curve, or with `smooth="false"` straight stretches.
std::function<Curves::Flat(float)> readLine(const Element& element, bool closed) {
    return [points = readPoints<Vec2>(element, closed ? 3 : 2), smooth = attribute(element, "smooth", true),
            closed](float detail) {
        return smooth ? Curves::smooth(points, closed, detail) : Curves::sharpen(points, closed);
    };
}

Shape tubeAlong(const Element& element, const Curves::Thick& path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i].w <= 0) element.fail("a radius must be greater than 0");
        // Neighbours in one place would give Shapes::tube a step of length 0 to normalise.
        // readPoints lets them through when their radii differ, since it compares all four
        // numbers.
        if (i > 0 && Vec3(path[i]) == Vec3(path[i - 1])) element.fail("two points lie in one place");
    }
    return [path](float detail) { return Shapes::tube(Curves::smooth(path, false, detail), detail); };
}

Shape readSolid(const Element& element) {
    if (element.name == "ellipsoid") {
        allow(element, "radius");
        return std::bind_front(Shapes::ellipsoid, positive<Vec3>(element, "radius"));
    }
    if (element.name == "torus") {
        allow(element, "radius thickness");
        return std::bind_front(Shapes::torus, positive<float>(element, "radius"),
                               positive<float>(element, "thickness"));
    }
    if (element.name == "capsule") {
        allow(element, "from to radius");
        const Vec2 radius = positive<Vec2>(element, "radius");
        // Both ends default to the origin, so at least one has to be given: tubeAlong refuses two
        // equal ones.
        return tubeAlong(
            element, {{attribute(element, "from", Vec3(0)), radius.x}, {attribute(element, "to", Vec3(0)), radius.y}});
    }
    if (element.name == "tube") {
        allow(element, "points");
        return tubeAlong(element, readPoints<glm::vec4>(element, 2));
    }
    if (element.name == "cone") {
        allow(element, "radius top height");
        const float height = positive<float>(element, "height"), top = attribute(element, "top", 0.f);
        // Begins on the axis and must also end there to be closed: radius 1, top 0.5 and height 2
        // give (0, 0), (1, 0), (0.5, 2) and then (0, 2). With a top of 0 the third point is
        // already on the axis.
        Curves::Flat profile{{0, 0}, {positive<float>(element, "radius"), 0}, {top, height}};
        if (top > 0) profile.emplace_back(0, height);
        return std::bind_front(Shapes::lathe, Curves::sharpen(profile, false));
    }
    if (element.name == "lathe") {
        allow(element, "points smooth");
        return [line = readLine(element, false)](float detail) { return Shapes::lathe(line(detail), detail); };
    }
    if (element.name == "extrude") {
        allow(element, "points smooth depth");
        return [line = readLine(element, true), depth = positive<float>(element, "depth")](float detail) {
            return Shapes::extrusion(line(detail), depth);
        };
    }
    element.fail(fmt::format("unknown part <{}>", element.name));
}

Shape readPaint(const Element& element) {
    if (element.name == "stroke") {
        allow(element, "layer points smooth width");
        return [line = readLine(element, false), width = positive<float>(element, "width")](float detail) {
            return Shapes::stroke(line(detail * paintDetail), width);
        };
    }
    allow(element, "layer points smooth radius");
    std::function<Curves::Flat(float)> outline;
    // When both are given, the points win and the radius is not read.
    if (element.find("points"))
        outline = readLine(element, true);
    else
        outline = std::bind_front(Curves::ellipse, positive<Vec2>(element, "radius"));
    return [outline](float detail) { return Shapes::patch(outline(detail * paintDetail), detail); };
}

Mat4 readPose(const Element& element) {
    Vec3 angles = attribute(element, "rotation", Vec3(0));
    // One number is a turn about z alone, so the other two angles are cleared.
    if (const std::string* text = element.find("rotation"); text && words(*text).size() == 1) angles = {0, 0, angles.z};
    const Vec3 scale = attribute(element, "scale", Vec3(1));
    // The product is 0 as soon as one factor is. Such a pose would also have no inverse for
    // Reader::addPaint. A negative scale is allowed and mirrors.
    if (scale.x * scale.y * scale.z == 0) element.fail("a scale of 0 leaves nothing to see");
    return glm::translate(Mat4(1), attribute(element, "at", Vec3(0))) * glm::mat4_cast(fromEuler(angles)) *
           glm::scale(Mat4(1), scale);
}

// Absent attributes keep the inherited value. Only the detail multiplies instead of replacing: 2
// inside a group with 0.5 gives 1.
Model::Look readLook(const Element& element, Model::Look look) {
    look.color = attribute(element, "color", look.color);
    look.outline = attribute(element, "outline", look.outline);
    look.shade = attribute(element, "shade", look.shade);
    look.shine = attribute(element, "shine", look.shine);
    if (element.find("detail")) look.detail *= positive<float>(element, "detail");
    if (element.find("texture")) look.texture = attribute(element, "texture", Rect{});
    return look;
}

class Reader {
public:
    Model read(const Element& root) {
        readChildren(root, {});
        if (model_.parts.empty()) root.fail("a model needs at least one part");
        return std::move(model_);
    }

private:
    struct Scope {
        Mat4 pose{1};
        int bone = 0;
        Model::Look look;
        /// The ellipsoid around this element, which paint is wrapped on.
        std::optional<Vec3> skinRadius;
        Mat4 skinPose{1};
    };

    // Recurses through readElement. A mirrored element is read twice with everything in it, so its
    // parts appear twice.
    void readChildren(const Element& parent, const Scope& scope) {
        for (const Element& element : parent.children) {
            const bool isBone = element.name == "bone";
            if (isBone) allow(element, "name");
            Scope inner = scope;
            inner.look = readLook(element, scope.look);
            // A bone does not restart the pose, which goes on accumulating from the root.
            inner.pose = scope.pose * readPose(element);
            if (isBone) inner.bone = bone(element, element.required("name"));
            readElement(element, inner);

            // For a bone, mirror names the second bone; for other elements it is true or false.
            if (isBone ? !element.find("mirror") : !attribute(element, "mirror", false)) continue;
            // The flip sits between the parent's pose and the element's own, so it mirrors across
            // the parent's x = 0 plane: an element at 2 0 0 has its twin at -2 0 0.
            inner.pose = glm::scale(scope.pose, {-1, 1, 1}) * readPose(element);
            if (isBone) inner.bone = bone(element, element.required("mirror"));
            readElement(element, inner);
        }
    }

    // Takes the scope by value, so a skin set here reaches the element's children but not its
    // siblings.
    void readElement(const Element& element, Scope scope) {
        if (element.name == "group") {
            allow(element, "");
        } else if (element.name == "patch" || element.name == "stroke") {
            addPaint(element, scope);
        } else if (element.name != "bone") {
            model_.parts.push_back({readSolid(element), scope.pose, scope.bone, scope.look});
        }
        if (element.name == "ellipsoid") {
            scope.skinRadius = positive<Vec3>(element, "radius");
            scope.skinPose = scope.pose;
        }
        readChildren(element, scope);
    }

    // Paint is placed in two steps: the shape moves the flat surface into the ellipsoid's space
    // and bends it there, and the part's pose carries it on from there. Without an ellipsoid the
    // first step does all the work, as the skin's pose is then the identity. Layer 2 lies 0.024
    // above the skin, twice as high as the default.
    void addPaint(const Element& element, Scope scope) {
        const Shape shape = [flat = readPaint(element), pose = glm::inverse(scope.skinPose) * scope.pose,
                             radius = scope.skinRadius,
                             lift = layerHeight * attribute(element, "layer", 1.f)](float detail) {
            Surface surface = flat(detail);
            if (radius) {
                surface.transform(pose);
                Shapes::wrap(surface, *radius, lift);
            } else {
                surface.transform(glm::translate(pose, {0, 0, lift}));
            }
            return surface;
        };
        // Sorts paint among the parts that Mesh adds last. The scope is a copy, so elements inside
        // the paint keep their own outline.
        scope.look.outline = 0;
        model_.parts.push_back({shape, scope.skinPose, scope.bone, scope.look});
    }

    int bone(const Element& element, const std::string& name) {
        auto& bones = model_.bones;
        const auto index = std::ranges::find(bones, name, &Model::Bone::name) - bones.begin();
        // The index reaches the limit only when the name is new and the list is full. The unnamed
        // first bone takes one of the 64 places, which leaves 63.
        if (index == Model::maxBones) element.fail(fmt::format("a model has at most {} bones", Model::maxBones - 1));
        if (index == std::ssize(bones))
            bones.push_back({name, fmt::format("{}:{}", element.file ? *element.file : "", element.line)});
        return static_cast<int>(index);
    }

    Model model_;
};

}  // namespace

Model readModel(const Element& root) { return Reader().read(root); }

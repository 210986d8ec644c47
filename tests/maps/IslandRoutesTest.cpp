#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/Strings.h"
#include "engine/scene/Element.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

// The six island maps read as data, with the rules of docs/islands.md that the data alone can show.
namespace {

constexpr std::array islandNames{"Banana", "Savanna", "Jungle", "Temple", "Volcano", "Frozen"};

struct Waypoint {
    std::string kind, label;
    Vec2 at;
};

struct Chest {
    int level = 0, price = 0;
    Vec2 gate, chest;
};

struct Island {
    std::string name;
    std::vector<Waypoint> route;
    std::vector<Chest> chests;
    Vec2 shop, stall;
    /// The feet of what stands on the land: neither bridges and jetties, which lie on the road, nor what flies.
    std::vector<std::pair<std::string, Vec2>> landmarks;

    std::vector<Vec2> cards() const {
        std::vector<Vec2> cards;
        for (const Waypoint& point : route)
            if (point.kind == "level") cards.push_back(point.at);
        return cards;
    }
    Vec2 waypoint(std::string_view label) const {
        const auto found = std::ranges::find(route, label, &Waypoint::label);
        return found == route.end() ? Vec2(NAN) : found->at;
    }
    /// The centre lines of the road and of the side roads to the chests, as the hero walks them.
    std::vector<std::pair<Vec2, Vec2>> roads() const {
        std::vector<std::pair<Vec2, Vec2>> legs;
        for (size_t i = 1; i < route.size(); ++i) legs.emplace_back(route[i - 1].at, route[i].at);
        for (const Chest& chest : chests) {
            const Vec2 step = chest.chest + Vec2(chest.gate.x > chest.chest.x ? 1.5f : -1.5f, -0.3f);
            legs.emplace_back(waypoint(std::to_string(chest.level)), chest.gate);
            legs.emplace_back(chest.gate, step);
            legs.emplace_back(step, chest.chest);
        }
        return legs;
    }
    float fromRoad(Vec2 point) const {
        float nearest = INFINITY;
        for (const auto& [from, to] : roads()) {
            const Vec2 along = to - from;
            const float t =
                std::clamp(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f), 0.f, 1.f);
            nearest = std::min(nearest, glm::distance(point, from + along * t));
        }
        return nearest;
    }
};

std::vector<std::vector<std::string_view>> rows(std::string_view text) {
    std::vector<std::vector<std::string_view>> rows;
    for (std::string_view row : words(text, ";")) {
        if (!trim(row).empty()) rows.push_back(words(row));
    }
    return rows;
}

float number(std::string_view text) { return parseFloat(text).value_or(NAN); }
Vec2 point(std::string_view text) {
    const auto both = words(text);
    return both.size() == 2 ? Vec2(number(both[0]), number(both[1])) : Vec2(NAN);
}

const Element* findUse(const Element& parent, std::string_view prefab) {
    for (const Element& child : parent.children)
        if (const std::string* use = child.find("prefab"); child.name == "use" && use && *use == prefab) return &child;
    return nullptr;
}

Island readIsland(std::string_view name) {
    const std::string file = fmt::format("prefabs/maps/{}Island.xml", name);
    const Element root = Element::parse(Resources::load(file), file);
    Island island;
    island.name = name;
    const Element* map = findUse(root, "maps/Island");
    if (!map) return island;
    for (const auto& row : rows(map->required("route")))
        if (row.size() == 4)
            island.route.push_back({std::string(row[0]), std::string(row[1]), {number(row[2]), number(row[3])}});
    for (const auto& row : rows(map->required("chests")))
        if (row.size() == 6)
            island.chests.push_back({parseInt(row[0]).value_or(0),
                                     parseInt(row[1]).value_or(0),
                                     {number(row[2]), number(row[3])},
                                     {number(row[4]), number(row[5])}});
    island.shop = point(map->required("shop"));
    island.stall = point(map->required("stall"));
    for (const Element& child : root.children) {
        const std::string* z = child.find("z");
        if (child.name != "use" || !child.find("atlas") || z) continue;
        for (const auto& row : rows(child.required("rows")))
            if (row.size() == 5)
                island.landmarks.emplace_back(std::string(row[0]), Vec2(number(row[1]), number(row[2])));
    }
    return island;
}

class IslandRoutesTest : public EngineTest {
protected:
    IslandRoutesTest() {
        for (const char* name : islandNames) islands.push_back(readIsland(name));
    }
    std::vector<Island> islands;
};

// After the middle of its cards is moved onto another's, an island's cards must lie well away from the other's, also
// when either map is mirrored: a road turned or mirrored is the same journey.
TEST_F(IslandRoutesTest, NoTwoIslandsWalkOneRoad) {
    const auto centred = [](std::vector<Vec2> cards) {
        const Vec2 middle = std::accumulate(cards.begin(), cards.end(), Vec2(0)) / static_cast<float>(cards.size());
        for (Vec2& card : cards) card -= middle;
        return cards;
    };
    for (size_t a = 0; a < islands.size(); ++a)
        for (size_t b = a + 1; b < islands.size(); ++b) {
            const std::vector<Vec2> first = centred(islands[a].cards()), second = centred(islands[b].cards());
            ASSERT_EQ(first.size(), 20u) << islands[a].name;
            ASSERT_EQ(second.size(), 20u) << islands[b].name;
            for (const Vec2 mirror : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
                float apart = 0;
                for (size_t card = 0; card < first.size(); ++card)
                    apart += glm::distance(first[card], second[card] * mirror);
                EXPECT_GT(apart / 20, 2.f)
                    << islands[a].name << " and " << islands[b].name << " mirrored " << mirror.x << " " << mirror.y;
            }
        }
}

TEST_F(IslandRoutesTest, EveryRouteKeepsTheSpacingOfItsCards) {
    for (const Island& island : islands) {
        SCOPED_TRACE(island.name);
        ASSERT_FALSE(island.route.empty());
        EXPECT_EQ(island.route.front().label, "start");
        for (const Waypoint& point : island.route) {
            EXPECT_TRUE(point.at.x >= 5 && point.at.x <= 55 && point.at.y >= -25 && point.at.y <= -7) << point.label;
            // Zoomed fully out over the lowest cards, the view's top is at -8 and its counters take 2.5 of it.
            // A card rises 0.7 above its waypoint, a television 2.5.
            if (point.kind != "bend") {
                EXPECT_LE(point.at.y + (point.kind == "tv" ? 2.5f : 0.7f), -10.5f) << point.label;
            }
        }
        const std::vector<Vec2> cards = island.cards();
        for (size_t card = 1; card < cards.size(); ++card) {
            const float apart = glm::distance(cards[card - 1], cards[card]);
            EXPECT_TRUE(apart >= 4 && apart <= 6)
                << "cards " << card << " and " << card + 1 << " are " << apart << " apart";
        }
        for (const char* tv : {"5-tvtv1", "13-tvtv2"}) {
            const auto at = std::ranges::find(island.route, std::string_view(tv), &Waypoint::label);
            ASSERT_NE(at, island.route.end()) << tv;
            for (const auto neighbour : {at - 1, at + 1})
                EXPECT_NEAR(glm::distance(at->at, neighbour->at), 2.6f, 0.2f) << tv << " from " << neighbour->label;
        }
    }
}

TEST_F(IslandRoutesTest, ChestsShopsAndLandmarksStandBesideTheRoad) {
    for (const Island& island : islands) {
        SCOPED_TRACE(island.name);
        ASSERT_EQ(island.chests.size(), 4u);
        for (const Chest& chest : island.chests) {
            EXPECT_LT(chest.level, 20);
            EXPECT_NEAR(glm::distance(island.waypoint(std::to_string(chest.level)), chest.gate), 3.f, 0.8f)
                << chest.level;
            EXPECT_NEAR(std::abs(chest.gate.x - chest.chest.x), 3.f, 0.7f) << chest.level;
            EXPECT_LE(std::abs(chest.gate.y - chest.chest.y), 1.f) << chest.level;
            // The lid and the gate rise about 1.5 above their feet, and stay clear of the counters as the cards do.
            EXPECT_LE(std::max(chest.gate.y, chest.chest.y) + 1.5f, -10.5f) << chest.level;
        }
        // The road is 1.35 wide: nothing that stands on the land has its feet on it.
        for (const auto& [name, width] : {std::pair{"shop", 4.f}, std::pair{"stall", 3.f}}) {
            const Vec2 feet = name == std::string_view("shop") ? island.shop : island.stall;
            for (const float across : {-0.5f, 0.f, 0.5f})
                EXPECT_GT(island.fromRoad(feet + Vec2(across * width, 0)), 0.7f) << name;
        }
        for (const auto& [name, feet] : island.landmarks)
            EXPECT_GT(island.fromRoad(feet), 0.7f) << name << " at " << feet.x << " " << feet.y;
    }
}

// What a chest asks grows with what the later worlds pay and with its power-ups; the first island stays gentle.
TEST_F(IslandRoutesTest, ChestPricesRiseFromIslandToIsland) {
    const auto prices = [](const Island& island) {
        std::vector<int> prices;
        for (const Chest& chest : island.chests) prices.push_back(chest.price);
        return prices;
    };
    EXPECT_EQ(prices(islands.front()), (std::vector<int>{1, 1, 2, 3}));
    for (size_t later = 1; later < islands.size(); ++later) {
        const std::vector<int> before = prices(islands[later - 1]), now = prices(islands[later]);
        SCOPED_TRACE(islands[later].name);
        ASSERT_EQ(now.size(), before.size());
        EXPECT_GT(std::accumulate(now.begin(), now.end(), 0), std::accumulate(before.begin(), before.end(), 0));
        for (size_t chest = 0; chest < now.size(); ++chest)
            EXPECT_GE(now[chest], before[chest]) << "chest " << chest + 1;
    }
}

}  // namespace

#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Type.h"
#include "ui/SwipeControl.h"

/// Holds a column of items, and places them where its controller has scrolled them to.
class SwipeList : public Component {
public:
    /// Fields: obj, minXPos, maxXPos, xPosReal.
    static void describe(Type<SwipeList>& type);

    /// The items, from the top.
    std::vector<Ref<Object>> obj;
    /// World heights, despite their names. The item the list rests on stands at `2 * minXPos - maxXPos`, and the whole
    /// column is `maxXPos - minXPos` long.
    float minXPos = 0, maxXPos;
    /// The world x of a wardrobe list's items.
    float xPosReal = -11;

protected:
    enum class Kind { Menu, Shop, Wardrobe, Template };

    explicit SwipeList(Kind kind, float length = 115) : maxXPos(length), kind_(kind) {}

    /// The shop stands elsewhere on the island maps than in the main menu.
    void moveToScene();
    void configure(SwipeControl& control);
    void place(const SwipeControl& control) const;

public:
    // What the wardrobe's lists tell the shop, which answers them once its types are entered.
    /// Makes the item the list rests on the shop's choice, while `subTab` is the open one.
    static inline std::function<void(const SwipeControl& control, int subTab)> selectInShop = [](const SwipeControl&,
                                                                                                 int) {};
    /// The template's way: the index itself, for whichever sub-tab is open, and no preview.
    static inline std::function<void(const SwipeControl& control)> storeInShop = [](const SwipeControl&) {};

private:
    Kind kind_;
    float xDist = 0, swipeSmoothFactor = 1;
};

/// Joins a holder class to its gate and its controller class. `Self` has a `swipeCtrl`, class-wide or not.
template <class Self, class Control>
class SwipeListOf : public SwipeList {
public:
    using Controller = Control;

    static void describe(Type<Self>& type) {
        type.template base<SwipeList>();
        type.reader("swipeCtrl", [](Self& self, const Field& field) { read(field, self.swipeCtrl); });
    }

    /// Sets the holder's gate and the controller's together.
    static void setOn(bool on) { Self::gate() = Control::controlEnabled = on; }

protected:
    using SwipeList::SwipeList;

private:
    Ref<Control>& control() { return static_cast<Self&>(*this).swipeCtrl; }
    virtual void report() {}

    void onAwake() override {
        Self::gate() = false;
        moveToScene();
    }
    void onStart() override {
        if (!control()) control() = object().template add<Control>();
        configure(*control());
    }
    // After the controller has moved, so that the items keep up with the pointer.
    void onLateUpdate() override {
        if (!Self::gate()) return;
        place(*control());
        report();
    }
};

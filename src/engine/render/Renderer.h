#pragma once

#include <string>

#include "engine/core/Component.h"

class Canvas;

/// Something that is drawn: back to front by sorting layer, order and z, then in scene order. `setEnabled` hides it.
class Renderer : public Component {
public:
    /// Fields: color, sortingLayer, order.
    static void describe(Type<Renderer>& type);

    /// In world units; right at once after any change, and with no graphics context.
    virtual Rect bounds() const = 0;
    /// Holds all that `draw` paints; a renderer whose extent is out of view is not drawn.
    virtual Rect extent() const { return bounds(); }
    /// Never changes the state of the game.
    virtual void draw(Canvas& canvas) const = 0;

    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(const std::string& name);

    Color color;
    int order = 0;

protected:
    int sortingLayer_ = 0;
};

/// All that is drawn of an object and what lies below it, in world units: the shown renderers of active objects. Of an
/// object that shows nothing, its position.
Rect drawnBounds(const Object& object);

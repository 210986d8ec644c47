#pragma once

#include <functional>

#include "engine/core/Component.h"

/// On a popup's "AnimationHolderGlavni" (main animation holder), which waits below the view while the popup is closed.
class Popup : public Component {
public:
    static constexpr float travel = 35, closingSeconds = 0.5f;

    /// The popup of `holder`, which is the "AnimationHolderGlavni" or its parent.
    static Popup& of(const Object& holder);

    /// Raises the holder and plays "OpenPopup", unless it is open. One that is still closing is not raised twice.
    void open();
    /// Plays "ClosePopup", unless it is closed. After `closingSeconds` of real time it lowers the holder and calls
    /// `lowered`, provided that it has not been opened again.
    void close(std::function<void()> lowered = {});
    bool isOpen() const { return open_; }

    /// Puts the holder below the view at once.
    void lower();

private:
    void onDisable() override;
    Routine lowerLater(std::function<void()> lowered);

    bool open_ = false, raised_ = false;
};

inline void openPopup(const Object& holder) { Popup::of(holder).open(); }
inline void closePopup(const Object& holder) { Popup::of(holder).close(); }

#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

/// Finds out whether the machine is online, and owns the popup that says it is not, that there is no video, or where
/// the game's pages are liked.
class CheckInternetConnection : public Component {
public:
    static void describe(Type<CheckInternetConnection>& type);
    static Ref<CheckInternetConnection> Instance() { return storedOrFound(instance); }

    /// The probe: clears `checkDone`, and at least a frame later sets `internetOK` and `checkDone`.
    Routine checkInternetConnection();
    /// Probes, and then opens or closes the popup by itself.
    Routine checkInternetConnectionAndOpenPopup();
    /// Only starts a probe.
    void closePopupAndCheck();

    void openPopup();
    void NoVideosAvailable_OpenPopup();
    /// Says that pages are liked on an island map, from its ship.
    void PagesNotice_OpenPopup();
    Routine ClosePopup();
    /// Writes the no-connection texts in the chosen language.
    void refreshText();

    /// The probe's address, from the setting `probe_url`. With none, the probe succeeds without a network.
    std::string url;
    /// "Popup open".
    bool otvorenPopup = false;
    bool internetOK = true, checkDone = false;

private:
    void onAwake() override;
    void onStart() override;

    Routine probe();
    enum class Picture { NoConnection, NoVideo, Ship };
    void showPicture(Picture picture) const;
    /// A notice with no title.
    void openNotice(const std::string& text, Picture picture);
    void setOpen(bool open);
    Routine releaseTaps();

    static inline Ref<CheckInternetConnection> instance;

    Ref<Object> noInternet, checkConnection, checkOK, loadingHolder;
    /// "Support collider": it blocks the taps behind the popup.
    Ref<Object> pomCollider;
    std::string error_;
};

/// Probes on `caller`. Then it runs `online`, or else opens the no-connection popup and runs `offline`.
void whenOnline(Component& caller, std::function<void()> online, std::function<void()> offline = {});
/// Starts `ClosePopup` on the popup's own component.
void closeConnectionPopup();

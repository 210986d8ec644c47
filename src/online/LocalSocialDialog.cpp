/*
 * Runs one modal popup with two faces, a profile chooser and a yes/no question, and reports the
 * outcome through a single stored callback. The callback doubles as the open flag: signIn and
 * confirm store it, finish and onDisable take it out and call it. In between, onUpdate turns taps
 * into calls, and a picked or newly named profile goes through Online::then, whose answer comes on
 * a later frame. While such a request is out, waiting_ keeps onUpdate from acting on input.
 */
#include "online/LocalSocialDialog.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "online/Online.h"
#include "platform/LocalSocialNetwork.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/OnScreenKeyboard.h"
#include "ui/PlaySounds.h"
#include "ui/Popup.h"
#include "ui/TapTable.h"

namespace {

constexpr std::string_view panel = "AnimationHolderGlavni/AnimationHolder/SocialPanel";
constexpr int perRow = 3;
constexpr float cardSpacing = 10.6f;

}  // namespace

LocalSocialDialog* LocalSocialDialog::find() { return findComponent<LocalSocialDialog>(); }

void LocalSocialDialog::onAwake() { keyboard_ = get<OnScreenKeyboard>("KEYBOARD HOLDER"); }

void LocalSocialDialog::signIn(std::function<void(bool)> done) {
    // A second request while the dialog is open is refused at once with false, and the first one
    // keeps its callback and its screen.
    if (done_) return done(false);
    done_ = std::move(done);
    const Object& choose = at(panel).at("Choose");
    setLabel(at(panel), "Title", LanguageManager::SignInHere);
    // The records of a sign-in stay here too, unless the cloud is a server.
    setLabel(choose, "Note",
             Online::cloud().remote() ? LanguageManager::ProgressOnServer : LanguageManager::ProfilesStayHere);
    setLabel(choose, "Empty", LanguageManager::NoProfilesYet);
    setLabel(choose, "Social New Profile/Text", LanguageManager::NewProfile);
    profiles_ = Online::social().profiles();
    // A page number left from an earlier sign-in could lie past the end of a shorter list.
    page_ = 0;
    open(true);
    showProfiles();
}

void LocalSocialDialog::confirm(std::string title, const std::string& text, std::string yes,
                                std::function<void(bool)> done) {
    if (done_) return done(false);
    done_ = std::move(done);
    const Object& ask = at(panel).at("Ask");
    setLabel(at(panel), "Title", std::move(title));
    setLabel(ask, "Message", text + "\n\n" + LanguageManager::OnlyOnThisComputer);
    setLabel(ask, "Social Yes/Text", std::move(yes));
    setLabel(ask, "Social No/Text", LanguageManager::Cancel);
    open(false);
}

void LocalSocialDialog::open(bool choosing) {
    choosing_ = choosing;
    waiting_ = false;
    at(panel).at("Choose").setActive(choosing);
    at(panel).at("Ask").setActive(!choosing);
    // Without a capture onUpdate does nothing, so this is what makes the buttons work.
    capture_.emplace();
    openPopup(object());
}

void LocalSocialDialog::showProfiles() {
    const Object& choose = at(panel).at("Choose");
    const std::size_t first = static_cast<std::size_t>(page_) * profilesPerPage;
    for (int slot = 0; slot < profilesPerPage; ++slot) {
        Object& card = choose.at(fmt::format("Profile {}", slot + 1));
        const std::size_t index = first + slot;
        card.setActive(index < profiles_.size());
        // Leaving here also keeps inRow below at 1 or more.
        if (index >= profiles_.size()) continue;
        // A row that is not full stands in the middle.
        const int row = slot / perRow, inRow = std::min<int>(perRow, std::ssize(profiles_) - first - row * perRow);
        // With 5 profiles on page 0, slot 3 opens row 1, which holds min(3, 5 - 0 - 3) = 2 cards:
        // x is (0 - 0.5) * 10.6 = -5.3, and slot 4 gets 5.3.
        card.setLocalPosition(
            {(slot % perRow - (inRow - 1) / 2.f) * cardSpacing, card.localPosition().y, card.localPosition().z});
        const platform::SocialAnswer picture = platform::LocalSocialNetwork::picture(profiles_[index].id, index);
        card.get<SpriteRenderer>("Picture").sprite = Sprite::fromPixels(picture.width, picture.height, picture.rgba);
        setLabel(card, "Name", profiles_[index].name);
    }
    choose.at("Empty").setActive(profiles_.empty());
    choose.at("Social More").setActive(profiles_.size() > profilesPerPage);
}

void LocalSocialDialog::onUpdate() {
    if (!done_ || waiting_ || !capture_) return;
    // Back and taps belong to the keyboard while it is open; read here too, Back would also close
    // the dialog.
    if (keyboard_->status() == OnScreenKeyboard::Status::Open) return;
    const InputState& in = capture_->state();
    if (in.keyUp(Key::Back)) return finish(false);
    if (!taps_.update(in)) return;

    const auto click = PlaySounds::Play_Button_OpenLevel;
    // A card's name holds its slot counted from 1, after a prefix of eight characters: "Profile 2"
    // on page 1 gives 1 * 6 + 2 - 1 = index 7.
    dispatchTap(taps_.releasedItem,
                {
                    {"Social Cancel", [&] { finish(false); }, PlaySounds::Play_Button_GoBack},
                    {"Social No", [&] { finish(false); }, PlaySounds::Play_Button_GoBack},
                    {"Social Yes", [&] { finish(true); }, click},
                    {"Social New Profile", [&] { askName(); }, click},
                    {"Social More",
                     [&] {
                         // Goes round: 13 profiles fill pages 0 to 2, and from page 2 the test 18
                         // < 13 fails, so page 0 follows.
                         page_ = (page_ + 1) * profilesPerPage < std::ssize(profiles_) ? page_ + 1 : 0;
                         showProfiles();
                     },
                     click},
                    {startingWith("Profile "),
                     [&] { pick(page_ * profilesPerPage + std::stoul(taps_.releasedItem.substr(8)) - 1); }, click},
                });
}

void LocalSocialDialog::pick(std::size_t index) {
    // takeName passes the list's size when it can't find the new profile; that ends here, with the
    // chooser still open.
    if (!choosing_ || index >= profiles_.size()) return;
    waiting_ = true;
    Online::then(Online::social().logIn(profiles_[index].id),
                 [self = Ref(*this)](const platform::SocialAnswer& answer) {
                     if (self) self->finish(answer.ok());
                 });
}

void LocalSocialDialog::askName() {
    if (const Object* hint = keyboard_->object().findBelow("Field/Hint"))
        setLabel(*hint, LanguageManager::YourName, Fit::Off);
    keyboard_->open();
    start([](Ref<LocalSocialDialog> self) -> Routine {
        while (self && self->keyboard_->status() == OnScreenKeyboard::Status::Open) co_await nextFrame();
        // The loop also ends when the dialog is gone, hence the second test of self. A keyboard
        // left in a state other than Done changes nothing.
        if (self && self->keyboard_->status() == OnScreenKeyboard::Status::Done) self->takeName();
    }(Ref(*this)));
}

void LocalSocialDialog::takeName() {
    waiting_ = true;
    Online::then(Online::social().createProfile(keyboard_->text()), [self = Ref(*this)](const auto& made) {
        if (!self) return;
        // Cleared before the outcome is known, so that after a refused name the player can try
        // again; on success pick sets it once more.
        self->waiting_ = false;
        const auto profile = Online::objectOf(made);
        if (!profile) {
            setLabel(self->at(panel).at("Choose"), "Note",
                     made.error.empty() ? "That name cannot be used" : made.error);
            return;
        }
        self->profiles_ = Online::social().profiles();
        // The new profile's place is looked up by id in the list just read again, since pick takes
        // an index.
        const auto found = std::ranges::find(self->profiles_, profile->value("id", ""), &platform::SocialProfile::id);
        self->pick(static_cast<std::size_t>(found - self->profiles_.begin()));
    });
}

void LocalSocialDialog::finish(bool yes) {
    if (!done_) return;
    taps_.cancel();
    waiting_ = false;
    capture_.reset();
    closePopup(object());
    // The callback comes last and done_ is emptied before it runs, so it finds the dialog closed
    // and may open it again.
    std::exchange(done_, nullptr)(yes);
}

void LocalSocialDialog::onDisable() {
    capture_.reset();
    // Whoever asked still hears false when the object is switched off before finish. After finish
    // done_ is empty, so nobody is told twice.
    if (done_) std::exchange(done_, nullptr)(false);
}

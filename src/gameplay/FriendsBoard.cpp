/*
 * Fills the slots of a friends' board for one level. A ranked list is built from the
 * FacebookManager records, holding the player exactly once, and the slots take rows from its top;
 * slots past its end become invitations. A player ranked below the last slot then overwrites that
 * slot, shown with their real place.
 */
#include "gameplay/FriendsBoard.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "online/FacebookManager.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"

namespace {

const std::string& idOf(const scoreAndIndex& row) {
    return row.index == scoreAndIndex::unlisted ? FacebookManager::User
                                                : FacebookManager::ListaStructPrijatelja[row.index].PrijateljID;
}

bool isPlayer(const scoreAndIndex& row) { return idOf(row) == FacebookManager::User; }

Sprite pictureOf(const scoreAndIndex& row) {
    // An entry whose picture is missing does not end the search, so the avatar serves for it too.
    for (const auto& [id, picture] : FacebookManager::ProfileSlikePrijatelja)
        if (id == idOf(row) && picture) return picture;
    return Sprite::named("ui/avatar");
}

/// The player, once, and the friends who have scored on the level, best first.
std::vector<scoreAndIndex> rank(int level, int ownBest) {
    // The player starts as an unlisted row, so even an empty friends' list yields one row. A
    // record of their own replaces it: an ownBest of 500 against a recorded 800 ranks as 800.
    std::vector<scoreAndIndex> rows{{ownBest, scoreAndIndex::unlisted}};
    for (int index = 0; const auto& record : FacebookManager::ListaStructPrijatelja) {
        const scoreAndIndex row{std::ssize(record.scores) >= level ? record.scores[level - 1] : 0, index++};
        if (isPlayer(row))
            rows.front() = {std::max(row.score, rows.front().score), row.index};
        else if (row.score > 0)
            rows.push_back(row);
    }
    // Being stable, the sort keeps the player ahead of friends with an equal score.
    std::ranges::stable_sort(rows, std::greater(), &scoreAndIndex::score);
    return rows;
}

}  // namespace

void FriendsBoard::getFriendsScoresOnLevel(int level, int ownBest) {
    setLabel(at("Board/Title"), LanguageManager::Leaderboard);
    const std::vector<scoreAndIndex> rows = rank(level, ownBest);
    for (int slot = 1; slot <= slotCount; ++slot)
        fill(slot, slot <= std::ssize(rows) ? &rows[slot - 1] : nullptr, slot);

    // The search always succeeds, because rank put the player in. Ranked eighth, they take slot 5
    // with 8 as their place.
    const auto own = std::ranges::find_if(rows, isPlayer);
    if (const int place = static_cast<int>(own - rows.begin()) + 1; place > slotCount) fill(slotCount, &*own, place);
}

void FriendsBoard::fill(int slot, const scoreAndIndex* row, int place) {
    const Object& holder = at(fmt::format("Friends Level Win {} HOLDER", slot));
    Object& card = holder.at(fmt::format("Friends Level Win {}", slot));
    holder.at("FB").setActive(!row);
    card.setActive(row);
    if (!row) return setLabel(holder.at("FB/Fb Invite 1"), LanguageManager::Invite);

    card.get<SpriteRenderer>().sprite = get<SpriteRenderer>(isPlayer(*row) ? "ReferencaYOU" : "Referenca").sprite;
    const Object& picture = card.at(fmt::format("Friends Level Win Picture {}", slot));
    picture.get<SpriteRenderer>().sprite = pictureOf(*row);
    setNumber(picture.at("Points Number level win fb"), row->score);
    setNumber(picture.at("Position Number"), place);
}

/*
 * Lets the autopilot play a run that is already open, and prints object and memory figures after
 * each minute of play, so that steady growth shows.
 */
#include "driver/Soak.h"

#include <malloc.h>
#include <unistd.h>
#include <fstream>

#include "autopilot/Autopilot.h"
#include "driver/Driver.h"
#include "engine/Engine.h"
#include "gameplay/LevelFactory.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MonkeyController2D.h"

namespace {

int countObjects(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects) count += 1 + countObjects(object->children());
    return count;
}

// The second number in statm is the resident pages. With pages of 4096 bytes, 300 of them make
// 1200 KiB.
long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Counts what is allocated now; freed memory that the allocator keeps shows up only in the
// resident figure.
long heapKiB() { return static_cast<long>(mallinfo2().uordblks / 1024); }

}  // namespace

void soak(Driver& driver, float seconds) {
    const Ref<Manage> manage = Manage::Instance();
    if (!manage || !manage->playerController) throw Error("there is no run");
    // Missions that cannot all be met keep the finish from coming.
    MissionManager::NumberOfQuests = 1000;
    manage->playerController->invincible = true;
    Autopilot pilot(driver);
    // Plays whole minutes only: 150 seconds give two, and less than 60 give none.
    for (int minute = 1; minute * 60 <= seconds; ++minute) {
        pilot.playFor(60);
        if (manage->playerController->isOutOfPlay()) throw Error("the run ended");
        fmt::print("minute={} objects={} chunks={} heap={}KiB resident={}KiB\n", minute, countObjects(rootObjects()),
                   LevelFactory::instance->brojacPrefaba, heapKiB(), residentKiB());
        std::fflush(stdout);
    }
}

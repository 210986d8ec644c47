/*
 * Registers the hero, camera and background classes in the given type table, each under a string
 * key spelled like its class. Both the current classes and those of the legacy folder are entered,
 * so the table knows either sort.
 */
#include "gameplay/HeroComponents.h"

#include "engine/scene/Type.h"
#include "gameplay/CameraFollow2D_new.h"
#include "gameplay/CheckGroundUp.h"
#include "gameplay/FreezeRotation.h"
#include "gameplay/LayerFill.h"
#include "gameplay/MonkeyController2D.h"
#include "gameplay/MonkeyParticles.h"
#include "gameplay/Parallax.h"
#include "gameplay/RunWithSpeed.h"
#include "gameplay/legacy/CameraFollow.h"
#include "gameplay/legacy/ChangeWorldBgd.h"
#include "gameplay/legacy/KameraZoom.h"
#include "gameplay/legacy/MonkeyController2D_bekapce.h"
#include "gameplay/legacy/MonkeyController2D_new.h"
#include "gameplay/legacy/RunWithSpeed_jednakamera.h"

void addHeroTypes(TypeTable& types) {
    types.add<CameraFollow2D_new>("CameraFollow2D_new");
    types.add<CheckGroundUp>("CheckGroundUp");
    types.add<FreezeRotation>("FreezeRotation");
    types.add<LayerFill>("LayerFill");
    // Three controllers have entries of their own, and their keys differ only by the suffix: none,
    // _bekapce or _new.
    types.add<MonkeyController2D>("MonkeyController2D");
    types.add<MonkeyParticles>("MonkeyParticles");
    types.add<Parallax>("Parallax");
    types.add<RunWithSpeed>("RunWithSpeed");
    types.add<CameraFollow>("CameraFollow");
    types.add<ChangeWorldBgd>("ChangeWorldBgd");
    types.add<KameraZoom>("KameraZoom");
    types.add<MonkeyController2D_bekapce>("MonkeyController2D_bekapce");
    types.add<MonkeyController2D_new>("MonkeyController2D_new");
    types.add<RunWithSpeed_jednakamera>("RunWithSpeed_jednakamera");
}

/*
 * Checks the hero's prefab and its skinned models: what is refused at load, which renderer's
 * extent takes in the hat, and which states the animator reaches. hero() builds the figure with
 * the parts that its clips' events need. The state test keeps one animator through the whole
 * table, so each row starts from the state that the row before it left.
 */
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

class FigureTest : public EngineTest {
protected:
    /// As in a run, where the clips' events raise effects.
    Object& hero() {
        // The effect fields all point to the one idle emitter Fx, so an event that raises an
        // effect finds something to play.
        return build(R"(<use prefab="characters/Hero" rotation="0 90 0"><Animator speed="1.5"/>
                          <MonkeyParticles doubleJump="Fx" doubleJumpEffect="Fx" blast="Fx" death="Fx" deathDrag="Fx"
                                           hitBlast="Fx" hitSmoke="Fx" grabDust="Fx"/>
                          <Particles name="Fx" playOnStart="false"/></use>)");
    }
};

TEST_F(FigureTest, AModelThatDoesNotFitIsFoundAtLoadEvenOnAnInactiveObject) {
    EXPECT_THROW(build(R"(<Mesh name="Hat" active="false" model="hats/none"/>)"), Error);
    // The ears are a skinned part and need the hero's bones, which this parent lacks. Being
    // inactive must not put the error off until the object is first shown.
    EXPECT_THROW(build(R"(<object name="Boneless"><Mesh name="Ears" active="false" model="hero/ears"/></object>)"),
                 Error);
}

TEST_F(FigureTest, TheFirstShownRendererAnswersForTheHatToo) {
    Object& monkey = hero();
    Object& hat = monkey.at("ROOT/Hip/Spine/Chest/Neck/Head/0").child(0);
    hat.setActive(true);
    // Lifted far above the figure, the hat shows up in any box that includes it: the body alone
    // stays below 6, with the hat it passes 20.
    hat.translate({0, 20, 0});
    auto& body = monkey.get<MeshRenderer>("PorinceGorilla_LP");
    auto& ears = monkey.get<MeshRenderer>("Usi");
    EXPECT_LT(body.bounds().max.y, 6);
    EXPECT_GT(body.extent().max.y, 20);
    // While the body is shown the ears must leave the hat out, so that just one renderer counts
    // it. Once the body is disabled that duty passes to them.
    EXPECT_LT(ears.extent().max.y, 6);
    body.setEnabled(false);
    EXPECT_GT(ears.extent().max.y, 20);
}

TEST_F(FigureTest, TheHerosStatesFollowTheCallsOfARun) {
    // ">" plays a state; "+" and "-" set and clear a parameter. "Landing" stays set while he runs.
    const std::pair<const char*, const char*> steps[] = {
        {"", "Idle"},
        {"+Run", "Running"},
        {">Jump_Start -Landing", "Jump_Falling"},
        {"+DoubleJump", "Jump_Falling"},
        {">Glide_Start +Glide", "Glide_Loop"},
        {"-Glide", "Jump_Falling"},
        {">Swoosh_Down", "Swoosh_Down"},
        {"+Landing", "Running"},
        {">Jump_Falling", "Jump_Falling"},
        {"+Landing", "Running"},
        {"-LianaLetGo >Lijana", "Lijana"},
        {"+LianaLetGo", "Jump_Falling"},
        {"-LianaLetGo >Lijana_mirror", "Lijana_mirror"},
        {"+LianaLetGo", "Jump_Falling"},
        {">Spike_death", "Tumbling"},
        {"+ToLand", "Dazed"},
        {">Jump_Start +Landing", "Running"},
        {">DeathStart +Grounded", "Dazed"},
        {">Jump_Start", "Jump_Falling"},
        {"+Landing", "Running"},
        {"+Finished", "Dancing"},
        {"+DancingDone", "Running"},
    };
    auto& animator = hero().get<Animator>();
    for (const auto& [calls, state] : steps) {
        for (const std::string_view call : words(calls)) {
            // The first character picks the kind of call and the rest is the name. The calls of a
            // row are made in order with no frame between them, and the empty first row makes
            // none.
            if (call[0] == '>')
                animator.play(call.substr(1));
            else
                animator.setBool(call.substr(1), call[0] == '+');
        }
        // Gives passing states time to end, which is why a row that plays Jump_Start expects
        // Jump_Falling.
        driver.run(1);
        // Stops at the first wrong state, since the rows after it would start from the wrong place
        // and fail as well.
        ASSERT_EQ(animator.state(), state) << calls;
    }
}

}  // namespace

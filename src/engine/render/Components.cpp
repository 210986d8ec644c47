/*
 * Enters the render components and the text mesh in the type table under their names.
 */
#include "engine/render/Components.h"

#include "engine/render/Camera.h"
#include "engine/render/ClipBox.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Opacity.h"
#include "engine/render/Opaque.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Type.h"
#include "engine/text/TextMesh.h"

// The string is the name handed to the table and need not match the class: `MeshRenderer` is
// "Mesh" and `ParticleSystem` is "Particles".
void addRenderTypes(TypeTable& types) {
    types.add<Camera>("Camera");
    types.add<ClipBox>("ClipBox");
    types.add<MeshRenderer>("Mesh");
    types.add<Opacity>("Opacity");
    types.add<Opaque>("Opaque");
    types.add<ParticleSystem>("Particles");
    types.add<SpriteMesh>("SpriteMesh");
    types.add<SpriteRenderer>("Sprite");
    types.add<TextMesh>("Text");
    types.add<TrailRenderer>("Trail");
}

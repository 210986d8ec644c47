/*
 * Checks when TextureCache lets go of textures and that a dropped one can be shown again.
 * picture() plays one frame of use, held() tells from the reference count whether the cache still
 * keeps a texture, and boundRed() reads the pixels back through OpenGL ES.
 */
#include "engine/render/TextureCache.h"

#include <GLES3/gl3.h>

#include <array>

#include "support/EngineTest.h"

namespace {

class TextureCacheTest : public EngineTest {
protected:
    /// The first picture opens the graphics context.
    TextureCacheTest() { driver.draw(); }

    // A plain square of 4 by 4 pixels; its red value tells it apart from others when read back.
    static std::shared_ptr<Texture> square(std::uint8_t red) {
        auto texture = std::make_shared<Texture>();
        texture->width = texture->height = 4;
        for (int pixel = 0; pixel < 16; ++pixel) texture->pixels.insert(texture->pixels.end(), {red, 0, 0, 255});
        return texture;
    }

    /// One frame whose picture shows these.
    void picture(std::initializer_list<const Texture*> shown, bool sceneIsNew = false) {
        // The step lets time pass first, and the sweep comes after the binds so that it knows what
        // this picture used.
        step();
        for (const Texture* texture : shown) cache.bind(*texture);
        cache.sweep(sceneIsNew);
    }

    // The test owns one reference itself, so a further one belongs to the cache.
    static bool held(const std::shared_ptr<Texture>& texture) { return texture.use_count() > 1; }

    /// The red of what the cache has bound, read back from the graphics context.
    static int boundRed() {
        GLint texture = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // OpenGL ES cannot read a texture's pixels directly, so the texture is attached to a
        // temporary framebuffer and read from there.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        std::array<std::uint8_t, 4> rgba{};
        glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        return rgba[0];
    }

    TextureCache cache;
};

TEST_F(TextureCacheTest, WhatNoPictureShowsForSomeSecondsIsDroppedAndComesBackWhole) {
    const auto always = square(10), once = square(200);
    picture({always.get(), once.get()});
    // After four seconds unseen the texture must still be there, and after two more it must be
    // gone, so the limit may lie anywhere between.
    for (int frame = 0; frame < 4 * Time::framesPerSecond; ++frame) picture({always.get()});
    EXPECT_TRUE(held(once)) << "what was shown a moment ago is kept";

    for (int frame = 0; frame < 2 * Time::framesPerSecond; ++frame) picture({always.get()});
    EXPECT_FALSE(held(once));
    EXPECT_TRUE(held(always));

    picture({once.get()});
    EXPECT_TRUE(held(once));
    // The dropped texture had to be uploaded again, and its red shows that the pixels came back.
    EXPECT_EQ(boundRed(), 200);
}

TEST_F(TextureCacheTest, ANewSceneDropsAtOnceWhatItsFirstPictureLeavesOut) {
    const auto old = square(10), kept = square(20);
    picture({old.get(), kept.get()});
    // With a new scene a single picture without the old texture is enough to drop it.
    picture({kept.get()}, true);
    EXPECT_FALSE(held(old));
    EXPECT_TRUE(held(kept));
    EXPECT_EQ(boundRed(), 20);
}

}  // namespace

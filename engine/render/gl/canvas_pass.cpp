/*
 * Turns a frame's canvas into triangles and draws them, run by run, over what the bound
 * framebuffer already holds. Building the geometry may also change the atlas, so the atlas goes to
 * the texture before any triangle that samples it is drawn. textureSize_ remembers the storage on
 * the GL side: a new size uploads the whole atlas, otherwise only the changed rows are sent. Runs
 * keep their list order, since later pieces blend over earlier ones.
 */
#include "engine/render/gl/canvas_pass.hpp"

#include "engine/core/log.hpp"
#include "engine/render/font.hpp"
#include "engine/render/gl/gl_util.hpp"

namespace engine::render::gl {

CanvasPass::CanvasPass(const std::filesystem::path& fontPath) : font_(OpenFont(fontPath)) {
    // The vertex array remembers buffer_ for each attribute, so Draw only has to refill the buffer
    // and bind the array.
    glBindVertexArray(vao_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Get());
    constexpr auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    // Colour is four normalised bytes, so 255 reaches the shader as 1.0 and 51 as 0.2; the rest
    // are plain floats.
    const struct {
        GLuint location;
        GLint size;
        GLenum type;
        GLboolean normalised;
        std::size_t offset;
    } attributes[] = {{0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position)},
                      {1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv)},
                      {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color)},
                      {3, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, local)},
                      {4, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, radial)},
                      {5, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, clip)}};
    for (const auto& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.size, a.type, a.normalised, stride, Offset(a.offset));
    }
    glBindVertexArray(0);

    glBindTexture(GL_TEXTURE_2D, texture_.Get());
    // Only level 0 is ever uploaded, and GL's default minifying filter wants mipmaps, without
    // which the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

std::size_t CanvasPass::Draw(const RenderFrame& frame, RenderStats& stats) {
    // Zeroed before the early return, so an empty canvas does not report the last frame's counts.
    stats.canvasQuads = stats.glyphs = 0;
    if (frame.canvas.Empty()) return 0;
    UiAtlas& atlas = atlas_;
    const Vec2 screen{static_cast<float>(frame.width), static_cast<float>(frame.height)};
    if (!BuildCanvasGeometry(frame.canvas, *font_, atlas, geometry_, screen)) {
        // Full: start the atlas afresh with only what this frame needs.
        atlas.Reset();
        // Texture coordinates from the first try point into the old atlas layout, so the geometry
        // has to be built again after the reset. If this fails too, drawing goes on with what was
        // built.
        if (!BuildCanvasGeometry(frame.canvas, *font_, atlas, geometry_, screen)) {
            log::Warning("render: the interface atlas cannot hold one frame's sprites and glyphs; "
                         "some are missing");
        }
    }
    stats.canvasQuads = geometry_.quads;
    stats.glyphs = geometry_.glyphs;
    if (geometry_.vertices.empty()) return 0;

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_.Get());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (atlas.Size() != textureSize_) { // the first frame, or the atlas grew
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.Size(), atlas.Size(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, atlas.Pixels().rgba.data());
        textureSize_ = atlas.Size();
        // The full upload carried every row already; the dirty range is taken and dropped so that
        // the next frame does not send it again.
        atlas.TakeDirtyRows();
    } else if (const auto rows = atlas.TakeDirtyRows()) {
        // The range is half open: rows 64 to 96 of an atlas 512 wide send 32 rows, starting at
        // byte 64 * 2048 = 131072.
        const auto rowBytes = static_cast<std::size_t>(atlas.Size()) * 4;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows->first, atlas.Size(), rows->second - rows->first,
                        GL_RGBA, GL_UNSIGNED_BYTE,
                        atlas.Pixels().rgba.data() +
                            static_cast<std::size_t>(rows->first) * rowBytes);
    }
    Upload(buffer_, GL_ARRAY_BUFFER, geometry_.vertices.data(),
           geometry_.vertices.size() * sizeof(UiVertex));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    BlendOver();
    const Program* ready[2] = {}; // plain, masked: uniforms set this frame
    glBindVertexArray(vao_.Get());
    std::size_t draws = 0;
    for (const CanvasRun& run : geometry_.runs) {
        // A reference into ready, so the assignment below fills the slot for later runs of the
        // same kind.
        const Program*& program = ready[run.masked ? 1 : 0];
        const bool first = !program;
        if (first) program = (run.masked ? masked_ : plain_).Get();
        // A kind that does not build is skipped while the other still draws. Its slot stays null,
        // but asking again is cheap because LazyProgram does not retry.
        if (!program) continue;
        glUseProgram(program->Get());
        // Uniform values belong to the program and survive switching away from it, so once a frame
        // is enough.
        if (first) {
            glUniform2f(Uniform(*program, "uScreen"), static_cast<float>(frame.width),
                        static_cast<float>(frame.height));
            glUniform1i(Uniform(*program, "uAtlas"), 0);
        }
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
        ++draws;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return draws;
}

} // namespace engine::render::gl

/*
 * Creates an OpenGL context that has no window or surface, using EGL. Create() opens and
 * initialises a display, checks that it supports contexts without a surface or a config, selects
 * the API, and then makes the context and leaves it current on the calling thread. A failed step
 * logs its reason and yields null.
 */
#include "engine/render/gl/offscreen_context.hpp"

#include "engine/core/log.hpp"

#include <epoxy/egl.h>
#include <string>

namespace engine::render {

struct OffscreenContext::State {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

namespace {

// Matches whole names by padding both sides with spaces, so a search for EGL_KHR_image does not
// accept EGL_KHR_image_base. A null list, which EGL returns when the query fails, counts as having
// no extensions.
bool HasExtension(const char* list, const std::string& name) {
    if (!list) return false;
    const std::string all = std::string(" ") + list + " ";
    return all.find(" " + name + " ") != std::string::npos;
}

EGLDisplay OpenDisplay() {
    // Without a display this asks for client extensions, which must be known before a platform can
    // be chosen.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless") &&
        HasExtension(clientExtensions, "EGL_EXT_platform_base")) {
        EGLDisplay display =
            eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

} // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create(GlApi api) {
    const bool es = api == GlApi::Es3;
    auto state = std::make_unique<State>();
    state->display = OpenDisplay();
    EGLint major = 0, minor = 0;
    if (state->display == EGL_NO_DISPLAY ||
        eglInitialize(state->display, &major, &minor) != EGL_TRUE) {
        log::Warning("offscreen GL: no EGL display (error 0x{:x})", eglGetError());
        return nullptr;
    }
    // The first extension allows a context to be current with no surface, the second allows
    // creating it with EGL_NO_CONFIG_KHR. Both are relied on below.
    const char* extensions = eglQueryString(state->display, EGL_EXTENSIONS);
    if (!HasExtension(extensions, "EGL_KHR_surfaceless_context") ||
        !HasExtension(extensions, "EGL_KHR_no_config_context")) {
        log::Warning("offscreen GL: EGL {}.{} cannot make a context without a surface", major,
                     minor);
        return nullptr;
    }
    // The bound API is per-thread state that decides which kind of context eglCreateContext makes,
    // so it has to be set first.
    if (eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API) != EGL_TRUE) {
        log::Warning("offscreen GL: EGL offers no {}", es ? "OpenGL ES" : "desktop OpenGL");
        return nullptr;
    }
    const EGLint desktop[] = {EGL_CONTEXT_MAJOR_VERSION,
                              3,
                              EGL_CONTEXT_MINOR_VERSION,
                              3,
                              EGL_CONTEXT_OPENGL_PROFILE_MASK,
                              EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                              EGL_NONE};
    const EGLint mobile[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    state->context =
        eglCreateContext(state->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, es ? mobile : desktop);
    if (state->context == EGL_NO_CONTEXT) {
        log::Warning("offscreen GL: no {} context (EGL error 0x{:x})",
                     es ? "OpenGL ES 3.0" : "OpenGL 3.3 core", eglGetError());
        return nullptr;
    }
    // From here the object owns the context, so its destructor cleans up if making it current
    // fails.
    auto context = std::unique_ptr<OffscreenContext>(new OffscreenContext(std::move(state)));
    if (!context->MakeCurrent()) return nullptr;
    return context;
}

OffscreenContext::OffscreenContext(std::unique_ptr<State> state) : state_(std::move(state)) {}

OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context while it is current, so it is released from this thread
    // first. This also leaves the thread with no current context, whichever one it had.
    eglMakeCurrent(state_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(state_->display, state_->context);
    // The display stays initialised for the rest of the process (initialising it again is
    // free): terminating it unloads Mesa's driver, whose leftovers then read as leaks.
    eglReleaseThread();
}

// Both surfaces are absent, so drawing needs a framebuffer object as its target.
bool OffscreenContext::MakeCurrent() {
    if (eglMakeCurrent(state_->display, EGL_NO_SURFACE, EGL_NO_SURFACE, state_->context) !=
        EGL_TRUE) {
        log::Warning("offscreen GL: the context cannot be made current (EGL error 0x{:x})",
                     eglGetError());
        return false;
    }
    return true;
}

} // namespace engine::render

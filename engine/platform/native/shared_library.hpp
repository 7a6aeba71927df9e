#pragma once
// A system library opened with dlopen the first time the program calls into it, so a run that
// never uses it (a headless run and the window, text, picture and web libraries) never pays for
// loading it and everything it depends on. Opened libraries stay loaded to the end of the
// process: objects made by them (windows, surfaces, GL drivers) live as long as the program.

#include <string>
#include <type_traits>

namespace engine::native {

class SharedLibrary {
  public:
    // Opens `file` (a file name searched the usual way, or a path) at once.
    explicit SharedLibrary(std::string file);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool Loaded() const { return handle_ != nullptr; }
    const std::string& File() const { return file_; }
    // Why the library could not be opened; empty when it was.
    const std::string& Failure() const { return failure_; }

    // The function `name` as a pointer of type F; null when the library is not loaded, or (with
    // a logged warning) when it lacks the function.
    template <class F> F Find(const char* name) const {
        return reinterpret_cast<F>(FindSymbol(name));
    }

  private:
    void* FindSymbol(const char* name) const;

    std::string file_;
    void* handle_ = nullptr;
    std::string failure_;
};

template <class F> struct Signature;
template <class R, class... A> struct Signature<R (*)(A...)> { using Result = R; };
template <auto Self> using ResultOf = typename Signature<decltype(Self)>::Result;

// Calls the library's function `name`, of the type of `Self`, resolved on the first call through
// this `Self`; `fallback` when the library or the function is missing. `Self` is the function,
// defined with the library header's declaration, that forwards here: so the compiler checks the
// forwarded type against the header.
template <auto Self, class... P>
ResultOf<Self> Forward(const SharedLibrary& library, const char* name,
                       std::type_identity_t<ResultOf<Self>> fallback, P... args) {
    static const auto real = library.Find<decltype(Self)>(name);
    return real ? real(args...) : fallback;
}

// The same for a function that returns nothing.
template <auto Self, class... P>
void ForwardVoid(const SharedLibrary& library, const char* name, P... args) {
    static const auto real = library.Find<decltype(Self)>(name);
    if (real) real(args...);
}

} // namespace engine::native

/*
 * Uses SDL's clipboard while its video subsystem is initialised, and a string of the process
 * otherwise.
 */
#include "host/input/clipboard.h"

#include <SDL.h>

#include <memory>

namespace ombrix {
namespace {

std::string withoutDesktop;

bool HasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

std::string Clipboard::text() {
    if (!HasDesktop()) return withoutDesktop;

    // SDL allocates the returned text, so it must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    // Stored in both cases, so the text stays readable here once video has shut down.
    withoutDesktop = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

}  // namespace ombrix

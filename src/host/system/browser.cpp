/*
 * Passes a URL to SDL and logs SDL's reason if that fails.
 */
#include "host/system/browser.h"

#include <SDL.h>

#include "host/base/log.h"

namespace ombrix::sys {

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) console::Error("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace ombrix::sys

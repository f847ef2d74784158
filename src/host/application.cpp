/*
 * Holds the frame rate and the quit request for the whole process; the request is a latch that
 * Quit sets and Reset clears.
 */
#include "host/application.h"

#include <atomic>

namespace ombrix {
namespace {

int frameRate = Application::kDefaultFrameRate;
// Atomic, so that Quit can come from another thread; the frame rate is a plain int.
std::atomic<bool> quitting = false;

}  // namespace

int Application::targetFrameRate() {
    return frameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void Application::Quit() {
    quitting = true;
}

bool Application::quitRequested() {
    return quitting;
}

void Application::Reset() {
    frameRate = kDefaultFrameRate;
    quitting = false;
}

}  // namespace ombrix

/*
 * Records from the microphone for a limited time and hands the clip as bytes to a component on the
 * same node. `StartRecord` makes sure of that component and asks for access, `BeginRecording`
 * starts the clip, and `StopRecord`, called from outside or by `OnFrame` at the time limit,
 * delivers it.
 */
#include "engine/platform/ombrix_voice.h"

#include "engine/core/debug.h"
#include "engine/event/system_event_type.h"
#include "engine/platform/ombrix_platform.h"
#include "engine/platform/voice_converter.h"
#include "engine/time/ombrix_time.h"
#include "host/audio/audio_source.h"
#include "host/audio/microphone.h"

namespace ombrix {

void OmbrixVoice::OnStarted() {
    for (const Ref<Component>& component : node().GetAll<Component>()) {
        // Assigned before the test, because `dataHandler` casts this member; the first component
        // that fits stays.
        _dataHandler = component;
        if (dataHandler()) return;
    }
    _dataHandler = nullptr;
}

IOmbrixVoiceDataHandler* OmbrixVoice::dataHandler() const {
    return dynamic_cast<IOmbrixVoiceDataHandler*>(_dataHandler.get());
}

void OmbrixVoice::OnFrame() {
    if (!isRecording()) return;
    _curRecordTime += OmbrixTime::deltaTime();
    if (_curRecordTime >= static_cast<float>(maxRecordTime)) StopRecord();
}

bool OmbrixVoice::isRecording() const {
    // In this order, since looking for devices is slow and this is asked every frame.
    return Microphone::isRecording() && Microphone::exists();
}

void OmbrixVoice::StartRecord() {
    if (!dataHandler()) {
        OmbrixDebug::Error("OmbrixVoice requires a component which implements the IOmbrixVoiceDataHandler interface");
        return;
    }
    if (OmbrixPlatform::isMobile() && askPermission) {
        Microphone::RequestAccess();
        NextFrame(&OmbrixVoice::BeginRecording);  // by then the player has answered
    } else {
        BeginRecording();
    }
}

void OmbrixVoice::BeginRecording() {
    // Asked here and not in `StartRecord`, because the answer to the request is known only now;
    // with `askPermission` off this is the only check.
    if (OmbrixPlatform::isMobile() && !Microphone::hasAccess()) {
        Dispatch<SystemEventType::Authorization>(DevicePermission::Microphone);
        OmbrixDebug::Error("OmbrixVoice no microphone user authorization");
        return;
    }
    if (!Microphone::exists()) {
        OmbrixDebug::Error("Failed to find a recording device");
        return;
    }
    _curRecordTime = 0;
    _recordingAudioClip = Microphone::Start(maxRecordTime, ToNumber(bandwidthMode));
}

void OmbrixVoice::StopRecord() {
    if (!isRecording()) return;
    Microphone::End();
    _curRecordTime = 0;
    // Taken out of the member, so that a clip is delivered at most once.
    const AudioClipPtr clip = std::exchange(_recordingAudioClip, nullptr);
    if (clip && dataHandler()) dataHandler()->OnSerializeAudio(OmbrixVoiceConverter::AudioClipToBytes(*clip));
}

void OmbrixVoice::Play(std::span<const u8> data) {
    const Ref<AudioSource> source = node().GetOrAdd<AudioSource>();
    // The rate is that of the current `bandwidthMode`, so it must match the recording's: 8,000
    // samples last one second with `Narrow` and half a second with `Wide`.
    source->clip = OmbrixVoiceConverter::BytesToAudioClip(data, 1, ToNumber(bandwidthMode), _convertGain);
    source->Play();
}

}  // namespace ombrix

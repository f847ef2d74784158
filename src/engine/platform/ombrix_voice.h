#pragma once

#include <span>
#include <vector>

#include "engine/core/engine_component.h"
#include "host/audio/audio_clip.h"

namespace ombrix {

/// Samples a second.
enum class BandMode : i32 { Narrow = 8000, Wide = 16000 };

/// A component that takes the finished recordings of the `OmbrixVoice` on its node.
class IOmbrixVoiceDataHandler {
public:
    virtual void OnSerializeAudio(const std::vector<u8>& data) = 0;

protected:
    ~IOmbrixVoiceDataHandler() = default;
};

/// Records short voice messages as 8-bit samples, and plays them through its node's audio source.
class OmbrixVoice : public OmbrixEngineComponent {
public:
    /// In seconds. Every recording has this length; what was not spoken is silence.
    i32 maxRecordTime = 3;
    bool askPermission = true;
    BandMode bandwidthMode = BandMode::Narrow;

    bool isRecording() const;
    /// Raises `SystemEventType::Authorization` when the player has refused the microphone.
    void StartRecord();
    /// Hands the recording, if there is one, to the data handler.
    void StopRecord();
    void Play(std::span<const u8> data);

private:
    void OnStarted() override;
    void OnFrame() override;

    void BeginRecording();
    IOmbrixVoiceDataHandler* dataHandler() const;

    Ref<Component> _dataHandler;
    AudioClipPtr _recordingAudioClip;
    float _convertGain = 1;
    float _curRecordTime = 0;
};

}  // namespace ombrix

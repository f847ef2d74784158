#include <gmock/gmock.h>

#include "engine/event/system_event_type.h"
#include "engine/platform/ombrix_voice.h"
#include "engine/platform/voice_converter.h"
#include "engine/platform/voice_frame.h"
#include "host/audio/audio_source.h"
#include "host/audio/microphone.h"
#include "host/base/log.h"
#include "host/scene/scene.h"
#include "support/engine/hex.h"

namespace ombrix {
namespace {

using namespace testing;

std::vector<float> SamplesOf(const AudioClipPtr& clip) {
    return {clip->samples().begin(), clip->samples().end()};
}

TEST(VoiceConverter, ScalesRoundsAndClamps) {
    const AudioClip clip({1, -1, 0, 0.5f / 128, 1.5f / 128, -0.75f}, 2, 8000);
    EXPECT_THAT(OmbrixVoiceConverter::AudioClipToBytes(clip), ElementsAre(255, 0, 127, 127, 129, 31));
    EXPECT_THAT(OmbrixVoiceConverter::AudioClipToShorts(clip, 2), ElementsAre(3267, -3267, 0, 25, 76, -3267));
    EXPECT_THAT(SamplesOf(OmbrixVoiceConverter::BytesToAudioClip(FromHex("7F FF 00"), 1, 8000, 0.5f)),
                ElementsAre(0, 0.5f, -0.9921875f / 2));
    EXPECT_THAT(SamplesOf(OmbrixVoiceConverter::ShortsToAudioClip(std::vector<i16>{-3267}, 1, 8000, 0.5f)),
                ElementsAre(-0.5f));
}

TEST(VoiceFrame, LoadsItsByteFormAndRefusesImpossibleOnes) {
    OmbrixVoiceFrame frame;
    ASSERT_TRUE(frame.LoadFrom(FromHex("03 00 00 00 A0 00 01 02 03 FF")));
    for (const char* bad : {"", "00 00 00 00 A0", "02 00 00 00 01 00 01", "FF FF FF FF 01 00", "FF FF FF 7F 01 00"}) {
        EXPECT_FALSE(frame.LoadFrom(FromHex(bad))) << bad;
    }
    EXPECT_EQ(frame.samples, 160);
    EXPECT_EQ(Hex(frame.ToByteArray()), "03 00 00 00 A0 00 01 02 03");
}

struct Inbox : Component, IOmbrixVoiceDataHandler {
    std::vector<std::vector<u8>> messages;

    void OnSerializeAudio(const std::vector<u8>& data) override { messages.push_back(data); }
};

class VoiceTest : public Test {
protected:
    VoiceTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // a silent microphone
        Frames(1);
    }

    ~VoiceTest() override {
        Scene::Inst().Clear();
        Microphone::SetAccessAnswer(true);  // the desktop's own answer, which a test may have turned down
    }

    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            OmbrixLateCall::RunAll();
            Scene::Inst().RunFrame(0.125);
        }
    }

    Ref<Node> node = Node::Create("Voice");
    Ref<OmbrixVoice> voice = node->Add<OmbrixVoice>();
    Ref<Inbox> inbox = node->Add<Inbox>();
};

TEST_F(VoiceTest, RecordsUntilItsTimeIsUpAndPlaysTheResult) {
    voice->StopRecord();
    voice->StartRecord();
    Frames(23);
    EXPECT_TRUE(voice->isRecording());
    Frames(1);
    EXPECT_FALSE(voice->isRecording());
    ASSERT_THAT(inbox->messages, ElementsAre(std::vector<u8>(3 * 8000, 127)));

    voice->Play(inbox->messages[0]);
    EXPECT_TRUE(node->Get<AudioSource>()->isPlaying());
    EXPECT_EQ(node->Get<AudioSource>()->clip->length(), 3);
}

TEST_F(VoiceTest, NeedsPermissionAndAHandler) {
    std::vector<std::string> log;
    const console::Capture capture([&](console::Level, std::string_view line) { log.emplace_back(line); });
    AddListener<SystemEventType::Authorization>(Owner(voice), [&] { log.push_back("event"); });
    Microphone::SetAccessAnswer(false);
    voice->StartRecord();
    Frames(1);
    inbox->RemoveNow();
    voice->StartRecord();

    EXPECT_FALSE(voice->isRecording());
    EXPECT_THAT(log, ElementsAre("event", HasSubstr("no microphone user authorization"), HasSubstr("requires a")));
}

}  // namespace
}  // namespace ombrix

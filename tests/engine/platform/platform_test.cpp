#include <gmock/gmock.h>

#include "engine/event/system_event_type.h"
#include "engine/platform/ombrix_platform.h"
#include "engine/platform/ombrix_windows.h"
#include "host/scene/scene.h"
#include "host/system/stand_in_sdk.h"

namespace ombrix {
namespace {

using namespace testing;
using Text = const std::string&;

class PlatformTest : public Test, public Tracked {
protected:
    PlatformTest() { AddListener<SystemEventType::PlatformResult>(this, &PlatformTest::OnResult); }

    ~PlatformTest() override {
        Scene::Inst().Clear();
        sys::PlatformSdk::Install(nullptr);
    }

    void OnResult(OmbrixResultType result, OmbrixResultCode code, Text message) {
        answers.push_back(fmt::format("{} {} {}", EnumName(result), EnumName(code), message));
    }

    static void Frame() { Scene::Inst().RunFrame(0); }

    std::vector<std::string> answers;
};

TEST_F(PlatformTest, TheStandInSignsInItsUserAFrameLater) {
    const auto sdk = std::make_shared<sys::StandInSdk>("mei");
    sys::PlatformSdk::Install(sdk);
    OmbrixPlatform::Init();
    Scene::Inst().ClearTransient();
    OmbrixPlatform::Login();
    OmbrixPlatform::Report(OmbrixJson::Object({{"reportType", 100}, {"gameMoney", 5.0}}));
    OmbrixPlatform::Pay(OmbrixJson::Object());
    OmbrixPlatform::SwitchAccount();
    OmbrixPlatform::Logout();
    EXPECT_THAT(answers, IsEmpty());

    Frame();
    EXPECT_THAT(answers, ElementsAre("Init Success ", R"(Login Success {"userID":"mei","userName":"mei"})",
                                     StartsWith("Pay PayFail"), "SwitchUser Success ", "Logout Success "));
    EXPECT_THAT(sdk->reports(), ElementsAre(R"({"reportType":100,"gameMoney":5.0})"));
}

TEST_F(PlatformTest, WithoutAnSdkOnlyWellFormedAnswersFromOutsideAreHeard) {
    OmbrixPlatform::Init();
    OmbrixPlatform::Login();
    for (const char* text : {"oops", R"({"result":"x"})", R"({"result":"6","code":200.0,"message":7})"}) {
        sys::PostToNode("OmbrixTerminal", "OnResult", text);
    }
    Frame();
    EXPECT_THAT(answers, ElementsAre("System JSResult 7"));
}

TEST_F(PlatformTest, ANativeMessageReachesTheWindowsTerminalThroughALateCall) {
    OmbrixJson datas;
    OmbrixWindows().Init(datas);
    EXPECT_EQ(datas.ToJson(), R"({"msgObject":"OmbrixTerminal"})");

    OmbrixWindows::PostNativeMessage("OnResult", R"({"result":2,"code":2,"message":"no"})");
    EXPECT_THAT(answers, IsEmpty());
    OmbrixLateCall::RunAll();
    EXPECT_THAT(answers, ElementsAre("Login SystemError no"));
}

TEST(Windows, CallJSJoinsArgumentsAndDecodesErrors) {
    OmbrixWindows windows;
    EXPECT_THROW(windows.CallJS("f", {}), sys::MissingEntryPoint);

    // This page answers with its joined arguments.
    OmbrixWindows::kPlugin.Provide<std::string(Text, Text)>("OmbrixWindows_Common_CallJS",
                                                            [](Text, Text args) { return args; });
    EXPECT_EQ(windows.CallJS("f", {R"({"result":"201")", R"("message":"Zm9v"})"}).ToJson(),
              R"({"result":201,"message":"foo"})");
    EXPECT_EQ(windows.CallJS("f", {R"({"message":"Zm9v","result":200})"}).ToJson(),
              R"({"result":200,"message":"Zm9v"})");
    EXPECT_EQ(windows.CallJS("f", {}).ToJson(), R"({"result":2,"message":""})");
}

TEST(Windows, TheMainWindowIsOurFirstWithoutAParent) {
    using Window = OmbrixWindows::WindowHandle;
    constexpr Window kOurDialog = 1;
    constexpr Window kForeign = 2;
    std::vector<Window> desktop = {kOurDialog, kForeign, 3, 4};
    u32 lastError = 5;

    OmbrixWindows::kUser32.Provide<bool(const OmbrixWindows::WNDENUMPROC&, u32)>(
        "EnumWindows", [&](const auto& visit, u32 lParam) {
            return std::ranges::all_of(desktop, [&](Window window) { return visit(window, lParam); });
        });
    OmbrixWindows::kUser32.Provide<Window(Window)>("GetParent", [](Window w) { return w == kOurDialog ? 3 : 0; });
    OmbrixWindows::kUser32.Provide<u32(Window, u32*)>("GetWindowThreadProcessId", [](Window window, u32* process) {
        return *process = sys::CurrentProcessId() + (window == kForeign);
    });
    OmbrixWindows::kKernel32.Provide<void(u32)>("SetLastError", [&](u32 error) { lastError = error; });
    OmbrixWindows::kKernel32.Provide<u32()>("GetLastError", [&] { return lastError; });

    EXPECT_EQ(OmbrixWindows::GetMainWnd(), 3);
    desktop.resize(2);
    EXPECT_EQ(OmbrixWindows::GetMainWnd(), 0);
}

}  // namespace
}  // namespace ombrix

#pragma once

#include <string_view>

#include "game/view/ui/model_preview.h"
#include "host/ui/view.h"

namespace ombrix {

struct DCUiConfig;

/// The models with which the function panels present what opens. It fills "ModelShow", "ModelShow2" and "EffectShow".
class FunctionPreview {
public:
    /// The one function whose picture is a wide banner.
    static constexpr u16 kBannerTask = 21903;
    /// The one function that is presented by an effect.
    static constexpr u16 kBeastSoulTask = 21912;

    /// A holder's scale, and its turn in degrees.
    struct Pose {
        float scale = 1;
        float yaw = 0;
    };
    /// What differs between the panels.
    struct Staging {
        Pose player;
        float monsterScale = 1;
        float companionScale = 1;
        float emptyScale = 1;
    };

    /// The picture and the model of the function that a task opens; null when it has none.
    static const DCUiConfig* RowOf(u32 taskID);

    explicit FunctionPreview(ui::View panel);

    /// The model of a function's description: "kind|resource or monster|extra|extra".
    void ShowFunction(const DCUiConfig& row, const Staging& staging);

    /// A mount, spirit, wing or monster's shape.
    void ShowLook(std::string_view res, ModelType kind);
    /// The main player with another weapon, and with other wings if given.
    void ShowPlayer(Pose pose, u16 weaponID, std::optional<u16> wingID = {});
    /// An aura, with the monster that it belongs to if that exists.
    void ShowAperture(std::string_view res, u32 companionID);
    /// The second model.
    void ShowCompanion(u32 monsterID, float yaw);
    void ShowEffect(std::string_view name);
    void SetPose(Pose pose);

private:
    void ShowMonster(u32 monsterID, const Staging& staging);

    ModelPreview _model;
    ModelPreview _companion;
    ModelPreview _effect;
};

}  // namespace ombrix

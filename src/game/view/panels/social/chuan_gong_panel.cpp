/*
 * A repeating timer drives the panel. OnStart reads the arguments and the relations, starts the
 * ticks and puts up the two models; UpdateProgress then advances the bar until it is full, sends
 * one numerical update and closes. The subtype decides on which side the main player stands and
 * whether an apprentice's id goes with the update.
 */
#include "game/view/panels/social/chuan_gong_panel.h"

#include "game/view/ui/panel_kit.h"

namespace ombrix {
namespace {

// With steps of 1 towards kFull, 100, the bar needs 100 ticks of 10 ms, about one second.
constexpr u32 kTick = 10;  // milliseconds per step of the bar
constexpr float kStep = 1;

}  // namespace

void ChuanGongPanel::OnStart(const Args& args) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!player) return;
    _subType = args.Get(0, MentorAndPupiltype::AcceptWorkMask);
    _id = args.Get<u32>(1, 0);
    panel().Progress("Slider", 0);
    _relations = MentorRelations::Of(*player);

    _value = 0;
    _timer = Every(kTick, &ChuanGongPanel::UpdateProgress);
    ShowModels();
}

void ChuanGongPanel::ShowModels() {
    _showModel = ModelPreview(panel()["Backdrop/ModelShow"]);
    _showModel1 = ModelPreview(panel()["Backdrop/ModelShow1"]);
    if (_subType == MentorAndPupiltype::AcceptWorkMask) {
        ShowPerson(_showModel, _relations.mentor);
        _showModel1.ShowMainPlayer();
    } else if (_subType == MentorAndPupiltype::TheWorkMask) {
        _showModel.ShowMainPlayer();
        // An id that matches neither apprentice gives nullptr, and ShowPerson then puts no model
        // in this preview.
        ShowPerson(_showModel1, _id == _relations.bigPupilID      ? _relations.bigPupil
                                : _id == _relations.littlePupilID ? _relations.littlePupil
                                                                  : nullptr);
    }
}

void ChuanGongPanel::ShowPerson(ModelPreview& preview, const MentorOrPupilPtr& person) {
    const Ref<PlayerUnit> player = MainPlayer();
    if (!person || !player) return;
    preview.Show(player->CreateShowModel(preview.holder(), person->job, person->sex, person->weaponShowID,
                                         person->wingShowID, person->fashionShowID, 0));
}

void ChuanGongPanel::UpdateProgress() {
    if (!_timer) return;  // the transfer has been sent
    _value = std::min(_value + kStep, kFull);
    const float fill = _value / kFull;
    panel().Progress("Slider", fill).Text("Slider/Label", Format("{0}/{1}", _value, kFull));
    if (fill < 1) return;
    // The timer goes first, so that a tick during the closing cannot send again.
    CancelTimer(_timer);
    if (const Ref<PlayerUnit> player = MainPlayer()) {
        // Only the giving side names an apprentice; the receiving side sends 0.
        const u32 apprentice = _subType == MentorAndPupiltype::AcceptWorkMask ? 0 : _id;
        player->UpdateNumerical(NumericalType::MentorAndPupilData, _subType, apprentice);
    }
    Close();
}

void ChuanGongPanel::OnClosePanel() {
    ClosePanel(PanelEnum::ChuanGongPanel, true);
}

void ChuanGongPanel::Destroy() {
    // A panel destroyed before the bar is full must not be ticked again, or it would still send
    // the transfer.
    CancelTimer(_timer);
    _showModel.Clear();
    _showModel1.Clear();
}

}  // namespace ombrix

#pragma once

#include <utility>

#include "engine/core/format.h"
#include "engine/event/event_manager.h"
#include "game/types/event_types.h"
#include "game/view/ui/ui_manager.h"
#include "game/view/ui/ui_panel.h"
#include "support/engine/engine_fixture.h"
#include "support/game/fake_link.h"
#include "support/game/main_player.h"
#include "support/game/notices.h"
#include "support/game/tables.h"

namespace ombrix {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Pushes server messages, and keeps one journal of the events that they raise and the panels that they open.
class HandlerTest : public EngineTest {
protected:
    // The journal is the suite's, so that the spies can write to it; each test reads only its own.
    HandlerTest() { _journal.clear(); }
    // What a watched panel looks like is no concern of these tests.
    ~HandlerTest() override { EXPECT_THAT(TakeLog(console::Level::Fault), Each(HasSubstr("missing UI template"))); }

    /// Loads the sample tables with `rows` added, and signs a role in.
    PlayerUnit& Start(const std::vector<InlineTable>& rows = {}, const TestRole& role = {});

    template <MessageRecord T>
    void Push(T message) {
        EXPECT_TRUE(link.Push(std::move(message)));
    }

    /// Notes each raising as `name` and the payload's numbers, enumerations and texts.
    template <EventTypes kEvent>
    void Hear(const std::string& name) {
        AddListener<kEvent>(this, [name](const auto&... payload) { Note(name, {Printable(payload)...}); });
    }

    /// Notes each opening of these panels as their name and arguments, which the panels then do not get. It must
    /// come before `Start`.
    template <PanelEnum... kPanels>
    static void Watch() {
        (PanelClasses::Register<Spy<kPanels>>(kPanels, Format("{0}Spy", kPanels)), ...);
    }

    static std::vector<std::string> TakeJournal() { return std::exchange(_journal, {}); }
    static const Args& lastPanelArgs() { return _lastPanelArgs; }

    /// The numerical requests since the last call, as "type/subtype=value".
    std::vector<std::string> TakeRequests();

    FakeLink link;

private:
    template <PanelEnum kPanel>
    struct Spy : Component {
        static void SetParams(Args args) {
            Note(std::string(EnumName(kPanel)), args);
            _lastPanelArgs = std::move(args);
        }
    };

    template <class T>
    static Value Printable(const T& value) {
        if constexpr (std::same_as<T, Subtype>) {
            return u32{value};
        } else if constexpr (NumberLike<T>) {
            return value;
        } else {
            return {};
        }
    }

    static void Note(std::string name, const Args& values);

    static inline std::vector<std::string> _journal;
    static inline Args _lastPanelArgs;
};

inline PlayerUnit& HandlerTest::Start(const std::vector<InlineTable>& rows, const TestRole& role) {
    LoadSampleTables(rows);
    UIManager::Inst().Init();
    PlayerUnit& player = GiveMainPlayer(role);
    link.TakeSent();
    return player;
}

inline std::vector<std::string> HandlerTest::TakeRequests() {
    std::vector<std::string> requests;
    for (const auto& [type, subtype, value] : link.Take<C2SUpdateNumericalMsg>()) {
        requests.push_back(Format("{0}/{1}={2}", type, subtype, value));
    }
    return requests;
}

inline void HandlerTest::Note(std::string name, const Args& values) {
    for (const Value& value : values) {
        if (!value.empty() && !value.isRecord()) name += " " + value.ToString();
    }
    _journal.push_back(std::move(name));
}

}  // namespace ombrix

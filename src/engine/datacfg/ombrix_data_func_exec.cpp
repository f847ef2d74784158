/*
 * Walks a tree of nodes and hands the values it yields to a callback, whose answers decide the
 * result. Exec starts a short-lived Evaluator without a container; OnExec picks the rule for the
 * node's type, and most rules pass their children to Step. Step calls Produce, which draws a fresh
 * copy of a plain value or goes back into OnExec for a node, this time with a container. Nested
 * values thus gather in that container until the Step at the top shows them to the callback.
 */
#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "engine/datacfg/ombrix_data_func.h"
#include "host/base/numbers.h"

namespace ombrix {
namespace {

/// The odds of a rand child are in ten-thousandths.
constexpr i32 kCertainOdds = 10000;

// Sets only `target.value`; `target.maxValue` keeps what it had. A source whose `maxValue` is not
// above its `value` gives `value` without a roll.
template <class T>
void Draw(const SpanNumber<T>& source, SpanNumber<T>& target) {
    target.value = static_cast<T>(OmbrixDataFunc::RandomSpan(source.value, source.maxValue));
}

// Odds of 0 mean the child takes part without a roll. Odds of 2500 let the rolls 0 to 2499
// through, a quarter of them.
bool TakesPart(const ConfigData& child) {
    return child.randOdds.value == 0 || OmbrixRandom::Range(0, kCertainOdds) < child.randOdds.value;
}

}  // namespace

/// One walk over a node. Below the top, values go into a `container` and the top tests them; at the top there is none.
class OmbrixDataFunc::Evaluator {
public:
    explicit Evaluator(const ExecCallback& callback) : _callback(callback) {}

    bool OnExec(const OmbrixDataFunc& node, ConfigList* container) const {
        // Only at the top does an anonymous node skip the rule of its type; below it, the switch
        // decides.
        if (node._anonymous && !container) {
            return ExecList(node, container);
        }
        switch (node._type) {
            case ConfigFuncType::Mutex: return ExecMutex(node, container);
            case ConfigFuncType::Rand: return ExecRand(node, container);
            case ConfigFuncType::And: return ExecAll(node, container, Test::Always);
            case ConfigFuncType::Or: return ExecOr(node, container);
            case ConfigFuncType::Exec: return ExecRepeat(node, container);
            case ConfigFuncType::None:
            case ConfigFuncType::Ref: return ExecList(node, container);
            default: return ExecLeaf(node, container);
        }
    }

private:
    // AtTheTop leaves values in a container untested until the top shows them. Always asks the
    // callback at once, so a value under a nested And can reach the callback twice: here, and
    // again from the top.
    enum class Test { AtTheTop, Always };
    // Failed covers a child node that returned false, even if a refusal deeper down caused it.
    // Rejected is a refusal seen in this very step. ExecOr depends on the difference.
    enum class Outcome { Failed, Rejected, Passed };

    Outcome Step(const ConfigData& child, ConfigList* container, Test test = Test::AtTheTop) const {
        ConfigList collected;
        if (!Produce(child, container ? *container : collected)) {
            return Outcome::Failed;
        }
        bool passed = true;
        if (!container) {
            // Every value is shown to the callback, also after a refusal.
            for (const auto& value : collected) {
                passed = _callback(*value) && passed;
            }
        } else if (test == Test::Always && child.dataType != ConfigType::Func) {
            // A child node has no single value to test here, so it counts as passed.
            passed = _callback(*container->back());
        }
        return passed ? Outcome::Passed : Outcome::Rejected;
    }

    // Takes at most one child, by adding up odds until they exceed the roll. With a `maxValue` of
    // 10000 and odds of 3000 and 5000, a roll of 3000 picks the second child, and one of 8000
    // picks none, which counts as passed. A child with odds of 0 is taken whenever the loop
    // reaches it, so it hides those after it.
    bool ExecMutex(const OmbrixDataFunc& node, ConfigList* container) const {
        const i32 roll = OmbrixRandom::Range(0, static_cast<i32>(node.randOdds.maxValue));
        i64 sum = 0;
        for (const auto& child : node._args) {
            sum += child->randOdds.value;
            if (child->randOdds.value == 0 || roll < sum) {
                return Step(*child, container) == Outcome::Passed;
            }
        }
        return true;
    }

    // Each child has a roll of its own, and one left out counts as passed. The first child that
    // does not pass ends the walk.
    bool ExecRand(const OmbrixDataFunc& node, ConfigList* container) const {
        return std::ranges::all_of(node._args, [&](const auto& child) {
            return !TakesPart(*child) || Step(*child, container) == Outcome::Passed;
        });
    }

    bool ExecAll(const OmbrixDataFunc& node, ConfigList* container, Test test) const {
        return std::ranges::all_of(node._args,
                                   [&](const auto& child) { return Step(*child, container, test) == Outcome::Passed; });
    }

    bool ExecOr(const OmbrixDataFunc& node, ConfigList* container) const {
        for (const auto& child : node._args) {
            const Outcome outcome = Step(*child, container, Test::Always);
            // Only a refusal moves on to the next child; a failure ends the node with false.
            if (outcome != Outcome::Rejected) {
                return outcome == Outcome::Passed;
            }
        }
        return node.empty();
    }

    /// Every pass runs; the last one decides.
    bool ExecRepeat(const OmbrixDataFunc& node, ConfigList* container) const {
        bool passed = true;
        // A tag of 2 to 4 gives two, three or four passes. With none, the node passes.
        for (u32 passes = RandomSpan(node.tag.value, node.tag.maxValue); passes > 0; --passes) {
            passed = ExecAll(node, container, Test::AtTheTop);
        }
        return passed;
    }

    /// A list keeps its values to itself: below the top they are drawn and dropped.
    bool ExecList(const OmbrixDataFunc& node, const ConfigList* container) const {
        ConfigList values;
        // Values are produced in full before the first callback, so a failure here means that the
        // callback has seen none of them.
        if (node.GetFuncType(node._referConfigType) == ConfigFuncType::None || !ProduceAll(node._args, values)) {
            return false;
        }
        return container || std::ranges::all_of(values, [this](const auto& value) { return _callback(*value); });
    }

    /// Also the rule of a referenced plain list, which therefore yields only its first element.
    bool ExecLeaf(const OmbrixDataFunc& node, ConfigList* container) const {
        const ConfigData* value = node.GetArg(0);
        return value && value->dataType == GetConfigType(node._type) && Step(*value, container) == Outcome::Passed;
    }

    bool ProduceAll(const ConfigList& sources, ConfigList& container) const {
        return std::ranges::all_of(sources, [&](const auto& source) { return Produce(*source, container); });
    }

    /// Adds what `source` yields to `container`: a drawn copy of a plain value, or all the values of a node.
    bool Produce(const ConfigData& source, ConfigList& container) const {
        // A node may add several values or none, and those added before it fails stay in
        // `container`.
        if (const auto* node = source.As<OmbrixDataFunc>()) {
            return OnExec(*node, &container);
        }
        auto target = AllocConfigData(source.dataType);
        if (!Fill(source, *target)) {
            return false;
        }
        container.push_back(std::move(target));
        return true;
    }

    // A type without a case fails, and Produce then drops the target.
    bool Fill(const ConfigData& source, ConfigData& target) const {
        switch (source.dataType) {
            case ConfigType::Attr: return FillAs<ConfigAttribute>(source, target);
            case ConfigType::Capital: return FillAs<ConfigCapital>(source, target);
            case ConfigType::Drop: return FillAs<ConfigDrop>(source, target);
            case ConfigType::Time: return FillAs<ConfigTime>(source, target);
            case ConfigType::STime: return FillAs<ConfigSTime>(source, target);
            case ConfigType::Reward: return FillAs<ConfigReward>(source, target);
            default: return false;
        }
    }

    template <class T>
    bool FillAs(const ConfigData& source, ConfigData& target) const {
        // The casts are unchecked: they rely on Fill choosing T by `dataType` and on Produce
        // allocating the target for that same type.
        return FillValue(static_cast<const T&>(source), static_cast<T&>(target));
    }

    static bool FillValue(const ConfigAttribute& source, ConfigAttribute& target) {
        target.type = source.type;
        Draw(source.value, target.value);
        Draw(source.extra, target.extra);
        return true;
    }

    bool FillValue(const ConfigCapital& source, ConfigCapital& target) const {
        target.type = source.type;
        target.subType = source.subType;
        target.id = source.id;
        Draw(source.level, target.level);
        Draw(source.count, target.count);
        Draw(source.quality, target.quality);
        bool lastProduced = true;
        for (const auto& attribute : source.attrs) {
            lastProduced = Produce(*attribute, target.attrs);
        }
        return lastProduced;
    }

    bool FillValue(const ConfigDrop& source, ConfigDrop& target) const {
        // The conditions come first; if one fails, no capital is drawn.
        return ProduceAll(source.conds, target.conds) && ProduceAll(source.capitals, target.capitals);
    }

    bool FillValue(const ConfigReward& source, ConfigReward& target) const {
        return ProduceAll(source.conds, target.conds) && ProduceAll(source.consumes, target.consumes) &&
               ProduceAll(source.rewards, target.rewards);
    }

    /// Time rules are shared with the node, not copied.
    template <class TimeValue>
    static bool FillValue(const TimeValue& source, TimeValue& target) {
        target.time = source.time;
        return true;
    }

    // Held by reference, which is enough because the Evaluator in Exec does not outlive the call.
    const ExecCallback& _callback;
};

bool OmbrixDataFunc::Exec(const ExecCallback& proc) const {
    return Evaluator(proc).OnExec(*this, nullptr);
}

u32 OmbrixDataFunc::RandomSpan(u32 value, u32 maxValue) {
    if (maxValue <= value) {
        return value;
    }
    const u32 width = maxValue - value;
    // The limit keeps `width + 1` within i32. The added one makes the upper end reachable: 5 to 10
    // has a width of 5, so offsets 0 to 5 are drawn.
    if (width < static_cast<u32>(std::numeric_limits<i32>::max())) {
        return value + static_cast<u32>(OmbrixRandom::Range(0, static_cast<i32>(width) + 1));
    }
    // A float has 24 significant bits, so offsets this large are coarse and not every number in
    // the span can come up.
    return value + SaturateCast<u32>(static_cast<float>(width) * OmbrixRandom::Range(0.0f, 1.0f));
}

}  // namespace ombrix

/*
 * Keeps a text counter in step with one currency while its panel shows. OnEnable looks the
 * currency up, PreAppear writes the amount and subscribes, and Release undoes the subscriptions on
 * hide and on disable. A change arrives either as a visible update, which counts up or jumps, or
 * as a flow request, which spawns pieces whose arrivals return through OnLumoReach as instant
 * updates. shownCurrency is the settled amount, and it excludes the delta of a count-up that is
 * still running.
 */
#include "presentation/currency_panel_handler.h"

#include <fmt/format.h>

#include "core/double_extensions.h"
#include "core/float_extensions.h"
#include "core/lumo.h"
#include "core/number_format.h"
#include "core/string_extensions.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "presentation/currency_service.h"
#include "tasks/awaitables.h"

namespace Lumoworks::CurrencySystem {

namespace {

constexpr float kCountUpSeconds = 1;

bool IsNullOrWhiteSpace(const std::string& text) {
    return StringExtensions::RemoveAllWhiteSpaces(text).empty();
}

}  // namespace

LumoFlow::LumoFlowHandler* CurrencyPanelHandler::FlowHandler() {
    if (!flowHandler) flowHandler = GetComponent<LumoFlow::LumoFlowHandler>();
    return flowHandler.get();
}

void CurrencyPanelHandler::OnEnable() {
    // The lookup runs once per component; later enables keep the currency found the first time.
    if (isInitialized) return;
    if (auto* service = Lumo::GetService<CurrencyService>())
        currency = service->GetCurrency(currencyScriptable);
    isInitialized = true;
}

void CurrencyPanelHandler::OnDisable() {
    BasePanel::OnDisable();
    Release();
}

void CurrencyPanelHandler::PreAppear() {
    auto c = currency.lock();
    if (!c) return;
    // A show of a visible panel starts afresh instead of subscribing a second time.
    Release();
    const CurrencyScriptable& definition = *c->currencyScriptable();
    if (auto* flow = FlowHandler()) {
        reachToken = flow->OnLumoReach.Subscribe(lifetime(), [this](double v) { OnLumoReach(v); });
        flow->SetLumoPiece(definition.lumoPiece);
    }
    // Later updates carry only a delta, so shownCurrency has to start from the same amount as the
    // text.
    OnCurrencyUpdate(c->Currency());
    shownCurrency = c->Currency();
    visibleToken = c->OnVisibleCurrencyUpdate.Subscribe(
        lifetime(),
        [this](double delta, bool isInstant) { OnVisibleCurrencyUpdate(delta, isInstant); });
    if (definition.icon && currencyIcon) {
        currencyIcon->SetSprite(definition.icon);
        currencyIcon->SetNativeSize();
    }
    if (definition.willTrackLumoFlow) {
        // Clearing first leaves this panel as the one receiver of the flow event. With two
        // counters of the same currency, the last to appear takes the flow, and a change is not
        // spawned twice.
        c->OnCurrencyUpdateLumoFlow.Clear();
        flowToken = c->OnCurrencyUpdateLumoFlow.Subscribe(
            lifetime(), [this](double delta, engine::Vector2 from, std::function<void()> done,
                               uint32_t lumoAmountOverride) {
                OnCurrencyUpdateLumoFlow(delta, from, std::move(done), lumoAmountOverride);
            });
    }
}

void CurrencyPanelHandler::PreDisappear() {
    Release();
}

void CurrencyPanelHandler::Release() {
    // The currency is held weakly; once it is gone, its events are gone too and there is nothing
    // to unsubscribe from.
    if (auto c = currency.lock()) {
        c->OnVisibleCurrencyUpdate.Unsubscribe(visibleToken);
        c->OnCurrencyUpdateLumoFlow.Unsubscribe(flowToken);
    }
    if (flowHandler) flowHandler->OnLumoReach.Unsubscribe(reachToken);
    // PreAppear calls Release before the first subscription as well, so 0 stands for "not
    // subscribed" and repeated calls find no stale token.
    visibleToken = flowToken = reachToken = 0;
    FinishCountUp();
}

// Stops a running count-up and books its whole delta, because shownCurrency does not move during
// the animation. Stopped at 130 on the way from 100 by 50, it leaves shownCurrency at 150. The
// text is not rewritten here.
void CurrencyPanelHandler::FinishCountUp() {
    if (!currentRoutine) return;
    currentRoutine->Stop();
    currentRoutine.reset();
    shownCurrency += animatingCurrency;
}

void CurrencyPanelHandler::OnCurrencyUpdate(double value) {
    auto c = currency.lock();
    const std::shared_ptr<const CurrencyScriptable>& definition =
        c ? c->currencyScriptable() : currencyScriptable;
    std::string text;
    // Abbreviation wins when a definition asks for both abbreviation and grouping; without a
    // definition the plain digits are used.
    if (definition && definition->willAbbrivate)
        text = DoubleExtensions::AbbrivateNum(value);
    else if (definition && definition->willFormat)
        text = NumberFormat::Grouped(value);
    else
        text = NumberFormat::Digits(value);
    if (IsNullOrWhiteSpace(text)) text = "0";
    // The pattern is read at run time and gets the finished amount as a string, not a number: a
    // pattern "{} pts" turns "250" into "250 pts". Numeric format specifiers therefore do not
    // apply and end in the catch below.
    if (definition && !IsNullOrWhiteSpace(definition->specialFormat)) {
        try {
            text = fmt::format(fmt::runtime(definition->specialFormat), text);
        } catch (const fmt::format_error& e) {
            // A count-up calls this method every frame, so the warning is given once per panel.
            if (!warnedSpecialFormat)
                engine::Log::WarningF(
                    "{}: the special format \"{}\" is not valid ({}); the "
                    "amount is shown alone",
                    name(), definition->specialFormat, e.what());
            warnedSpecialFormat = true;
        }
    }
    if (currencyText) currencyText->SetText(text);
    tasks::BindTo(*this, FitBackground()).Forget();
}

// The text has only just been set when this starts, so the width is read at the end of the frame.
// The references are tested after the wait because they may have gone during it. The height stays
// as it was.
tasks::Task<> CurrencyPanelHandler::FitBackground() {
    co_await tasks::EndOfFrame();
    if (!backgroundRect || !currencyText) co_return;
    float width = currencyText->rectTransform()->rect().width + backgroundWidthModifier;
    backgroundRect->SetSizeDelta({width, backgroundRect->sizeDelta().y});
}

void CurrencyPanelHandler::OnVisibleCurrencyUpdate(double delta, bool isInstant) {
    FinishCountUp();
    // Must follow FinishCountUp, which still adds the previous delta from this field. A change of
    // 20 during a count-up from 100 by 50 thus starts from 150 and ends at 170.
    animatingCurrency = delta;
    if (gameObject()->activeInHierarchy() && !isInstant) {
        currentRoutine = tasks::StartRoutine(*this, CountUp(delta));
    } else {
        OnCurrencyUpdate(shownCurrency + delta);
        shownCurrency += delta;
    }
}

tasks::Task<> CurrencyPanelHandler::CountUp(double delta) {
    const double from = shownCurrency;
    const double to = from + delta;
    float timer = 0;
    while (timer < kCountUpSeconds) {
        timer += engine::Time::deltaTime();
        // Halfway through, at 0.5 seconds, a count from 100 by 50 writes 125. The last pass can
        // have a timer beyond one second, so the exact total is written after the loop.
        OnCurrencyUpdate(FloatExtensions::Lerp(timer / kCountUpSeconds, from, to));
        co_await tasks::NextFrame();
    }
    shownCurrency += animatingCurrency;
    OnCurrencyUpdate(shownCurrency);
    // Marks the count-up as done. Left set, it would make the next FinishCountUp add the delta a
    // second time.
    currentRoutine.reset();
    animatingCurrency = 0;
}

void CurrencyPanelHandler::OnCurrencyUpdateLumoFlow(double delta, engine::Vector2 from,
                                                    std::function<void()> onComplete,
                                                    uint32_t lumoAmountOverride) {
    auto c = currency.lock();
    LumoFlow::LumoFlowHandler* flow = FlowHandler();
    if (!c || !flow) {
        if (!flow)
            engine::Log::ErrorF(
                "{}: no LumoFlowHandler beside the counter; the change is shown at once", name());
        OnVisibleCurrencyUpdate(delta, true);
        // The callback runs on this path too, so a caller waiting for the flow to end is not left
        // waiting.
        if (onComplete) onComplete();
        return;
    }
    engine::Transform* target = currencyIcon ? currencyIcon->transform() : transform();
    // An override of 0 means none was given; the definition's pieces per point and upper limit are
    // passed instead of a fixed number.
    if (lumoAmountOverride != 0) {
        flow->SpawnLumoFlow(delta, lumoAmountOverride, from, target, std::move(onComplete));
    } else {
        const CurrencyScriptable& definition = *c->currencyScriptable();
        flow->SpawnLumoFlow(delta, definition.lumoPerPoint, definition.maxLumoAmount, from, target,
                            std::move(onComplete));
    }
}

void CurrencyPanelHandler::OnLumoReach(double amount) {
    // Raises the currency's event instead of updating this counter directly; the subscription made
    // in PreAppear brings the amount back here.
    if (auto c = currency.lock()) c->OnVisibleCurrencyUpdate.Invoke(amount, true);
}

}  // namespace Lumoworks::CurrencySystem

from uiforms.kit import *

FORMS = {}

# ---- end of a run
FORMS["GameRevive"] = form("GameRevive", "UI_IF_GameRevive", [
    node("BGroot", full(), [img(DIM, ray=True)], active=False),
    node("root", full(), [], [
        panel("Panel", at(0, 60, 900, 1000), [
            label("TextLevel", at(0, 340, 800, 100), "Level 1", 72, ACCENT, bold=True),
            label("Caught", at(0, 230, 800, 90), "You were spotted!", 64),
            icon("ImgSkinIcon", at(0, 20, 260, 260), None),
            button("BtnRevive", at(0, -190, 600, 150), ACCENT, "Retry", tid=20, ink=INK, size=64),
            node("SkipRoot", at(0, -345, 600, 120), [], [button("BtnSkip", full(), BLUE, "Skip Level", tid=21, size=52)])]),
        node("BtnClose", at(0, 0, 1, 1), []), node("BtnAddLife", at(0, 0, 1, 1), []), node("BtnContinue", at(0, 0, 1, 1), []),
        node("ImgHPBG", at(0, 0, 1, 1), []), node("ImgInfinite", at(0, 0, 1, 1), [])], active=False),
])

FORMS["Settlement"] = form("Settlement", "UI_IF_Settlement", [
    node("BG", full(), [img([1, 1, 1, 0], ray=True)]),
    node("root", full(), [], [
        label("TextLevel", at(0, 300, 900, 120), "Level 1", 80, INK, bold=True),
        button("BtnClose", at(0, -200, 600, 150), ACCENT, "OK", tid=44, ink=INK)], active=False),
])

FORMS["SettlementSucceed"] = form("SettlementSucceed", "UI_IF_SettlementSucceed", [
    node("Dim", full(), [img(DIM, ray=True)]),
    node("root", full(), [], [
        panel("Panel", at(0, 60, 920, 1100), [
            label("TextLevel", at(0, 450, 820, 110), "Level 1", 76, ACCENT, bold=True),
            label("Done", at(0, 340, 820, 90), "Level Complete!", 64, GOOD, tid=17, bold=True),
            icon("CoinIcon", at(-150, 190, 110, 110), "Image/Icon/Reward/Gold"),
            label("TextCoin", at(60, 190, 300, 120), "+0", 84, ACCENT, bold=True, align="MiddleLeft"),
            label("TextLucky", at(0, 40, 820, 70), "Lucky skin", 48, tid=35),
            node("SliderProgress", at(0, -50, 700, 56),
                 [plate("#1B2338", PILL), {"type": "Slider", "interactable": False, "fillRect": {"ref": "root/Panel/SliderProgress/Fill Area/Fill"},
                                   "minValue": 0, "maxValue": 1, "value": 0},
                  {"type": "Animator", "controller": "Anim/UI/ProgressBar"}],
                 [node("Fill Area", rt(size=(-10, -10)), [], [node("Fill", rt((0, 0), (0, 1)), [plate(GOOD, PILL)])])]),
            label("TextProgress", at(0, -130, 400, 70), "0%", 52, bold=True),
            button("BtnMultAD", at(0, -290, 620, 150), ACCENT, ink=INK, anim="Anim/UI/AdButton", children=[
                label("TextMult", full(), "x3", 68, INK, bold=True)]),
            node("BtnRoot", at(0, -450, 620, 120), [], [button("BtnClose", full(), BLUE, "Continue", tid=22, size=56)], active=False)])]),
])

# Registry names this module adds to the form path table, in table order.
ENTRIES = ['GameRevive', 'Settlement', 'SettlementSucceed']

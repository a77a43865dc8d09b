#!/usr/bin/env python3
"""The hub's compact newsletter sign-up as a player meets it, under a virtual X server, with real
pointer and key events (the X server's XTest extension), against a stand-in for the mailing
service on 127.0.0.1 named by a settings file in the data folder. Past the intro the wheel scrolls
down to the hub: Sign up with no side chosen blinks both side toggles and sends nothing; with an
address typed with blanks round it and the war side, Sign up sends one PUT (the address parsed,
no names, the war side, keyed by the MD5 of the address), shows the popup with the war picture,
and the hub's faction turns to war at once. After the credits the menu is entered again and the
panel, put away by the popup's Close, stays gone for good. Screenshots are taken with xwd.
Usage: newsletter_hub_panel.py <quorvel binary> [folder to keep the pictures in]"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from menu_hub import CREDITS, CREDITS_BACK, CREDITS_BACK_FACE, MENU_PANEL, wheel  # noqa: E402
from menu_to_match import BUTTON, INTRO_CONTINUE, NEW_GAME_FACE, click, keep_png, wait_for  # noqa: E402
from newsletter_signup import Service, Typist, accepted, key_kept_out_of_the_log, stand_in, the_one_request  # noqa: E402
from select_nation import SLOWDOWN, Pointer, distance, fail, main, mean, shot, start_game, stop_game  # noqa: E402

# Window pixels (from the top-left corner of the 1280 x 720 screen) of the hub.
SELECT_FACTION_FACE = (100, 210)
BACK_TO_TOP_FACE = (1055, 40)
MAIL = (520, 214)
MAIL_OUTLINE = (424, 214)
WAR, PEACE = (540, 263), (540, 307)
# The toggles' faces beside their labels and check marks.
WAR_FACE, PEACE_FACE = (440, 263), (440, 307)
SUBMIT, SUBMIT_FACE = (520, 354), (432, 354)
POPUP_BOMB = (450, 245)
POPUP_CLOSE, POPUP_CLOSE_FACE = (520, 378), (432, 378)
# The palette's "Hub.War".
WAR_COLOUR = (199, 41, 31)


def reddest(work, spots, seconds):
    """The reddest colour each spot showed in the next seconds (a blink goes towards "Ui.Error")."""
    found = [None] * len(spots)
    deadline = time.time() + seconds * SLOWDOWN
    while time.time() < deadline:
        taken = shot(work, "blink")
        if taken is None:
            continue
        for i, spot in enumerate(spots):
            colour = mean(taken[1], spot)
            if found[i] is None or colour[0] - colour[2] > found[i][0] - found[i][2]:
                found[i] = colour
    return found


def blinked(colour):
    """Far redder than the button's resting blue face."""
    return colour is not None and colour[0] - colour[2] > BUTTON[0] - BUTTON[2] + 30


def run(game, keep, work):
    server, data = stand_in(work)
    process = start_game(game, ["--frames", "30000"], work)
    try:
        pointer = Pointer()
        keyboard = Typist(pointer)
        wait_for(process, work, "intro", INTRO_CONTINUE)
        click(pointer, INTRO_CONTINUE)
        wait_for(process, work, "main menu", NEW_GAME_FACE)
        wheel(pointer, MENU_PANEL, 16)
        wait_for(process, work, "the hub", SELECT_FACTION_FACE)
        wait_for(process, work, "the hub's sign-up", SUBMIT_FACE)

        # No side chosen: both toggles blink and nothing is sent.
        pointer.click(*SUBMIT)
        war, peace, mail = reddest(work, [WAR_FACE, PEACE_FACE, MAIL_OUTLINE], 1.2)
        print("While blinking: war %s, peace %s, the address's outline %s" % (war, peace, mail))
        if not blinked(war) or not blinked(peace):
            fail("the side toggles did not blink: %s %s" % (war, peace))
        if blinked(mail):
            fail("the address blinked although the side is checked first")
        time.sleep(1.0)
        if Service.received:
            fail("a form without a side was sent")

        click(pointer, MAIL)
        keyboard.type("  Ann.Lee@example.org ")
        click(pointer, WAR)
        time.sleep(1.0)
        filled = shot(work, "filled")
        keep_png(filled[0], keep, "newsletter-hub-panel.png")
        click(pointer, SUBMIT)
        sent = the_one_request("Ann.Lee@example.org")
        fields = sent["merge_fields"]
        if sent["email_address"] != "Ann.Lee@example.org" or fields["FNAME"] != "" or fields["LNAME"] != "" or \
                fields["FACTION"] != "WAR":
            fail("the request's body: %s" % sent)

        # The popup shows the war picture, and the hub's faction is war at once.
        taken = shot(work, "signed-up")
        bomb, faction = mean(taken[1], POPUP_BOMB), mean(taken[1], SELECT_FACTION_FACE)
        print("Popup picture %s, faction %s" % (bomb, faction))
        if distance(bomb, WAR_COLOUR) > 30:
            fail("the popup does not show the war picture: %s" % (bomb,))
        if distance(faction, WAR_COLOUR) > 30:
            fail("the hub's faction is not war: %s" % (faction,))
        if distance(mean(taken[1], POPUP_CLOSE_FACE), BUTTON) > 6:
            fail("the popup has no close button")
        keep_png(taken[0], keep, "newsletter-hub-panel-signed-up.png")
        accepted(data)
        # Close puts the panel away at once.
        click(pointer, POPUP_CLOSE)
        wait_for(process, work, "the panel closed", POPUP_CLOSE_FACE, shown=False)

        # The menu entered again (back from the credits): the panel no longer offers itself.
        wheel(pointer, MENU_PANEL, 16, down=False)
        wait_for(process, work, "back at the menu", NEW_GAME_FACE)
        click(pointer, CREDITS)
        wait_for(process, work, "the credits", CREDITS_BACK_FACE)
        click(pointer, CREDITS_BACK)
        wait_for(process, work, "the menu after the credits", NEW_GAME_FACE)
        wheel(pointer, MENU_PANEL, 16)
        wait_for(process, work, "the hub again", BACK_TO_TOP_FACE)
        taken = shot(work, "hub-again")
        for spot in (SUBMIT_FACE, POPUP_CLOSE_FACE):
            if distance(mean(taken[1], spot), BUTTON) < 15:
                fail("the sign-up panel is still offered at %s" % (spot,))
    finally:
        stop_game(process, work)
        server.shutdown()
    key_kept_out_of_the_log(work)
    print("PASS")


if __name__ == "__main__":
    main(run)

#!/usr/bin/env python3
"""The newsletter sign-up as a player meets it, under a virtual X server, with real pointer and
key events (the X server's XTest extension), against a stand-in for the mailing service on
127.0.0.1 named by a settings file in the data folder. From the main menu's Newsletter button:
Sign up with nothing filled sends nothing and keeps the window; with the names, an address typed
with blanks round it and the war side, Sign up closes the window and the stand-in receives one PUT
whose body carries the trimmed address and the side, keyed by the MD5 of the address; the pending
file is gone once it was accepted. Screenshots are taken with xwd.
Usage: newsletter_signup.py <quorvel binary> [png of the filled form to keep]"""
import hashlib
import http.server
import json
import os
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hud_pause import wait_for  # noqa: E402
from launch_attack import Keyboard  # noqa: E402
from select_nation import SLOWDOWN, Pointer, distance, fail, main, shot, start_game, stop_game  # noqa: E402

INTRO_CONTINUE = (548, 628)
NEW_GAME_FACE = (76, 160)
NEWSLETTER = (200, 524)
NAME, SURNAME, MAIL = (640, 224), (640, 288), (640, 352)
WAR, PEACE = (560, 486), (790, 486)
SUBMIT, BACK = (755, 585), (525, 585)
# A spot of the menu's Newsletter button beside its label: the window's shade dims it.
NEWSLETTER_FACE = (90, 524)
BUTTON = (41, 61, 92)
KEY = "0123456789abcdef0123456789abcdef-us6"


class Typist(Keyboard):
    def type(self, text):
        names = {"@": ("at", True), ".": ("period", False), " ": ("space", False), "-": ("minus", False)}
        for c in text:
            name, shifted = names.get(c, (c.lower(), c.isupper()))
            if shifted:
                self.key("Shift_L", True)
            self.press(name)
            if shifted:
                self.key("Shift_L", False)


class Service(http.server.BaseHTTPRequestHandler):
    received = []

    def do_PUT(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        Service.received.append((self.path, dict(self.headers), body))
        self.send_response(200)
        self.send_header("Content-Length", "2")
        self.end_headers()
        self.wfile.write(b"{}")

    def log_message(self, *args):
        pass


def stand_in(work):
    """The stand-in service on 127.0.0.1 and the game's data folder, whose settings file names it."""
    Service.received = []
    server = http.server.HTTPServer(("127.0.0.1", 0), Service)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    data = os.path.join(work, "data")
    os.makedirs(data, mode=0o700)
    with open(os.path.join(data, "newsletter-settings.json"), "w") as settings:
        json.dump({"ApiKey": KEY, "ListId": "list42", "ApiHost": "http://127.0.0.1:%d" % server.server_port}, settings)
    return server, data


def the_one_request(address):
    """The only request the stand-in received, once it came: sent to the member of the address's MD5
    with the key and as JSON; its body as sent."""
    deadline = time.time() + 20 * SLOWDOWN
    while time.time() < deadline and not Service.received:
        time.sleep(0.3)
    if len(Service.received) != 1:
        fail("the stand-in received %d requests" % len(Service.received))
    path, headers, body = Service.received[0]
    if path != "/3.0/lists/list42/members/" + hashlib.md5(address.lower().encode()).hexdigest().upper():
        fail("the request went to %s" % path)
    if headers.get("Authorization") != "apikey " + KEY or headers.get("Content-Type") != "application/json":
        fail("the request's headers: %s" % headers)
    print("The stand-in received %s" % body.decode())
    return json.loads(body)


def accepted(data):
    """After the service's acceptance: no pending file."""
    time.sleep(1.0)
    if os.path.exists(os.path.join(data, ".mailSubmissionData")):
        fail("the pending file stayed after the service accepted the sign-up")


def key_kept_out_of_the_log(work):
    log = open(os.path.join(work, "game.log")).read()
    if KEY in log or "apikey" in log:
        fail("the key reached the log")


def run(game, keep, work):
    server, data = stand_in(work)
    process = start_game(game, [], work)
    try:
        pointer = Pointer()
        keyboard = Typist(pointer)
        wait_for(work, "intro", 120, [INTRO_CONTINUE], lambda c: distance(c, BUTTON) < 15)
        pointer.click(*INTRO_CONTINUE)
        wait_for(work, "menu", 30, [NEW_GAME_FACE], lambda c: distance(c, BUTTON) < 15)
        pointer.click(*NEWSLETTER)
        _, (panel, _) = wait_for(work, "window", 30, [NAME, NEWSLETTER_FACE],
                                 lambda field, face: sum(field) < 60 and distance(face, BUTTON) > 15)
        # The field's own colour once the window's fade is over: two captures that agree.
        deadline = time.time() + 10 * SLOWDOWN
        while time.time() < deadline:
            time.sleep(0.4)
            _, (settled,) = wait_for(work, "window", 10, [NAME], lambda field: True)
            if distance(settled, panel) < 2:
                break
            panel = settled
        print("Newsletter window open: the first-name field %s" % (panel,))
        pointer.click(*SUBMIT)
        time.sleep(1.5)
        if Service.received:
            fail("an empty form was sent")
        _, (still,) = wait_for(work, "still", 10, [NAME], lambda c: distance(c, panel) < 12)
        print("Empty form kept the window: %s" % (still,))
        for spot, text in ((NAME, "Ann"), (SURNAME, "Lee"), (MAIL, "  Ann.Lee@example.org ")):
            pointer.click(*spot)
            keyboard.type(text)
        pointer.click(*WAR)
        time.sleep(1.0)
        filled = shot(work, "filled")
        if keep and filled:
            subprocess.run("pnmtopng <'%s' >'%s'" % (filled[0], keep), shell=True)
        pointer.click(*SUBMIT)
        sent = the_one_request("Ann.Lee@example.org")
        if sent["email_address"] != "Ann.Lee@example.org" or sent["merge_fields"]["FNAME"] != "Ann" or \
                sent["merge_fields"]["LNAME"] != "Lee" or sent["merge_fields"]["FACTION"] != "WAR":
            fail("the request's body: %s" % sent)
        # The menu's Newsletter button is no longer dimmed by the window's shade (what lies behind the
        # field is the turning globe, by day or by night).
        _, (closed,) = wait_for(work, "closed", 20, [NEWSLETTER_FACE], lambda face: distance(face, BUTTON) < 15)
        print("The window closed: the Newsletter button %s" % (closed,))
        accepted(data)
    finally:
        stop_game(process, work)
        server.shutdown()
    key_kept_out_of_the_log(work)
    print("PASS")


if __name__ == "__main__":
    main(run)

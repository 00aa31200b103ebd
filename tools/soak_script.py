#!/usr/bin/env python3
"""Writes a random headless input script (format in README.md) for the soak.

Usage: soak_script.py FRAMES SEED [WIDTH HEIGHT] > script.txt

Taps, drags, key presses, tilt, trips to the background and the hidden words,
spread over FRAMES frames, the same for the same seed. The confirm-exit
dialog's yes button is never tapped, so the game does not quit by itself.
"""
import random
import sys

KEYS = ["Left", "Right", "Up", "Down", "Space", "Enter", "Back", "Tab", "P", "M", "Digit1", "F1"]
HIDDEN_WORDS = ["blobzor", "tocktick", "zapgates", "glimbet", "trixfell", "snorpa", "quobbly"]


class Script:
    def __init__(self, frames, seed, width, height):
        self.random = random.Random(seed)
        self.frames = frames
        self.width = width
        self.height = height
        self.lines = []
        # The confirm-exit dialog's yes button, in window pixels (design 560 x 260 dialog centred on
        # a 640-high design screen, yes at its bottom left), with a margin.
        scale = height / 640.0
        centre_x = width / 2.0
        self.yes = ((centre_x - 300 * scale, 360 * scale), (centre_x - 40 * scale, 470 * scale))

    def line(self, frame, text):
        if frame < self.frames:
            self.lines.append((frame, len(self.lines), f"{frame} {text}"))

    def point(self):
        while True:
            x = self.random.uniform(0, self.width - 1)
            y = self.random.uniform(0, self.height - 1)
            (left, top), (right, bottom) = self.yes
            if not (left <= x <= right and top <= y <= bottom):
                return round(x, 1), round(y, 1)

    def tap(self, frame):
        x, y = self.point()
        self.line(frame, f"touch began 0 {x} {y}")
        end = frame + self.random.randint(1, 6)
        self.line(end, f"touch ended 0 {x} {y}")
        return end

    def drag(self, frame):
        x, y = self.point()
        finger = self.random.choice([0, 0, 1])
        self.line(frame, f"touch began {finger} {x} {y}")
        steps = self.random.randint(3, 40)
        for step in range(1, steps + 1):
            x = min(max(x + self.random.uniform(-40, 40), 0), self.width - 1)
            y = min(max(y + self.random.uniform(-40, 40), 0), self.height - 1)
            self.line(frame + step, f"touch moved {finger} {round(x, 1)} {round(y, 1)}")
        end = "cancelled" if self.random.random() < 0.1 else "ended"
        x, y = self.point()
        self.line(frame + steps + 1, f"touch {end} {finger} {x} {y}")
        return frame + steps + 1

    def key(self, frame):
        name = self.random.choice(KEYS)
        self.line(frame, f"key pressed {name}")
        end = frame + self.random.randint(1, 30)
        self.line(end, f"key released {name}")
        return end

    def tilt(self, frame):
        steps = self.random.randint(1, 60)
        for step in range(steps):
            x, y = (round(self.random.uniform(-1, 1), 3) for _ in range(2))
            self.line(frame + step, f"accel {x} {y} -0.8")
        return frame + steps

    def background(self, frame):
        self.line(frame, "background")
        end = frame + self.random.randint(1, 120)
        self.line(end, "foreground")
        return end

    def hidden_word(self, frame):
        word = self.random.choice(HIDDEN_WORDS)
        for step, letter in enumerate(word):
            self.line(frame + 2 * step, f"key pressed {letter.upper()}")
            self.line(frame + 2 * step + 1, f"key released {letter.upper()}")
        return frame + 2 * len(word)

    def write(self):
        actions = [(self.tap, 40), (self.drag, 25), (self.key, 15), (self.tilt, 10),
                   (self.background, 2), (self.hidden_word, 3)]
        choices = [action for action, _ in actions]
        weights = [weight for _, weight in actions]
        frame = 60
        while frame < self.frames:
            # One action at a time: a finger or key is never pressed twice before it is let go.
            frame = self.random.choices(choices, weights)[0](frame) + self.random.randint(1, 30)
        for _, _, text in sorted(self.lines):
            print(text)


def main():
    if len(sys.argv) not in (3, 5):
        sys.exit(__doc__)
    frames, seed = int(sys.argv[1]), int(sys.argv[2])
    width, height = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) == 5 else (1280, 720)
    Script(frames, seed, width, height).write()


if __name__ == "__main__":
    main()

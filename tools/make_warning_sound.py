#!/usr/bin/env python3
"""Writes the one-minute warning data/sx/warn.wav: three short low beeps, 16-bit mono PCM."""
import math
import sys

import pcm_wave

RATE = 22050
BEEP = 0.14  # seconds each
GAP = 0.12
FREQUENCY = 440.0
LENGTH = 3 * BEEP + 2 * GAP


def sample(t):
    position = t % (BEEP + GAP)
    if position >= BEEP:
        return 0.0
    # Soft edges keep the beeps from clicking.
    envelope = min(1.0, position / 0.01, (BEEP - position) / 0.02)
    tone = math.sin(2 * math.pi * FREQUENCY * position) + 0.3 * math.sin(2 * math.pi * 2 * FREQUENCY * position)
    return 0.45 * envelope * tone


def main(path):
    pcm_wave.write(path, sample, RATE, LENGTH)


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'data/sx/warn.wav')

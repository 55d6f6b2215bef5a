#!/usr/bin/env python3
"""Writes the level-change chime data/sx/nl.wav: two soft bell tones, 16-bit mono PCM."""
import math
import sys

import pcm_wave

RATE = 22050
LENGTH = 1.1  # seconds
# (start in seconds, frequency in Hz, loudness)
NOTES = [(0.0, 659.25, 0.55), (0.22, 987.77, 0.45)]
# A bell: the fundamental with a few quieter partials that die away faster.
PARTIALS = [(1.0, 1.0, 3.0), (2.0, 0.35, 5.0), (3.0, 0.15, 7.0), (4.2, 0.06, 9.0)]


def sample(t):
    value = 0.0
    for start, frequency, loudness in NOTES:
        since = t - start
        if since < 0:
            continue
        attack = min(1.0, since / 0.005)
        for ratio, weight, decay in PARTIALS:
            value += loudness * weight * attack * math.exp(-decay * since) * math.sin(
                2 * math.pi * frequency * ratio * since)
    fade_out = min(1.0, (LENGTH - t) / 0.05)
    return value * fade_out * 0.6


def main(path):
    pcm_wave.write(path, sample, RATE, LENGTH)


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'data/sx/nl.wav')

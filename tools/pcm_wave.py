"""Writes a sound given as a function of time to a WAV file: 16-bit mono PCM, clipped to full scale."""
import struct
import wave


def write(path, sample, rate, length):
    frames = bytearray()
    for n in range(int(rate * length)):
        value = max(-1.0, min(1.0, sample(n / rate)))
        frames += struct.pack('<h', int(round(value * 32767)))
    with wave.open(path, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))

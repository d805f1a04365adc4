#!/usr/bin/env python3
"""Checks that the six player colours stay apart for normal vision and the three common
colour-vision deficiencies: each colour is simulated (Machado et al. 2009, severity 1.0, in
linear RGB), then every pair is compared by CIE76 distance in Lab. Prints the closest pair per
vision and exits 1 when one is closer than the limit.
Usage: cvd_check.py [LIMIT]  (colours are read from match/CharacterName.cpp)"""
import re
import sys
from pathlib import Path

MATRICES = {
    "normal": [[1, 0, 0], [0, 1, 0], [0, 0, 1]],
    "protanopia": [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
    "deuteranopia": [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]],
    "tritanopia": [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602], [0.004733, 0.691367, 0.303900]],
}


def to_linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def lab(rgb):
    r, g, b = rgb
    x = 0.4124 * r + 0.3576 * g + 0.1805 * b
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = 0.0193 * r + 0.1192 * g + 0.9505 * b
    def f(t):
        return t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    fx, fy, fz = f(x / 0.95047), f(y), f(z / 1.08883)
    return (116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz))


def simulate(rgb, m):
    lin = [to_linear(float(c)) for c in rgb]
    out = [sum(m[i][j] * lin[j] for j in range(3)) for i in range(3)]
    return [min(1.0, max(0.0, v)) for v in out]


def main():
    limit = float(sys.argv[1]) if len(sys.argv) > 1 else 20.0
    source = (Path(__file__).resolve().parents[2] / "match" / "CharacterName.cpp").read_text(encoding="utf-8")
    players = re.findall(r'\{"([^"]+)",\s*(\d+),\s*(\d+),\s*(\d+)\}', source)
    worst = True
    for vision, m in MATRICES.items():
        labs = [(name, lab(simulate((int(r), int(g), int(b)), m))) for name, r, g, b in players]
        pairs = []
        for i in range(len(labs)):
            for j in range(i + 1, len(labs)):
                d = sum((a - b) ** 2 for a, b in zip(labs[i][1], labs[j][1])) ** 0.5
                pairs.append((d, labs[i][0], labs[j][0]))
        d, a, b = min(pairs)
        print(f"{vision:13s} closest {a} / {b}: {d:.1f}")
        worst = worst and d >= limit
    return 0 if worst else 1


if __name__ == "__main__":
    sys.exit(main())

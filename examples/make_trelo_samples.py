#!/usr/bin/env python3
"""Writes Treloinput.txt (a condition file) and Trelovalid.txt (its validation file).

The samples are y = sin(pi*x1/2) * (1 + x2) / 2 on a 10 x 10 grid of [0, 1]^2; the rows to
estimate run along x1 at x2 = 0.5, and the validation file holds their true outputs in the
same columns as the results text (x1, x2, y).
"""
import math


def f(a, b):
    return math.sin(math.pi * a / 2) * (1 + b) / 2


conditions = ["Inputs,2", "Hidden,4", "Outputs,1", "Threshold,0", "Bias,true",
              "Tolerance,0.001", "MaxIteration,60000", "Samples"]
samples = [f"{i / 9:.4f},{j / 9:.4f},{f(i / 9, j / 9):.6f}" for i in range(10) for j in range(10)]
xs = [0.03 + i * 0.0667 for i in range(15)]
rows = [f"{a:.4f},0.5000" for a in xs]
valid = [f"{a:.4f},0.5000,{f(a, 0.5):.6f}" for a in xs]

with open("Treloinput.txt", "w", newline="") as out:
    out.write("\r\n".join(conditions + samples + ["Estimate"] + rows) + "\r\n")
with open("Trelovalid.txt", "w", newline="") as out:
    out.write("\r\n".join(valid) + "\r\n")

#!/usr/bin/env python3
"""Writes the economy's sprites into assets/sprites: the 21 car skins (car, lock, on and off
icons each), the prize wheel, its pointer and lights, the gift box and the skin-reward burst.

Run from the repository root: scripts/art/economy_sprites.py. The files are committed; run it
again only after changing a design here."""

import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")

# name, body colour, dark edge, light, shape, decoration, lamps, accent colour
SKINS = [
    ("Classic", "#ee3b3b", "#7e1020", "#ff8a8a", "round", "twin", "round", "#ffffff"),
    ("Lemon", "#ffd23f", "#9a7400", "#fff0a0", "round", "none", "round", "#333333"),
    ("Mint", "#3ddc97", "#127a4d", "#a6f5d2", "boxy", "side", "slit", "#ffffff"),
    ("Ocean", "#2f80ed", "#123f7d", "#8fc2ff", "wedge", "twin", "slit", "#ffd23f"),
    ("Grape", "#8e44ad", "#4a1d5e", "#d2a0e8", "round", "dots", "round", "#ffd6f5"),
    ("Tangerine", "#ff8c1a", "#8a4300", "#ffc27a", "boxy", "checker", "round", "#222222"),
    ("Police", "#f4f6f8", "#3b4a5a", "#ffffff", "boxy", "police", "siren", "#1f4fd1"),
    ("Taxi", "#ffc300", "#7a5d00", "#ffe680", "round", "checker", "round", "#111111"),
    ("Flame", "#1d1d24", "#000000", "#55555f", "wedge", "flames", "slit", "#ff6a00"),
    ("Camo", "#6b8e23", "#34461a", "#a8c66c", "boxy", "camo", "round", "#3e5216"),
    ("Candy", "#ff7eb6", "#a3305f", "#ffc4dc", "round", "zigzag", "round", "#ffffff"),
    ("Zebra", "#fafafa", "#333333", "#ffffff", "long", "zebra", "slit", "#151515"),
    ("Galaxy", "#241a5a", "#0e0a2b", "#4e3fa8", "wedge", "stars", "neon", "#ffe66d"),
    ("Lava", "#b3120f", "#4d0504", "#ff5b3a", "long", "cracks", "neon", "#ffb703"),
    ("Ice", "#bde7ff", "#4a87a8", "#eef9ff", "round", "frost", "neon", "#ffffff"),
    ("Forest", "#1e6b3a", "#0b3519", "#4fb36f", "long", "leaves", "round", "#b7f28b"),
    ("Gold", "#e7b416", "#7d5c00", "#fff1a8", "wedge", "twin", "neon", "#fff9dd"),
    ("Cyber", "#111827", "#000000", "#374151", "wedge", "circuit", "neon", "#00f5d4"),
    ("Retro", "#2ec4b6", "#11665f", "#9ff0e8", "long", "side", "round", "#ff9f1c"),
    ("Rainbow", "#ffffff", "#555555", "#ffffff", "round", "rainbow", "round", "#ffffff"),
    ("Shadow", "#3d3d46", "#111115", "#6c6c78", "long", "pinstripe", "slit", "#c0c0ff"),
]


def body_path(shape):
    """The body outline inside a 200 x 100 box, the nose on the right."""
    if shape == "boxy":
        return '<rect x="6" y="12" width="186" height="76" rx="14" {a}/>'
    if shape == "wedge":
        return ('<path d="M10 22 Q10 12 24 12 H150 Q186 16 194 40 V60 Q186 84 150 88 H24 '
                'Q10 88 10 78 Z" {a}/>')
    if shape == "long":
        return ('<path d="M6 30 Q6 14 30 14 H176 Q194 14 194 34 V66 Q194 86 176 86 H30 '
                'Q6 86 6 70 Z" {a}/>')
    return '<rect x="6" y="12" width="186" height="76" rx="34" {a}/>'


def decoration(kind, accent, edge):
    a = accent
    parts = []
    if kind == "twin":
        parts.append(f'<rect x="8" y="42" width="182" height="6" fill="{a}" opacity="0.95"/>')
        parts.append(f'<rect x="8" y="52" width="182" height="6" fill="{a}" opacity="0.95"/>')
    elif kind == "side":
        parts.append(f'<rect x="20" y="16" width="160" height="7" rx="3" fill="{a}"/>')
        parts.append(f'<rect x="20" y="77" width="160" height="7" rx="3" fill="{a}"/>')
    elif kind == "dots":
        for x in range(24, 180, 26):
            for y in (24, 50, 76):
                parts.append(f'<circle cx="{x + (y % 3) * 4}" cy="{y}" r="5" fill="{a}" opacity="0.8"/>')
    elif kind == "checker":
        for i in range(12):
            for j in range(2):
                if (i + j) % 2 == 0:
                    parts.append(f'<rect x="{28 + i * 12}" y="{44 + j * 6}" width="12" height="6" fill="{a}"/>')
    elif kind == "police":
        parts.append(f'<rect x="20" y="12" width="40" height="76" fill="{a}"/>')
        parts.append(f'<rect x="150" y="12" width="30" height="76" fill="{a}"/>')
        parts.append('<text x="110" y="56" font-size="14" font-family="sans-serif" '
                     'font-weight="bold" fill="#1f4fd1" text-anchor="middle">POLICE</text>')
    elif kind == "flames":
        parts.append(f'<path d="M120 20 Q110 30 96 22 Q84 34 66 26 Q56 40 40 34 Q56 50 40 66 '
                     f'Q56 60 66 74 Q84 66 96 78 Q110 70 120 80 Q104 50 120 20 Z" fill="{a}"/>')
        parts.append('<path d="M104 32 Q92 40 78 36 Q70 48 58 46 Q70 54 58 62 Q70 60 78 66 '
                     'Q92 62 104 70 Q94 50 104 32 Z" fill="#ffd23f"/>')
    elif kind == "camo":
        for (x, y, r) in [(30, 28, 11), (60, 70, 13), (95, 30, 9), (130, 66, 12), (165, 32, 10),
                          (44, 52, 8), (118, 46, 7), (170, 72, 8)]:
            parts.append(f'<ellipse cx="{x}" cy="{y}" rx="{r + 4}" ry="{r}" fill="{a}" opacity="0.85"/>')
    elif kind == "zigzag":
        pts = " ".join(f"{16 + i * 14},{40 if i % 2 else 60}" for i in range(13))
        parts.append(f'<polyline points="{pts}" fill="none" stroke="{a}" stroke-width="6" '
                     'stroke-linejoin="round"/>')
    elif kind == "zebra":
        for i in range(9):
            x = 18 + i * 20
            parts.append(f'<path d="M{x} 12 Q{x + 10} 50 {x} 88 L{x + 8} 88 Q{x + 16} 50 {x + 8} 12 Z" '
                         f'fill="{a}"/>')
    elif kind == "stars":
        for (x, y, r) in [(30, 30, 5), (52, 70, 4), (150, 26, 4), (170, 70, 6), (120, 80, 3),
                          (40, 50, 3), (160, 50, 3)]:
            parts.append(star(x, y, r, a))
    elif kind == "cracks":
        parts.append(f'<path d="M14 30 L40 44 L60 28 L88 52 L110 34 L140 58 L166 40 L190 56" '
                     f'fill="none" stroke="{a}" stroke-width="4" stroke-linejoin="round"/>')
        parts.append(f'<path d="M20 72 L46 60 L70 76 L98 64" fill="none" stroke="{a}" '
                     'stroke-width="3"/>')
    elif kind == "frost":
        for (x, y) in [(30, 30), (40, 70), (160, 30), (170, 72)]:
            for ang in range(0, 180, 60):
                dx = 9 * math.cos(math.radians(ang))
                dy = 9 * math.sin(math.radians(ang))
                parts.append(f'<line x1="{x - dx:.1f}" y1="{y - dy:.1f}" x2="{x + dx:.1f}" '
                             f'y2="{y + dy:.1f}" stroke="{a}" stroke-width="2.5" stroke-linecap="round"/>')
    elif kind == "leaves":
        for (x, y, rot) in [(30, 28, 30), (44, 72, -20), (160, 26, -40), (172, 70, 20), (150, 50, 60)]:
            parts.append(f'<ellipse cx="{x}" cy="{y}" rx="10" ry="5" fill="{a}" '
                         f'transform="rotate({rot} {x} {y})"/>')
    elif kind == "circuit":
        for y in (24, 76):
            parts.append(f'<path d="M14 {y} H50 L60 {50 + (y - 50) // 2} H150 L160 {y} H188" '
                         f'fill="none" stroke="{a}" stroke-width="3"/>')
            parts.append(f'<circle cx="160" cy="{y}" r="4" fill="{a}"/>')
    elif kind == "rainbow":
        for i, c in enumerate(["#ff3b30", "#ff9500", "#ffcc00", "#34c759", "#007aff", "#af52de"]):
            parts.append(f'<rect x="8" y="{20 + i * 10}" width="184" height="10" fill="{c}" opacity="0.9"/>')
    elif kind == "pinstripe":
        for y in (30, 70):
            parts.append(f'<path d="M16 {y} Q100 {y - 8 if y < 50 else y + 8} 186 {y}" fill="none" '
                         f'stroke="{a}" stroke-width="2"/>')
    return "\n".join(parts)


def star(x, y, r, colour):
    pts = []
    for k in range(10):
        rad = r if k % 2 == 0 else r * 0.45
        ang = math.radians(-90 + k * 36)
        pts.append(f"{x + rad * math.cos(ang):.1f},{y + rad * math.sin(ang):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{colour}"/>'


def lamps(kind, accent):
    if kind == "slit":
        front = ('<rect x="182" y="20" width="8" height="20" rx="3" fill="url(#lamp)"/>'
                 '<rect x="182" y="60" width="8" height="20" rx="3" fill="url(#lamp)"/>')
    elif kind == "neon":
        front = (f'<rect x="184" y="22" width="6" height="56" rx="3" fill="{accent}" opacity="0.9"/>'
                 f'<rect x="182" y="20" width="10" height="60" rx="4" fill="none" stroke="{accent}" '
                 'stroke-opacity="0.4" stroke-width="3"/>')
    elif kind == "siren":
        front = ('<rect x="178" y="18" width="11" height="16" rx="5" fill="url(#lamp)"/>'
                 '<rect x="178" y="66" width="11" height="16" rx="5" fill="url(#lamp)"/>'
                 '<rect x="96" y="34" width="10" height="16" rx="3" fill="#ff2d2d"/>'
                 '<rect x="96" y="50" width="10" height="16" rx="3" fill="#2d6bff"/>')
    else:
        front = ('<rect x="178" y="18" width="11" height="16" rx="5" fill="url(#lamp)" '
                 'stroke="#b8943a" stroke-width="1.2"/>'
                 '<rect x="178" y="66" width="11" height="16" rx="5" fill="url(#lamp)" '
                 'stroke="#b8943a" stroke-width="1.2"/>')
    rear = ('<rect x="8" y="20" width="7" height="14" rx="3" fill="#ff4d5e" stroke="#9b1c2b" '
            'stroke-width="1.2"/><rect x="8" y="66" width="7" height="14" rx="3" fill="#ff4d5e" '
            'stroke="#9b1c2b" stroke-width="1.2"/>')
    return front + rear


def cabin(shape, edge):
    if shape == "wedge":
        return (f'<path d="M64 22 H126 Q146 30 146 50 Q146 70 126 78 H64 Q56 50 64 22 Z" '
                f'fill="url(#glass)" stroke="{edge}" stroke-width="2"/>'
                f'<rect x="74" y="30" width="40" height="40" rx="8" fill="url(#roof)" '
                f'stroke="{edge}" stroke-width="1.5"/>')
    if shape == "long":
        return (f'<rect x="52" y="22" width="104" height="56" rx="12" fill="url(#glass)" '
                f'stroke="{edge}" stroke-width="2"/><rect x="64" y="28" width="74" height="44" '
                f'rx="8" fill="url(#roof)" stroke="{edge}" stroke-width="1.5"/>')
    if shape == "boxy":
        return (f'<rect x="62" y="18" width="90" height="64" rx="8" fill="url(#glass)" '
                f'stroke="{edge}" stroke-width="2"/><rect x="72" y="24" width="66" height="52" '
                f'rx="5" fill="url(#roof)" stroke="{edge}" stroke-width="1.5"/>')
    return (f'<rect x="70" y="20" width="72" height="60" rx="16" fill="url(#glass)" '
            f'stroke="{edge}" stroke-width="2"/><rect x="84" y="26" width="36" height="48" '
            f'rx="10" fill="url(#roof)" stroke="{edge}" stroke-width="1.5"/>')


def car_svg(skin, locked=False):
    name, body, edge, light, shape, deco, lamp, accent = skin
    if locked:
        body, edge, light, accent = "#5b6472", "#2c323b", "#7d8796", "#6b7482"
    defs = (
        '<defs><filter id="shadow" x="-20%" y="-20%" width="140%" height="150%">'
        '<feGaussianBlur stdDeviation="4"/></filter>'
        f'<linearGradient id="body" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
        f'stop-color="{light}"/><stop offset="0.5" stop-color="{body}"/><stop offset="1" '
        f'stop-color="{edge}" stop-opacity="0.85"/></linearGradient>'
        f'<linearGradient id="roof" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
        f'stop-color="{light}"/><stop offset="1" stop-color="{body}"/></linearGradient>'
        '<linearGradient id="glass" x1="0" y1="0" x2="1" y2="1"><stop offset="0" '
        'stop-color="#8fd3ff"/><stop offset="0.55" stop-color="#3f6f9c"/><stop offset="1" '
        'stop-color="#24405f"/></linearGradient>'
        '<radialGradient id="lamp" cx="0.5" cy="0.5" r="0.6"><stop offset="0" '
        'stop-color="#ffffff"/><stop offset="1" stop-color="#ffe9a3"/></radialGradient>'
        '<clipPath id="clip">' + body_path(shape).format(a="") + '</clipPath></defs>')
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">',
        defs,
        '<rect x="12" y="17" width="182" height="76" rx="28" fill="#000" opacity="0.28" '
        'filter="url(#shadow)"/>',
        f'<ellipse cx="132" cy="12" rx="7" ry="5" fill="{edge}"/>',
        f'<ellipse cx="132" cy="88" rx="7" ry="5" fill="{edge}"/>',
        body_path(shape).format(a=f'fill="url(#body)" stroke="{edge}" stroke-width="3"'),
        f'<g clip-path="url(#clip)">{decoration(deco, accent, edge)}</g>',
        '<path d="M30 17 H168 Q182 17 184 28" fill="none" stroke="#fff" stroke-opacity="0.5" '
        'stroke-width="3" stroke-linecap="round"/>',
        cabin(shape, edge),
        lamps(lamp, accent),
    ]
    if locked:
        parts.append(padlock(100, 50, 1.0))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def padlock(cx, cy, s):
    return (f'<g transform="translate({cx} {cy}) scale({s})">'
            '<path d="M-12 -6 V-14 Q-12 -26 0 -26 Q12 -26 12 -14 V-6" fill="none" '
            'stroke="#f3f4f6" stroke-width="6"/>'
            '<rect x="-18" y="-8" width="36" height="30" rx="6" fill="#f3c623" stroke="#8a6a00" '
            'stroke-width="2.5"/><circle cx="0" cy="5" r="4" fill="#8a6a00"/>'
            '<rect x="-1.5" y="5" width="3" height="9" fill="#8a6a00"/></g>')


def tab_svg(skin, on):
    name, body, edge, light, shape, deco, lamp, accent = skin
    ring = body if on else "#b8c2cf"
    fill = light if on else "#eef1f5"
    glyph = body if on else "#9aa5b4"
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">\n'
        f'<circle cx="60" cy="60" r="54" fill="{fill}" stroke="{ring}" stroke-width="8"/>\n'
        f'<g transform="translate(60 60) scale(0.42) translate(-100 -50)">'
        + body_path(shape).format(a=f'fill="{glyph}" stroke="{edge if on else "#7d8796"}" stroke-width="5"')
        + f'<rect x="70" y="24" width="66" height="52" rx="12" fill="#ffffff" opacity="0.55"/></g>\n'
        + ("" if on else '<circle cx="92" cy="92" r="12" fill="#ffffff" stroke="#b8c2cf" stroke-width="3"/>')
        + "\n</svg>\n")


def wheel_svg(slots=8):
    colours = ["#ff5a5f", "#ffb400", "#2f80ed", "#3ddc97", "#8e44ad", "#ff8c1a", "#00b8d9",
               "#ff7eb6"]
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="800" height="800" viewBox="-400 -400 800 800">',
             '<defs><radialGradient id="hub" cx="0.4" cy="0.4" r="0.7"><stop offset="0" '
             'stop-color="#fff6cc"/><stop offset="1" stop-color="#d49b00"/></radialGradient></defs>',
             '<circle r="392" fill="#7a3e00"/><circle r="372" fill="#ffcc33"/>']
    step = 360 / slots
    for i in range(slots):
        # Slot i is centred on the angle step * i + step / 2, counted as the interface turns it.
        a0 = math.radians(90 - step * i)
        a1 = math.radians(90 - step * (i + 1))
        r = 350
        x0, y0 = r * math.cos(a0), -r * math.sin(a0)
        x1, y1 = r * math.cos(a1), -r * math.sin(a1)
        parts.append(f'<path d="M0 0 L{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z" '
                     f'fill="{colours[i % len(colours)]}" stroke="#ffffff" stroke-width="6"/>')
    for i in range(slots * 2):
        a = math.radians(step / 2 * i)
        parts.append(f'<circle cx="{362 * math.cos(a):.1f}" cy="{362 * math.sin(a):.1f}" r="9" '
                     f'fill="{"#ffffff" if i % 2 else "#fff2a8"}"/>')
    parts.append('<circle r="70" fill="url(#hub)" stroke="#7a3e00" stroke-width="8"/>')
    parts.append(star(0, 0, 34, "#ffffff"))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def lights_svg(phase):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="800" height="800" viewBox="-400 -400 800 800">']
    for i in range(24):
        a = math.radians(15 * i)
        on = (i % 2 == 0) == phase
        parts.append(f'<circle cx="{382 * math.cos(a):.1f}" cy="{382 * math.sin(a):.1f}" r="11" '
                     f'fill="{"#fffbe0" if on else "#a86b00"}" '
                     f'stroke="{"#ffd23f" if on else "#5c3a00"}" stroke-width="4"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def pointer_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="160" viewBox="0 0 120 160">\n'
            '<path d="M60 156 L14 46 A50 50 0 1 1 106 46 Z" fill="#e63946" stroke="#7a0c15" '
            'stroke-width="6" stroke-linejoin="round"/>\n'
            '<circle cx="60" cy="50" r="22" fill="#ffffff" stroke="#7a0c15" stroke-width="4"/>\n'
            '<path d="M40 28 Q60 12 84 26" fill="none" stroke="#ffffff" stroke-opacity="0.6" '
            'stroke-width="5" stroke-linecap="round"/>\n</svg>\n')


def gift_svg(open_lid):
    lid = ('<g transform="rotate(-24 40 120) translate(-30 -70)">' if open_lid else '<g>')
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400" viewBox="0 0 400 400">\n'
        '<ellipse cx="200" cy="372" rx="150" ry="18" fill="#000" opacity="0.2"/>\n'
        '<rect x="70" y="170" width="260" height="200" rx="16" fill="#e63946" stroke="#7a0c15" stroke-width="6"/>\n'
        '<rect x="180" y="170" width="40" height="200" fill="#ffd23f" stroke="#a37a00" stroke-width="4"/>\n'
        '<rect x="70" y="170" width="260" height="26" fill="#000" opacity="0.12"/>\n'
        + (('<g fill="#ffe066"><circle cx="150" cy="120" r="8"/><circle cx="250" cy="100" r="7"/>'
            '<circle cx="205" cy="70" r="9"/></g>\n'
            '<path d="M200 160 L150 40 M200 160 L260 50 M200 160 L200 20" stroke="#fff3b0" '
            'stroke-width="10" stroke-linecap="round" opacity="0.8"/>\n') if open_lid else '')
        + lid
        + '<rect x="52" y="120" width="296" height="60" rx="14" fill="#ff5a5f" stroke="#7a0c15" stroke-width="6"/>'
        '<rect x="180" y="120" width="40" height="60" fill="#ffd23f" stroke="#a37a00" stroke-width="4"/>'
        '<path d="M200 120 Q140 40 120 90 Q118 116 200 120 Z" fill="#ffd23f" stroke="#a37a00" stroke-width="5"/>'
        '<path d="M200 120 Q260 40 280 90 Q282 116 200 120 Z" fill="#ffd23f" stroke="#a37a00" stroke-width="5"/>'
        '</g>\n</svg>\n')


def burst_svg():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="800" height="800" viewBox="-400 -400 800 800">',
             '<defs><radialGradient id="glow"><stop offset="0" stop-color="#fffbe0"/>'
             '<stop offset="0.5" stop-color="#ffd23f" stop-opacity="0.6"/>'
             '<stop offset="1" stop-color="#ffd23f" stop-opacity="0"/></radialGradient></defs>']
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        parts.append(f'<path d="M0 0 L{390 * math.cos(a0):.1f} {390 * math.sin(a0):.1f} '
                     f'L{390 * math.cos(a1):.1f} {390 * math.sin(a1):.1f} Z" fill="#fff3b0" '
                     f'opacity="{0.55 if i % 2 else 0.35}"/>')
    parts.append('<circle r="300" fill="url(#glow)"/>')
    for (x, y, r) in [(-240, -180, 18), (250, -150, 14), (-200, 220, 12), (230, 210, 20), (0, -300, 12)]:
        parts.append(star(x, y, r, "#ffffff"))
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def unknown_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">\n'
            '<rect x="6" y="12" width="186" height="76" rx="30" fill="#d5dbe3" stroke="#8d98a8" '
            'stroke-width="3" stroke-dasharray="10 6"/>\n'
            '<text x="100" y="64" font-size="42" font-family="sans-serif" font-weight="bold" '
            'fill="#8d98a8" text-anchor="middle">?</text>\n</svg>\n')


def spin_skin_svg():
    skin = SKINS[12]
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="140" height="140" viewBox="0 0 140 140">\n'
            '<circle cx="70" cy="70" r="64" fill="#ffffff" stroke="#8e44ad" stroke-width="8"/>\n'
            '<g transform="translate(70 72) rotate(-90) scale(0.5) translate(-100 -50)">'
            + body_path(skin[4]).format(a='fill="#8e44ad" stroke="#4a1d5e" stroke-width="5"')
            + '<rect x="70" y="24" width="66" height="52" rx="12" fill="#d2a0e8"/></g>\n'
            + star(104, 34, 16, "#ffd23f") + "\n</svg>\n")


def tile_svg(selected):
    ring = "#ffb400" if selected else "#c9d6e8"
    glow = ('<rect x="4" y="4" width="312" height="232" rx="30" fill="none" stroke="#ffe08a" '
            'stroke-width="8"/>' if selected else "")
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="320" height="240" viewBox="0 0 320 240">\n'
            '<defs><linearGradient id="card" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            'stop-color="#ffffff"/><stop offset="1" stop-color="#e8f0fb"/></linearGradient></defs>\n'
            f'{glow}<rect x="10" y="10" width="300" height="220" rx="26" fill="url(#card)" '
            f'stroke="{ring}" stroke-width="{6 if selected else 4}"/>\n'
            '<ellipse cx="160" cy="110" rx="118" ry="52" fill="#dfe8f5"/>\n</svg>\n')


def advert_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="80" height="60" viewBox="0 0 80 60">\n'
            '<rect x="3" y="3" width="74" height="54" rx="12" fill="#ffffff" stroke="#7a3e00" '
            'stroke-width="4"/>\n<path d="M31 17 L55 30 L31 43 Z" fill="#ff8c1a"/>\n</svg>\n')


def name_lights_svg(phase):
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="760" height="60" viewBox="0 0 760 60">']
    for i in range(16):
        on = (i % 2 == 0) == phase
        parts.append(f'<circle cx="{20 + i * 48}" cy="30" r="12" fill="{"#fffbe0" if on else "#a86b00"}" '
                     f'stroke="{"#ffd23f" if on else "#5c3a00"}" stroke-width="4"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def main():
    for i, skin in enumerate(SKINS):
        # The first skin is the player's own car, drawn as player_car.svg.
        if i > 0:
            write(f"skin_{i:02d}", car_svg(skin))
        write(f"skin_{i:02d}_lock", car_svg(skin, locked=True))
        write(f"skin_{i:02d}_on", tab_svg(skin, True))
        write(f"skin_{i:02d}_off", tab_svg(skin, False))
    write("skin_unknown", unknown_svg())
    write("skin_burst", burst_svg())
    write("spin_wheel", wheel_svg())
    write("spin_lights_a", lights_svg(True))
    write("spin_lights_b", lights_svg(False))
    write("spin_pointer", pointer_svg())
    write("spin_skin", spin_skin_svg())
    write("skin_tile", tile_svg(False))
    write("skin_tile_selected", tile_svg(True))
    write("icon_ad", advert_svg())
    write("spin_name_a", name_lights_svg(True))
    write("spin_name_b", name_lights_svg(False))
    write("gift_box", gift_svg(False))
    write("gift_box_open", gift_svg(True))


if __name__ == "__main__":
    main()

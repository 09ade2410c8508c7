#!/usr/bin/env python3
"""Draws the program's pictures into this folder: the product logos of the main menu, the product
icons of the start-up window and the green and red pictures of the restrictions editor.

Only the standard library: shapes are sampled 4 x 4 times per pixel for smooth edges, letters come
from a 5 x 7 block font, and the PNG files are written with zlib and struct. The output depends on
nothing but this script, so running it again gives the same files.

    python3 resources/images/dibujar.py
"""
import math
import os
import struct
import zlib

CARPETA = os.path.dirname(os.path.abspath(__file__))

# The product letters with their brand and the colour of the background window's title panels.
PRODUCTOS = {
    "C": ("GRENVOLA", (249, 211, 64), (110, 72, 8)),
    "T": ("MIRADUNE", (52, 155, 9), (255, 255, 255)),
    "G": ("POLVAREK", (255, 255, 255), (70, 70, 70)),
}

FUENTE = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
}


class Lienzo:
    """RGBA pixels, transparent at the start; colours are blended over what is there."""

    def __init__(self, ancho, alto):
        self.ancho, self.alto = ancho, alto
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(ancho * alto)]

    def mezclar(self, x, y, color, cobertura):
        if cobertura <= 0 or not (0 <= x < self.ancho and 0 <= y < self.alto):
            return
        p = self.px[y * self.ancho + x]
        a = cobertura * (color[3] / 255.0 if len(color) > 3 else 1.0)
        fuera = p[3] * (1 - a)
        total = a + fuera
        for i in range(3):
            p[i] = (color[i] * a + p[i] * fuera) / total if total else 0.0
        p[3] = total

    def figura(self, dentro, color, caja=None):
        """Fills the points where dentro(x, y) is true, sampling each pixel 4 x 4 times."""
        x0, y0, x1, y1 = caja or (0, 0, self.ancho, self.alto)
        muestras = [(i + 0.5) / 4 for i in range(4)]
        for y in range(max(0, int(y0)), min(self.alto, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0)), min(self.ancho, int(math.ceil(x1)) + 1)):
                n = sum(1 for sy in muestras for sx in muestras if dentro(x + sx, y + sy))
                self.mezclar(x, y, color, n / 16.0)

    def bloque(self, x, y, ancho, alto, color):
        for yy in range(y, y + alto):
            for xx in range(x, x + ancho):
                self.mezclar(xx, yy, color, 1.0)

    def png(self, nombre):
        filas = b""
        for y in range(self.alto):
            fila = bytearray([0])  # no filter
            for x in range(self.ancho):
                r, g, b, a = self.px[y * self.ancho + x]
                fila += bytes([round(r), round(g), round(b), round(a * 255)])
            filas += bytes(fila)

        def trozo(tipo, datos):
            return (struct.pack(">I", len(datos)) + tipo + datos +
                    struct.pack(">I", zlib.crc32(tipo + datos) & 0xFFFFFFFF))

        cabecera = struct.pack(">IIBBBBB", self.ancho, self.alto, 8, 6, 0, 0, 0)
        datos = (b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", cabecera) + trozo(b"IDAT", zlib.compress(filas, 9)) +
                 trozo(b"IEND", b""))
        with open(os.path.join(CARPETA, nombre), "wb") as f:
            f.write(datos)


def rectangulo_redondeado(x0, y0, x1, y1, radio):
    def dentro(x, y):
        cx = min(max(x, x0 + radio), x1 - radio)
        cy = min(max(y, y0 + radio), y1 - radio)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= radio ** 2
    return dentro


def elipse(cx, cy, rx, ry, angulo=0.0):
    c, s = math.cos(angulo), math.sin(angulo)

    def dentro(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1
    return dentro


def oscuro(color, factor):
    return tuple(int(c * factor) for c in color[:3])


def marco(lienzo, x0, y0, x1, y1, radio, relleno, borde, grosor):
    lienzo.figura(rectangulo_redondeado(x0, y0, x1, y1, radio), borde)
    lienzo.figura(rectangulo_redondeado(x0 + grosor, y0 + grosor, x1 - grosor, y1 - grosor,
                                        max(1, radio - grosor)), relleno)


def texto(lienzo, palabra, escala, y, color):
    ancho = len(palabra) * 5 * escala + (len(palabra) - 1) * escala
    x = (lienzo.ancho - ancho) // 2
    for letra in palabra:
        for fila, puntos in enumerate(FUENTE[letra]):
            for col, punto in enumerate(puntos):
                if punto == "#":
                    lienzo.bloque(x + col * escala, y + fila * escala, escala, escala, color)
        x += 6 * escala


def espiga(lienzo, cx, arriba, abajo, color):
    """A grain ear: a stem with pairs of grains up to a single one at the top."""
    lienzo.figura(rectangulo_redondeado(cx - 2.5, arriba + 10, cx + 2.5, abajo, 2.5), color,
                  (cx - 4, arriba, cx + 4, abajo + 1))
    paso = (abajo - arriba - 40) / 4.0
    for i in range(5):
        y = arriba + 24 + i * paso
        for lado in (-1, 1):
            lienzo.figura(elipse(cx + lado * 11, y, 7, 15, lado * 0.6), color,
                          (cx - 30, y - 20, cx + 30, y + 20))
    lienzo.figura(elipse(cx, arriba + 10, 6, 13), color, (cx - 8, arriba - 5, cx + 8, arriba + 25))


def logo(letra):
    marca, relleno, tinta = PRODUCTOS[letra]
    l = Lienzo(320, 240)
    marco(l, 4, 4, 316, 236, 26, relleno, oscuro(relleno, 0.6) if letra != "G" else tinta, 3)
    espiga(l, 160, 26, 140, tinta)
    texto(l, marca, 5, 162, tinta)
    l.bloque(60, 208, 200, 3, tinta)
    l.png("producto_%s.png" % letra)


def icono(letra):
    marca, relleno, tinta = PRODUCTOS[letra]
    l = Lienzo(32, 32)
    marco(l, 1, 1, 31, 31, 6, relleno, oscuro(relleno, 0.6) if letra != "G" else tinta, 1.5)
    texto(l, marca[0], 3, 6, tinta)
    l.png("icono_%s.png" % letra)


def luz(nombre, color):
    """A round light with a darker rim and a soft highlight at the top left."""
    l = Lienzo(32, 32)
    l.figura(elipse(16, 16, 14, 14), oscuro(color, 0.55))
    l.figura(elipse(16, 16, 12.5, 12.5), color)
    l.figura(elipse(12, 11, 5, 3.5, -0.6), (255, 255, 255, 150))
    l.png(nombre)


def main():
    for letra in PRODUCTOS:
        logo(letra)
        icono(letra)
    luz("verde.png", (40, 170, 60))
    luz("rojo.png", (210, 40, 40))


if __name__ == "__main__":
    main()
